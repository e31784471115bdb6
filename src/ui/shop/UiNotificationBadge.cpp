/*
 * Shows or hides the badge by its alpha, and while shown swings it without end from a lean of -20
 * degrees.
 */
#include "ui/shop/UiNotificationBadge.h"

#include "platform/canvas/CanvasGroup.h"
#include "platform/scene/GameObject.h"

void UiNotificationBadge::UpdateBadge(bool isActive) {
    constexpr float LeanDegrees = 20;
    cg->alpha = isActive ? 1 : 0;
    iconTween.Kill();
    if (!isActive) return;
    Owner().SetLocalEuler({0, 0, -LeanDegrees});
    iconTween = tween::PunchRotation(Owner(), {0, 0, 2 * LeanDegrees}, 1, 0, 0.5f).SetLoops(Tween::Forever, Loop::Yoyo);
}
