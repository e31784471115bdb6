#pragma once

#include <span>

#include "framework/MonoSingleton.h"
#include "platform/device/Input.h"

/// What the `InputManager` reads of an on-screen joystick, which registers itself before its first frame.
class JoystickInput : public Component {
public:
    bool IsJoystickEnabled = true;

    virtual bool IsJoystickActive() const = 0;
    virtual bool IsSmoothing() const = 0;
    virtual float Horizontal() const = 0;
    virtual float Vertical() const = 0;
    virtual float HorizontalRaw() const = 0;
    virtual float VerticalRaw() const = 0;
};

/// Touches on a handheld, the mouse elsewhere, in pixels from the bottom left. The plain questions are false while the
/// pointer is over the interface; their "Regardless" forms ignore it.
class InputManager : public MonoSingleton<InputManager> {
public:
    /// Read touches even where there is a mouse.
    bool forceTestTouch = false;
    Ref<JoystickInput> OnScreenJoystick;

    static bool ScreenTouchDownRegardless();
    static bool ScreenTouchingRegardless();
    static bool ScreenTouchUpRegardless();
    static bool ScreenTouchDown() { return ScreenTouchDownRegardless() && !isPointerOverGameobject(); }
    static bool ScreenTouching() { return ScreenTouchingRegardless() && !isPointerOverGameobject(); }
    static bool ScreenTouchUp() { return ScreenTouchUpRegardless() && !isPointerOverGameobject(); }
    static bool isPointerOverGameobject();

    static Vec2 TouchPos();
    /// As a fraction of the screen.
    static Vec2 TouchPosRate();
    static Vec3 GetTouchWorldPos(float posZ, bool isPerspective, bool isCamAngleZero);

    /// The move in this frame.
    static Vec2 DragDelta();
    static Vec2 DragDeltaCm() { return DragDelta() * ScreenToCm(); }
    /// The move since the touch went down; zero while nothing is held.
    static Vec2 DragTotal();
    static Vec2 DragTotalCm() { return DragTotal() * ScreenToCm(); }
    static void ResetDragTotal();
    static float ScreenToCm();

    static bool isTouchRightSide() { return TouchPosRate().x > 0.5f; }
    static bool LeftSideTouchDown() { return ScreenTouchDown() && !isTouchRightSide(); }
    static bool LeftSideTouching() { return ScreenTouching() && !isTouchRightSide(); }
    static bool LeftSideTouchUp() { return ScreenTouchUp() && !isTouchRightSide(); }
    static bool RightSideTouchDown() { return ScreenTouchDown() && isTouchRightSide(); }
    static bool RightSideTouching() { return ScreenTouching() && isTouchRightSide(); }
    static bool RightSideTouchUp() { return ScreenTouchUp() && isTouchRightSide(); }
    static bool LeftSideTouchDownRegardless() { return ScreenTouchDownRegardless() && !isTouchRightSide(); }
    static bool LeftSideTouchingRegardless() { return ScreenTouchingRegardless() && !isTouchRightSide(); }
    static bool LeftSideTouchUpRegardless() { return ScreenTouchUpRegardless() && !isTouchRightSide(); }
    static bool RightSideTouchDownRegardless() { return ScreenTouchDownRegardless() && isTouchRightSide(); }
    static bool RightSideTouchingRegardless() { return ScreenTouchingRegardless() && isTouchRightSide(); }
    static bool RightSideTouchUpRegardless() { return ScreenTouchUpRegardless() && isTouchRightSide(); }

    /// True in the frame in which a long enough drag that way is let go.
    static bool UpFlick() { return IsFlick({0, 1}); }
    static bool DownFlick() { return IsFlick({0, -1}); }
    static bool LeftFlick() { return IsFlick({-1, 0}); }
    static bool RightFlick() { return IsFlick({1, 0}); }

    /// Two fingers; with a mouse, the wheel pinches.
    static float PinchTotal() { return Instance()->pinchTotal; }
    static float DeltaPinch() { return Instance()->deltaPinch; }
    static float DeltaPinchCm() { return DeltaPinch() * ScreenToCm(); }
    static Vec2 TouchesMiddlePoint() { return Instance()->touchesMiddlePoint; }
    static Vec2 DeltaTouchesMiddlePoint() { return Instance()->deltaTouchesMiddlePoint; }
    static Vec2 DeltaTouchesMiddlePointCm() { return DeltaTouchesMiddlePoint() * ScreenToCm(); }
    static bool IsThereSecondTouch() { return touchCount() > 1; }
    static Vec2 secondTouchPos() { return secondTouch().position; }

    /// The on-screen joystick while it is in use, else the keys.
    static float Horizontal();
    static float Vertical();
    static float HorizontalRaw();
    static float VerticalRaw();
    static Vec2 Direction() { return {Horizontal(), Vertical()}; }
    static Vec2 DirectionRaw() { return {HorizontalRaw(), VerticalRaw()}; }
    static bool isScreenJoystickAvailable();
    static bool OnScreenJoystickEnabled();
    static void SetOnScreenJoystickEnabled(bool value);

    static bool isMobile();
    static std::span<const Touch> touches();
    static int touchCount() { return int(Input::Touches().size()); }
    static bool isTouch() { return touchCount() > 0; }
    static Touch mainTouch() { return isTouch() ? touches()[0] : Touch(); }
    static Touch secondTouch() { return IsThereSecondTouch() ? touches()[1] : Touch(); }

private:
    static bool IsFlick(Vec2 direction);

    void Update() override;
    void LateUpdate() override;
    void UpdateTouchPinch();
    void UpdateMousePinch();

    Vec2 dragTotalCenterReading;
    Vec2 dragLastPos;
    Vec2 lastHeldDragTotal;
    Vec2 touchesMiddlePoint;
    Vec2 deltaTouchesMiddlePoint;
    float basePinchDistance = 0;
    float currentPinchDistance = 0;
    float pinchTotal = 0;
    float deltaPinch = 0;
};
