/*
 * Runs showing and hiding as two routines that share one routine handle and one tween, so starting
 * either first stops the other. `PlayShow` resets the canvas, lets the subclass adjust the style
 * in `OnShow`, then plays the sequence. `isOpen` falls when hiding begins and `isOnScreen` when it
 * ends or is cut short, so `OnHidden` runs once for each showing.
 */
#include "ui/popups/UiStandardPopup.h"

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasTweens.h"

namespace {

constexpr float ShowStepSeconds = 0.5f;
constexpr float HideStepSeconds = 0.25f;
constexpr float DirectLoseItDelay = 0.1f;
constexpr float QueuedLoseItDelay = 1;

}  // namespace

void UiStandardPopup::Show() { PlayShow({}); }

void UiStandardPopup::ShowWithoutFade() { PlayShow({.fadeBackground = false}); }

void UiStandardPopup::Hide() {
    // First, so that it stays open if the queue shows this very popup again.
    PlayHide();
    UiPopupPanelBase::Hide();
}

void UiStandardPopup::PlayHide() {
    // A second call while hiding, or before any showing, does nothing and leaves a running hide
    // sequence alone.
    if (!std::exchange(isOpen, false)) return;
    StopSequence();
    sequence = StartRoutine(HideSequence());
}

void UiStandardPopup::OnDisable() {
    StopSequence();
    isOpen = false;
    FinishHiding();
}

void UiStandardPopup::PlayShow(ShowStyle style) {
    StopSequence();
    // A showing that cuts into a hide sequence still owes its `OnHidden`, which must come before
    // `OnShow` starts new effects.
    FinishHiding();
    UiPopupPanelBase::Show();
    isOpen = isOnScreen = true;
    if (loseItButtonCg) loseItButtonCg->SetShown(false);
    backgroundCg->SetShown(false);
    panelRoot->SetLocalScale(0);
    OnShow(style);
    sequence = StartRoutine(ShowSequence(style));
}

void UiStandardPopup::StopSequence() {
    sequence.Stop();
    step.Kill();
}

void UiStandardPopup::FinishHiding() {
    if (std::exchange(isOnScreen, false)) OnHidden();
}

// Both sequences run on real time: another popup may pause the game meanwhile, and this one, stopped halfway, would cover
// it and take no touches itself.

Routine UiStandardPopup::ShowSequence(ShowStyle style) {
    backgroundCg->blocksRaycasts = true;
    if (style.fadeBackground) {
        step = tween::Fade(backgroundCg, 1, ShowStepSeconds).SetEase(Ease::OutSine).SetUnscaled();
        co_await step;
    } else {
        backgroundCg->alpha = 1;
    }
    step = tween::Scale(panelRoot, 1, ShowStepSeconds).SetEase(Ease::OutBack).SetUnscaled();
    co_await step;
    backgroundCg->interactable = true;

    if (!loseItButtonCg || !style.offerLoseIt) co_return;
    // Counted from the end of the scaling: with the fade, a queued popup's button starts to appear
    // after 0.5 + 0.5 + 1 = 2 seconds, a direct one's after 1.1.
    co_await RealSeconds(style.unscaled || IsDirect() ? DirectLoseItDelay : QueuedLoseItDelay);
    loseItButtonCg->SetTakesInput(true);
    step = tween::Fade(loseItButtonCg, 1, ShowStepSeconds).SetEase(Ease::OutSine).SetUnscaled();
}

Routine UiStandardPopup::HideSequence() {
    backgroundCg->interactable = false;
    step = tween::Scale(panelRoot, 0, HideStepSeconds).SetEase(Ease::InOutSine).SetUnscaled();
    co_await step;
    step = tween::Fade(backgroundCg, 0, HideStepSeconds).SetEase(Ease::OutSine).SetUnscaled();
    co_await step;
    backgroundCg->blocksRaycasts = false;
    FinishHiding();
}
