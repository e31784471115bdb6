#pragma once

#include "platform/canvas/Pointer.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

/// A control that the player works by touch. Its object's rectangle catches touches.
class Control : public Component, public PointerHandler {
public:
    bool interactable = true;

    /// Its own flag and that of every group above it.
    bool IsInteractable() const;
};

class Button : public Control {
public:
    Event<> OnClick;

    void OnPointerClick(const PointerEvent&) override;
};
