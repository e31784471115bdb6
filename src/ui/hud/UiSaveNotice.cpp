#include "ui/hud/UiSaveNotice.h"

#include "framework/startup/UiLoadingBlackout.h"
#include "game/flow/GameManager.h"
#include "game/levels/LevelManager.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasTweens.h"
#include "platform/canvas/EventSystem.h"
#include "platform/core/Time.h"
#include "platform/device/NotificationService.h"
#include "platform/device/PrefsStore.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"
#include "ui/panels/UiPanelBase.h"

namespace {

constexpr float FadeSeconds = 0.3f;
/// Long enough for the system's question about notifications, which is asked once the level is loaded, to come first.
constexpr float SettleSeconds = 0.5f;

bool InMainMenu() { return GameManager::CurrentState() == GameStates::MainMenu; }

/// Outside the main menu the card would lie over what the player plays with, and behind the curtain or that question it
/// would go unread.
bool Unready() {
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

bool UiSaveNotice::Covered() const {
    if (Unready()) return true;
    // A popup, the shop or anything else that opens above the main menu takes the touches at the card's place.
    const std::optional<Rect> place = EventSystem::ScreenRect(Owner());
    const Ref<UiPanelBase> menu = title->GetComponentInParent<UiPanelBase>();
    if (!place || !menu) return true;
    const Vec2 inset = place->Size() * 0.1f;
    for (Vec2 point :
         {place->Center(), place->min + inset, place->max - inset, Vec2(place->min.x + inset.x, place->max.y - inset.y),
          Vec2(place->max.x - inset.x, place->min.y + inset.y)}) {
        const Ref<GameObject> hit = EventSystem::Raycast(point);
        if (hit && hit->GetComponentInParent<UiPanelBase>() != menu) return true;
    }
    return false;
}

Routine UiSaveNotice::ShowRoutine() {
    // Until the card has been seen for its whole time in one stretch: whatever covers it, or takes the main menu away,
    // sends it back to wait, at the latest for the next main menu.
    for (bool seen = false; !seen;) {
        do {
            co_await While([this] { return Covered(); });
            co_await RealSeconds(SettleSeconds);
        } while (Covered());

        // A level reload kills tweens, which would leave the card stuck half seen.
        Owner().SetLocalScale(0.8f);
        tween::Scale(Owner(), 1, FadeSeconds).SetEase(Ease::OutBack).SetUnscaled().SetId("dontkill");
        tween::Fade(title, 0, FadeSeconds).SetEase(Ease::OutSine).SetUnscaled().SetId("dontkill");
        tween::Fade(cg, 1, FadeSeconds).SetEase(Ease::OutSine).SetUnscaled().SetId("dontkill");
        const double end = Time::UnscaledNow() + FadeSeconds + showSeconds;
        co_await While([this, end] { return !Covered() && Time::UnscaledNow() < end; });
        seen = Time::UnscaledNow() >= end;
        tween::Fade(title, 1, FadeSeconds).SetEase(Ease::InSine).SetUnscaled().SetId("dontkill");
        if (seen) {
            co_await tween::Fade(cg, 0, FadeSeconds).SetEase(Ease::InSine).SetUnscaled().SetId("dontkill");
        } else {
            // The card stands above all that opens over the main menu, so it goes in the frame in which anything does,
            // even while it is still coming in.
            tween::Kill(cg);
            tween::Kill(Owner());
            cg->alpha = 0;
        }
    }
}
