#pragma once

#include "platform/core/Math.h"
#include "platform/core/Object.h"

class GameObject;

/// What a finger is doing, in pixels from the bottom left.
struct PointerEvent {
    int fingerId = 0;
    Vec2 position;
    Vec2 pressPosition;
    /// The topmost object under it now, or empty.
    Ref<GameObject> hit;
};

/// A component with this base hears of presses on its object, and on those below it that have no handler of their own.
/// All enabled handlers of that one object are told, whether or not their groups are interactable.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Wherever the finger is lifted, and when a scroll view takes it over.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After `OnPointerUp`, if the finger is still on the object.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

/// A component with this base hears of drags that start on its object or below it. Its rectangle catches touches.
class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    /// Every frame until the finger is lifted.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnWheel(float /*notches*/) {}

protected:
    ~DragHandler() = default;
};
