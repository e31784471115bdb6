#pragma once

#include "platform/canvas/Pointer.h"
#include "platform/canvas/RectTransform.h"

/// Lets a finger or the wheel move `content`, a child, up and down behind its object's rectangle, which usually has
/// a `RectMask` too. Dragged past an end, the content springs back. Runs on unscaled time.
class ScrollRect : public Component, public DragHandler {
public:
    Ref<RectTransform> content;
    /// Whether the content glides on after a drag. Switching it off stops a glide.
    bool inertia = true;
    /// The share of its speed that a glide keeps after one second.
    float decelerationRate = 0.135f;

    /// Upwards, in interface units a second.
    float Velocity() const { return velocity; }
    void StopMovement() { velocity = 0; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { dragging = false; }
    void OnWheel(float notches) override;

private:
    void LateUpdate() override;
    void OnDisable() override;
    /// How far past an end the content would be at this anchored y.
    float Overshoot(float y) const;
    float FingerY(Vec2 pixel) const;

    bool dragging = false;
    float grabOffset = 0;
    float velocity = 0;
};
