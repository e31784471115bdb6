#pragma once

#include <deque>

#include "platform/canvas/CanvasPainter.h"
#include "platform/core/Curve.h"
#include "platform/particles/ColorRamp.h"
#include "platform/scene/Component.h"

/// A soft ribbon along the way that its object has just come, in the world or on a canvas. Its width and spacing follow
/// the object's scale. `SetEnabled(false)` hides and clears it.
class TrailRenderer : public Component, public CanvasDrawable {
public:
    struct Point {
        Vec3 position;
        float age = 0;
    };

    /// Seconds that a point of the ribbon lasts.
    float time = 0.3f;
    float width = 0.2f;
    /// A factor on the width, from the head (0) to the tail (1).
    Curve widthOverLength = Curve::Linear({{0, 1}, {1, 0}});
    Color color;
    ColorRamp colorOverLength = ColorRamp::FadeOut();
    float minVertexDistance = 0.1f;
    /// When off, the ribbon grows no further and fades away.
    bool emitting = true;
    bool additive = false;
    bool useUnscaledTime = false;

    /// Forgets the way so far, as after a jump to a new place.
    void Clear() { points.clear(); }
    /// From the head to the tail, in world space.
    const std::deque<Point>& Points() const { return points; }

private:
    friend class ParticleWorld;

    void OnEnable() override;
    void OnDisable() override;
    void Draw(CanvasPainter& painter) override;

    void Simulate();

    std::deque<Point> points;
};
