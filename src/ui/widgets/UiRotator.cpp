/*
 * Restarts one endless tween at each appearance, killing the old one so turns never stack.
 */
#include "ui/widgets/UiRotator.h"

#include "platform/tween/Tween.h"

void UiRotator::Appear(bool, float) {
    tween::Kill(Owner());
    tween::Rotate(Owner(), Vec3(0, 0, 360), rotationDuration, RotateMode::Beyond360).SetLoops(Tween::Forever, Loop::Incremental);
}

void UiRotator::OnDestroy() { tween::Kill(Owner()); }
