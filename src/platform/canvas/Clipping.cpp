/*
 * Cuts a polygon by one plane, walking its edges and adding a corner wherever one crosses; a
 * polygon wholly outside ends up empty.
 */
#include "platform/canvas/Clipping.h"

void Clip(std::vector<CanvasVertex>& polygon, const HalfSpace& keep) {
    if (std::ranges::all_of(polygon, [&](const CanvasVertex& corner) { return keep.Depth(corner.position) >= 0; })) return;
    std::vector<CanvasVertex> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const CanvasVertex& from = polygon[i];
        const CanvasVertex& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = keep.Depth(from.position), toDepth = keep.Depth(to.position);
        if (fromDepth > 0) kept.push_back(from);
        if ((fromDepth > 0) == (toDepth > 0)) continue;
        // Just one of the two depths is above zero, so the divisor cannot be zero. Depths of 3 and
        // -1 give t = 0.75.
        const float t = fromDepth / (fromDepth - toDepth);
        kept.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
    }
    polygon = std::move(kept);
}
