/*
 * A click raises the event only while the control's own flag and the groups above it allow
 * interaction.
 */
#include "platform/canvas/Button.h"

#include "platform/canvas/CanvasGroup.h"

bool Control::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(Owner()); }

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) OnClick.Raise();
}
