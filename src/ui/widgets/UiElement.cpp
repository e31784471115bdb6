/*
 * Records the new state at once and calls the subclass's hook now or after the delay, so IsActive
 * can change before anything is seen.
 */
#include "ui/widgets/UiElement.h"

#include "framework/wait/Wait.h"

void UiElement::Activate(bool isInstant, float duration, float delay) {
    isActive = true;
    if (isInstant)
        Appear(true, 0);
    else
        Wait::JustWait(this, delay).OnComplete([this, duration] { Appear(false, duration); });
}

void UiElement::Deactivate(bool isInstant, float duration, float delay) {
    isActive = false;
    if (isInstant)
        Disappear(true, 0);
    else
        Wait::JustWait(this, delay).OnComplete([this, duration] { Disappear(false, duration); });
}
