#pragma once

#include <map>

#include "platform/canvas/Pointer.h"

struct Touch;

/// Follows each finger from press to release, and tells the handlers of the objects that it concerns.
class PointerRouter {
public:
    void Route();

    /// The nearest object, from `object` upwards, with an enabled `PointerHandler`.
    static Ref<GameObject> PressTargetOf(Ref<GameObject> object);

private:
    struct Finger {
        Vec2 pressPosition;
        Ref<GameObject> pressed;
        Ref<GameObject> draggable;
        bool dragging = false;
    };

    void Press(Finger& finger, const PointerEvent& event);
    void Move(Finger& finger, const PointerEvent& event);
    void Release(const Finger& finger, const PointerEvent& event, bool canClick);

    std::map<int, Finger> fingers;
};
