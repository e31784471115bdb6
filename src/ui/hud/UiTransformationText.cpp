/*
 * Pops the banner up from nothing, pulses it and fades it out.
 */
#include "ui/hud/UiTransformationText.h"

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasTweens.h"

void UiTransformationText::Appear(bool, float) {
    cg->alpha = 1;
    Owner().SetLocalScale(0);
}

Routine UiTransformationText::ShowRoutine() {
    Appear(true, 0);
    co_await tween::Scale(Owner(), 1, 0.25f).SetEase(Ease::OutSine);
    // Not awaited: six legs of 0.35 s last 2.1 s, so the pulse still runs when the fade ends at 2
    // s.
    tween::Scale(Owner(), 1.1f, 0.35f).SetLoops(6, Loop::Yoyo);
    co_await Seconds(1.75f);
    tween::Fade(cg, 0, 0.25f).SetEase(Ease::OutSine);
}
