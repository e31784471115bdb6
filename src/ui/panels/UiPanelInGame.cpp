/*
 * Changes the heads-up display as the level goes on: when the run starts, the run button's content
 * and, outside bonus levels, the level text replace the status bar, and the main content gives way
 * while the shop is open. Start subscribes to the events behind these changes, and OnAppearStart
 * resets the display. The merge hint runs apart from them, as a routine that can be restarted.
 */
#include "ui/panels/UiPanelInGame.h"

#include "framework/extensions/TarvoUiExtensions.h"
#include "game/flow/GameManager.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasTweens.h"
#include "services/feedback/FeedbackManager.h"
#include "ui/event/UiSpecialEventTaskPanel.h"
#include "ui/hud/UiButtonContents.h"
#include "ui/map/UiMapManager.h"
#include "ui/shop/UiShopPanelManager.h"

namespace {

constexpr float RunFadeSeconds = 0.5f;
constexpr float ShopFadeSeconds = 0.2f;
constexpr float MergeInfoFadeSeconds = 0.5f;
/// From the start of its fade-in.
constexpr float MergeInfoSeconds = 1.35f;

}  // namespace

void UiPanelInGame::ActivateMergeInfoText() {
    // Both must stop: the old routine would otherwise fade out the hint that this call brings up.
    mergeInfoTextTween.Kill();
    mergeInfoTextRoutine.Stop();
    mergeInfoTextRoutine = StartRoutine(ShowMergeInfoText());
}

void UiPanelInGame::Start() {
    OnRunStarted.Add(this, &UiPanelInGame::OnRunStart);
    UiShopPanelManager::Instance()->OnPanelOpened.Add(this, &UiPanelInGame::OnShopPanelOpened);
}

void UiPanelInGame::OnAppearStart() {
    UiSpecialEventTaskPanel::Instance()->Close();
    UiMapManager::Instance()->OnAppearStart();
    TKDeactivate(levelTextCg);
    runButtonContent->Deactivate();
    topMergeInfoText->alpha = 0;
}

void UiPanelInGame::OnRunStart() {
    if (!GameManager::IsBonusLevel()) TKActivate(levelTextCg, false, RunFadeSeconds);
    uiStatusBar->Deactivate(false, RunFadeSeconds);
    runButtonContent->Activate(false, RunFadeSeconds);
}

void UiPanelInGame::OnShopPanelOpened(bool isActivated) {
    // A fade that ran on would switch the content off, or let it take touches, against the shop's newer state.
    tween::Kill(contentCg);
    if (isActivated) {
        TKDeactivate(contentCg, false, ShopFadeSeconds, [content = contentCg] { content->Owner().SetActive(false); });
        uiStatusBar->Deactivate(false, ShopFadeSeconds);
    } else {
        // Opening the shop may have switched the object off at the end of its fade, so it is
        // switched on before fading in.
        contentCg->Owner().SetActive(true);
        TKActivate(contentCg, false, ShopFadeSeconds);
        uiStatusBar->Activate();
    }
}

Routine UiPanelInGame::ShowMergeInfoText() {
    FeedbackManager::MergeFail();
    mergeInfoTextTween = tween::Fade(topMergeInfoText, targetAlpha, MergeInfoFadeSeconds).SetEase(Ease::OutSine);
    // The wait begins with the fade-in, so the hint stays at full strength for 0.85 seconds (1.35
    // - 0.5) and is gone after 1.85.
    co_await Seconds(MergeInfoSeconds);
    mergeInfoTextTween = tween::Fade(topMergeInfoText, 0, MergeInfoFadeSeconds).SetEase(Ease::OutSine);
}
