/*
 * Plays the badge's short animation: it pops up at its start position, then rises and fades away.
 * `Show` may be called again while the badge is still up, since it first puts everything back.
 */
#include "game/gates/GateEggInfo.h"

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasTweens.h"
#include "platform/canvas/RectTransform.h"

void GateEggInfo::Show() {
    ResetToStart();
    showRoutine = StartRoutine(ShowRoutine());
}

void GateEggInfo::ResetToStart() {
    // The routine is stopped before the tweens are killed, or it could go on to start new ones.
    showRoutine.Stop();
    tween::Kill(cg);
    tween::Kill(rectTransform->Owner());
    cg->alpha = 1;
    rectTransform->SetAnchoredY(startYPos).Owner().SetLocalScale(0);
}

Routine GateEggInfo::ShowRoutine() {
    co_await tween::Scale(rectTransform->Owner(), 1, 0.25f).SetEase(Ease::OutBack);
    // Not awaited, so fade and rise run together and outlast the routine.
    tween::Fade(cg, 0, 0.5f).SetEase(Ease::OutSine);
    tween::AnchorMoveY(rectTransform, targetYPos, 0.5f).SetEase(Ease::OutSine);
}
