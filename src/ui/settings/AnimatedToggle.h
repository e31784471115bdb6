#pragma once

#include "platform/canvas/Pointer.h"
#include "platform/core/Event.h"
#include "platform/scene/GameObject.h"

/// A switch whose knob slides between two marks.
class AnimatedToggle : public Component, public PointerHandler {
public:
    Ref<GameObject> knob;
    /// Slides with the knob, and uncovers the colour of "on".
    Ref<GameObject> mask;
    Ref<GameObject> onPosition;
    Ref<GameObject> offPosition;
    bool IsOn = false;
    Event<bool> OnToggle;

    void OnToggleClick();
    void UpdateToggle(bool isInstant);
    void OnPointerClick(const PointerEvent&) override { OnToggleClick(); }
};
