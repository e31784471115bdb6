#include "ui/rewards/UiPopupEndLevelReach.h"

#include "framework/extensions/TarvoUiExtensions.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasTweens.h"
#include "platform/canvas/Image.h"
#include "ui/panels/UIManager.h"

void UiPopupEndLevelReach::Show() {
    Owner().SetActive(true);
    StartRoutine(ShowSequence());
}

void UiPopupEndLevelReach::HideUfoBackground() { ufoBackgroundImage->color = Color::Clear; }

Routine UiPopupEndLevelReach::ShowSequence() {
    constexpr float StepSeconds = 0.5f;
    HideUfoBackground();
    cg->alpha = 0;
    co_await tween::Fade(ufoBackgroundImage, 1, StepSeconds);
    co_await tween::Tint(ufoBackgroundImage, Color::White, StepSeconds);
    TKActivate(cg, false, StepSeconds, UIManager::PlayConfettiRainbow);
}
