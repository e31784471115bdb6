/*
 * Turns each frame's touches into calls on press and drag handlers. `Route` keeps a `Finger` per
 * id from press to release and raycasts once per touch, so all callbacks for that touch get the
 * same hit. `Press` chooses the targets, `Move` starts a drag and may end the press, and `Release`
 * closes whatever is still open.
 */
#include "platform/canvas/PointerRouter.h"

#include "platform/canvas/EventSystem.h"
#include "platform/core/Log.h"
#include "platform/device/Input.h"
#include "platform/device/Screen.h"
#include "platform/scene/GameObject.h"

namespace {

/// A finger that moves less than this share of the screen's height is still tapping.
constexpr float DragThreshold = 0.012f;

template <class Handler, class F> void ForEachHandler(Ref<GameObject> object, F&& visit) {
    if (!object) return;
    object->ForEachComponent<Component>([&](Component& component) {
        auto* handler = dynamic_cast<Handler*>(&component);
        if (handler && component.IsActiveAndEnabled()) visit(*handler);
    });
}

template <class Handler> Ref<GameObject> NearestWith(Ref<GameObject> object) {
    // Climbs until an object has an active, enabled handler; past the root the reference is empty,
    // and that is the result.
    for (; object; object = object->Parent()) {
        bool found = false;
        ForEachHandler<Handler>(object, [&](Handler&) { found = true; });
        if (found) break;
    }
    return object;
}

template <class Handler, class Parameter, class Argument>
void Send(Ref<GameObject> object, void (Handler::*callback)(Parameter), const Argument& argument) {
    ForEachHandler<Handler>(object,
                            [&](Handler& handler) { Guarded("a pointer handler", [&] { (handler.*callback)(argument); }); });
}

}  // namespace

Ref<GameObject> PointerRouter::PressTargetOf(Ref<GameObject> object) { return NearestWith<PointerHandler>(object); }

void PointerRouter::Route() {
    // Iterates over a copy, so the loop does not depend on the input's own list while handlers
    // run.
    for (const Touch& touch : std::vector(Input::Touches())) {
        if (touch.phase == TouchPhase::Began) fingers[touch.fingerId] = {.pressPosition = touch.position};
        auto found = fingers.find(touch.fingerId);
        // Fingers that began on nothing of interest have been dropped, and their later phases end
        // here.
        if (found == fingers.end()) continue;

        Finger& finger = found->second;
        const PointerEvent event{touch.fingerId, touch.position, finger.pressPosition, EventSystem::Raycast(touch.position)};
        // An ended touch passes through `Move` before `Release`, so a swipe that crosses the
        // threshold in its last frame still counts as a drag.
        if (touch.phase == TouchPhase::Began)
            Press(finger, event);
        else if (touch.phase != TouchPhase::Canceled)
            Move(finger, event);
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled)
            Release(finger, event, touch.phase == TouchPhase::Ended);
        // A finger on the bare world concerns nobody here until it is pressed again.
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled || (!finger.pressed && !finger.draggable))
            fingers.erase(found);
    }
    if (Input::MouseWheel() != 0)
        Send(NearestWith<DragHandler>(EventSystem::Raycast(Input::MousePosition())), &DragHandler::OnWheel, Input::MouseWheel());
}

void PointerRouter::Press(Finger& finger, const PointerEvent& event) {
    // The two targets are sought separately: for a button in a scroll view the button is pressed
    // while the view is the one to drag.
    finger.pressed = PressTargetOf(event.hit);
    finger.draggable = NearestWith<DragHandler>(event.hit);
    Send(finger.pressed, &PointerHandler::OnPointerDown, event);
}

void PointerRouter::Move(Finger& finger, const PointerEvent& event) {
    if (!finger.draggable) return;
    if (!finger.dragging) {
        // On a screen 1000 pixels high the finger has to travel 12 pixels.
        if (Distance(event.position, event.pressPosition) < DragThreshold * Screen::Size().y) return;
        finger.dragging = true;
        // Emptying `pressed` here keeps `Release` from sending a second `OnPointerUp` or a click.
        // An object that is both pressed and dragged keeps its press.
        if (finger.pressed != finger.draggable) Send(std::exchange(finger.pressed, nullptr), &PointerHandler::OnPointerUp, event);
        Send(finger.draggable, &DragHandler::OnBeginDrag, event);
    }
    Send(finger.draggable, &DragHandler::OnDrag, event);
}

void PointerRouter::Release(const Finger& finger, const PointerEvent& event, bool canClick) {
    Send(finger.pressed, &PointerHandler::OnPointerUp, event);
    // Compares targets rather than hits, so the finger may have moved to another child of the same
    // button. The target is sought again after `OnPointerUp`, whose effects on the handlers
    // therefore count.
    if (canClick && PressTargetOf(event.hit) == finger.pressed) Send(finger.pressed, &PointerHandler::OnPointerClick, event);
    if (finger.dragging) Send(finger.draggable, &DragHandler::OnEndDrag, event);
}
