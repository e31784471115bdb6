/*
 * Fades the pause panel and stops the game half a second after opening starts, when the 0.22
 * second fade is over. `UiPauseButton` keeps its own open flag and drives both the sign and the
 * panel from it.
 */
#include "ui/settings/UiPausePanel.h"

#include "framework/TimeManager.h"
#include "framework/settings/SettingsManager.h"
#include "platform/animation/Animator.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasTweens.h"

void UiPausePanel::OpenPanel() {
    pausePanelCg->blocksRaycasts = true;
    tween::Kill(pausePanelCg);
    tween::Fade(pausePanelCg, 1, 0.22f);
    TarvoWait::Kill(pendingPause);
    pendingPause = Wait::JustWait(this, 0.5f).OnComplete(TimeManager::PauseGame);
}

void UiPausePanel::ClosePanel() {
    // Closing within that half second must cancel the pause, or the game would stop with the panel
    // already gone.
    TarvoWait::Kill(pendingPause);
    TimeManager::ResumeGame();
    pausePanelCg->blocksRaycasts = false;
    tween::Kill(pausePanelCg);
    tween::Fade(pausePanelCg, 0, 0.18f);
}

void UiPausePanel::Start() {
    if (SettingsManager::DevMode())
        ClosePanel();
    else
        Owner().SetActive(false);
}

void UiStickController::ToCross() { animator->SetTrigger("ToCross"); }

void UiStickController::ToStick() { animator->SetTrigger("ToStick"); }

void UiPauseButton::ToggleButton() {
    isPanelActive = !isPanelActive;
    if (isPanelActive) {
        stickController->ToCross();
        UiPausePanel::Instance()->OpenPanel();
    } else {
        stickController->ToStick();
        UiPausePanel::Instance()->ClosePanel();
    }
}
