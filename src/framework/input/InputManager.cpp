/*
 * Answers questions about presses, drags, flicks, pinches and axes from touches or the mouse,
 * whichever `isMobile` picks. The static questions read the input directly where they can, and the
 * singleton keeps what must outlast a frame. `Update` records where a press starts and measures
 * the pinch; `LateUpdate` then stores the pointer's position and drag for the next frame. Drag
 * questions therefore belong before `LateUpdate`.
 */
#include "framework/input/InputManager.h"

#include <utility>

#include "platform/canvas/EventSystem.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"

namespace {

constexpr size_t MaxTouches = 10;
constexpr float CmPerInch = 2.54f;
/// Pixels.
constexpr float FlickThreshold = 100;
constexpr float PinchPerWheelNotch = 10;

// Leaves out the frame of the press, whose phase is Began.
bool IsHeld(const Touch& touch) { return touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary; }
bool IsLifted(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled; }

// The joystick is dereferenced only once `isScreenJoystickAvailable` has found one. The raw and
// smooth forms name the same key axis, so they differ on the joystick alone.
float ReadAxis(float (JoystickInput::*joystickAxis)() const, std::string_view keyAxis) {
    if (!InputManager::isScreenJoystickAvailable()) return Input::Axis(keyAxis);
    return (*InputManager::Instance()->OnScreenJoystick.*joystickAxis)();
}

}  // namespace

bool InputManager::isMobile() { return Screen::IsHandheld() || Instance()->forceTestTouch; }

// A view, not a copy, and cut to `MaxTouches`, while `touchCount` reports them all.
std::span<const Touch> InputManager::touches() {
    return std::span(Input::Touches()).first(std::min(Input::Touches().size(), MaxTouches));
}

bool InputManager::ScreenTouchDownRegardless() {
    // `isTouch` is asked first, because without a touch `mainTouch` returns a default one whose
    // phase means nothing.
    return isMobile() ? isTouch() && mainTouch().phase == TouchPhase::Began : Input::MouseDown();
}

bool InputManager::ScreenTouchingRegardless() { return isMobile() ? isTouch() && IsHeld(mainTouch()) : Input::MouseHeld(); }

bool InputManager::ScreenTouchUpRegardless() { return isMobile() ? isTouch() && IsLifted(mainTouch()) : Input::MouseUp(); }

bool InputManager::isPointerOverGameobject() { return EventSystem::Raycast(TouchPos()); }

Vec2 InputManager::TouchPos() { return isMobile() ? mainTouch().position : Input::MousePosition(); }

Vec2 InputManager::TouchPosRate() { return TouchPos() / Screen::Size(); }

Vec3 InputManager::GetTouchWorldPos(float posZ, bool isPerspective, bool isCamAngleZero) {
    const Camera& camera = *Camera::Main();
    // The distance in front of the camera. With an unturned camera at z = -10 it is 10, which
    // reaches the plane z = 0; `posZ` counts only for a turned perspective camera.
    const float distance = !isPerspective ? 0 : isCamAngleZero ? -camera.Owner().Position().z : posZ;
    return camera.ScreenToWorldPoint(Vec3(TouchPos(), distance));
}

// Centimetres per pixel: at 254 dots per inch it is 0.01, so a drag of 100 pixels is 1 cm.
float InputManager::ScreenToCm() { return CmPerInch / Screen::Dpi(); }

// In the frame of a press the stored positions may still be those of the last drag, for a caller that ticks before the manager.

Vec2 InputManager::DragDelta() {
    if (ScreenTouchDownRegardless()) return {};
    if (isMobile()) return mainTouch().delta;
    // `LateUpdate` stored `dragLastPos` in the frame before. Asked after this frame's
    // `LateUpdate`, the answer would be zero.
    return Input::MouseHeld() ? Input::MousePosition() - Instance()->dragLastPos : Vec2();
}

Vec2 InputManager::DragTotal() {
    if (ScreenTouchDownRegardless() || !ScreenTouchingRegardless()) return {};
    return TouchPos() - Instance()->dragTotalCenterReading;
}

// Later totals count from here, and so does the flick, which is judged by the last stored total.
void InputManager::ResetDragTotal() { Instance()->dragTotalCenterReading = TouchPos(); }

bool InputManager::IsFlick(Vec2 direction) {
    // `DragTotal` is already zero on release, hence the stored one. The product is the drag's part
    // along `direction`, so a drag of (120, 110) is both a right and an up flick, while exactly
    // 100 pixels is none.
    return ScreenTouchUpRegardless() && glm::dot(Instance()->lastHeldDragTotal, direction) > FlickThreshold;
}

float InputManager::Horizontal() { return ReadAxis(&JoystickInput::Horizontal, "Horizontal"); }
float InputManager::Vertical() { return ReadAxis(&JoystickInput::Vertical, "Vertical"); }
float InputManager::HorizontalRaw() { return ReadAxis(&JoystickInput::HorizontalRaw, "Horizontal"); }
float InputManager::VerticalRaw() { return ReadAxis(&JoystickInput::VerticalRaw, "Vertical"); }

bool InputManager::isScreenJoystickAvailable() {
    Ref<JoystickInput> joystick = Instance()->OnScreenJoystick;
    // A joystick that is still smoothing stays in charge, so the axes do not switch to the keys
    // before it settles.
    return joystick && (joystick->IsJoystickActive() || joystick->IsSmoothing());
}

bool InputManager::OnScreenJoystickEnabled() {
    Ref<JoystickInput> joystick = Instance()->OnScreenJoystick;
    return joystick && joystick->IsJoystickEnabled;
}

void InputManager::SetOnScreenJoystickEnabled(bool value) {
    // Does nothing while no joystick is registered; the getter then returns false.
    if (Ref<JoystickInput> joystick = Instance()->OnScreenJoystick) joystick->IsJoystickEnabled = value;
}

void InputManager::Update() {
    if (ScreenTouchDownRegardless()) {
        dragTotalCenterReading = dragLastPos = TouchPos();
        // Otherwise a short tap could be judged by the drag before it and count as a flick.
        lastHeldDragTotal = {};
    } else if (ScreenTouchUpRegardless()) {
        dragTotalCenterReading = {};
    }

    if (isMobile())
        UpdateTouchPinch();
    else
        UpdateMousePinch();
}

void InputManager::LateUpdate() {
    // Returning here on release keeps `lastHeldDragTotal` for `IsFlick`.
    if (!ScreenTouchingRegardless()) return;
    dragLastPos = TouchPos();
    lastHeldDragTotal = DragTotal();
}

void InputManager::UpdateTouchPinch() {
    // A lifted second finger ends the pinch at once, though its touch is still listed in this
    // frame.
    if (!IsThereSecondTouch() || IsLifted(secondTouch())) {
        basePinchDistance = currentPinchDistance = pinchTotal = deltaPinch = 0;
        deltaTouchesMiddlePoint = {};
        return;
    }

    const Vec2 middle = (TouchPos() + secondTouchPos()) / 2;
    const float distance = Distance(TouchPos(), secondTouchPos());
    // Sets the starting values before the differences are taken, so a new pinch begins with zero
    // deltas instead of a jump from the previous one.
    if (secondTouch().phase == TouchPhase::Began) {
        touchesMiddlePoint = middle;
        basePinchDistance = currentPinchDistance = distance;
    }
    deltaTouchesMiddlePoint = middle - std::exchange(touchesMiddlePoint, middle);
    // The exchange stores the new distance and yields the old. Going from 200 to 260 to 250
    // pixels, the deltas are 60 and -10 and the total ends at 50.
    deltaPinch = distance - std::exchange(currentPinchDistance, distance);
    pinchTotal = distance - basePinchDistance;
}

void InputManager::UpdateMousePinch() {
    // One unit of wheel movement counts as 10 pixels of pinch, and the pointer stands in for the
    // middle of the fingers.
    deltaPinch = Input::MouseWheel() * PinchPerWheelNotch;
    touchesMiddlePoint = Input::MousePosition();
}
