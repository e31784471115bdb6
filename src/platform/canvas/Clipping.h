#pragma once

#include <vector>

#include "platform/canvas/CanvasPainter.h"

/// The side of a plane into which its normal points.
struct HalfSpace {
    Vec3 point;
    Vec3 normal;

    float Depth(Vec3 position) const { return Dot(position - point, normal); }
};

/// Cuts off what lies outside the half-space. The polygon is convex, and may come out empty.
void Clip(std::vector<CanvasVertex>& polygon, const HalfSpace& keep);
