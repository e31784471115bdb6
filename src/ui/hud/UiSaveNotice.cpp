#include "ui/hud/UiSaveNotice.h"

#include "framework/startup/UiLoadingBlackout.h"
#include "game/flow/GameManager.h"
#include "game/levels/LevelManager.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasTweens.h"
#include "platform/core/Time.h"
#include "platform/device/NotificationService.h"
#include "platform/device/PrefsStore.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float FadeSeconds = 0.3f;
/// Long enough for the system's question about notifications, which is asked once the level is loaded, to come first.
constexpr float SettleSeconds = 0.5f;

bool InMainMenu() { return GameManager::CurrentState() == GameStates::MainMenu; }

/// Outside the main menu the card would lie over what the player plays with, and behind the curtain or that question it
/// would go unread.
bool Covered() {
    const Ref<LevelManager> levels = LevelManager::Find();
    return !InMainMenu() || UiLoadingBlackout::IsActive() || !levels || !levels->IsLevelLoaded() ||
           NotificationService::Get().Permission() == NotificationPermission::Pending;
}

}  // namespace

void UiSaveNotice::Awake() {
    cg->alpha = 0;
    cg->SetTakesInput(false);
}

void UiSaveNotice::Update() {
    if (shown || !PrefsStore::Get().SaveFailing()) return;
    shown = true;
    StartRoutine(ShowRoutine());
}

Routine UiSaveNotice::ShowRoutine() {
    do {
        co_await While(Covered);
        co_await RealSeconds(SettleSeconds);
    } while (Covered());

    // A level reload kills tweens, which would leave the card stuck half seen.
    Owner().SetLocalScale(0.8f);
    tween::Scale(Owner(), 1, FadeSeconds).SetEase(Ease::OutBack).SetUnscaled().SetId("dontkill");
    tween::Fade(title, 0, FadeSeconds).SetEase(Ease::OutSine).SetUnscaled().SetId("dontkill");
    co_await tween::Fade(cg, 1, FadeSeconds).SetEase(Ease::OutSine).SetUnscaled().SetId("dontkill");
    const double end = Time::UnscaledNow() + showSeconds;
    co_await While([end] { return InMainMenu() && Time::UnscaledNow() < end; });
    tween::Fade(title, 1, FadeSeconds).SetEase(Ease::InSine).SetUnscaled().SetId("dontkill");
    co_await tween::Fade(cg, 0, FadeSeconds).SetEase(Ease::InSine).SetUnscaled().SetId("dontkill");
}
