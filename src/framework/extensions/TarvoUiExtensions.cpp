/*
 * Shows or hides a canvas group through a finishing step, which runs at once or when the fade
 * completes. Either way the callback comes after the group has reached its final state.
 */
#include "framework/extensions/TarvoUiExtensions.h"

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasTweens.h"

namespace TarvoUiExtensions {

void TKActivate(Ref<CanvasGroup> group, bool isInstant, float duration, Action onCompleteAction) {
    const Action finish = [group, onCompleteAction] {
        group->SetShown(true);
        if (onCompleteAction) onCompleteAction();
    };
    if (isInstant)
        finish();
    else
        tween::Fade(group, 1, duration).SetUnscaled().OnComplete(group, finish);
}

void TKDeactivate(Ref<CanvasGroup> group, bool isInstant, float duration, Action onCompleteAction) {
    const Action finish = [group, onCompleteAction] {
        group->alpha = 0;
        if (onCompleteAction) onCompleteAction();
    };
    // Done before the fade, so that a group on its way out cannot be pressed.
    group->SetTakesInput(false);
    if (isInstant)
        finish();
    else
        tween::Fade(group, 0, duration).OnComplete(group, finish);
}

}  // namespace TarvoUiExtensions
