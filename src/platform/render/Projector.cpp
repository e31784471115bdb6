/*
 * Lays one flat quad on the ground below the object and queues it as streamed geometry.
 */
#include "platform/render/Projector.h"

#include "platform/render/GroundDecal.h"
#include "platform/scene/GameObject.h"

void Projector::Submit(RenderQueue& queue) {
    // Over the shadows, under all else that is blended.
    constexpr int ProjectorOrder = -90;
    Vec3 centre = Owner().Position();
    float left = std::max(centre.x - orthographicSize, xLimits.x), right = std::min(centre.x + orthographicSize, xLimits.y);
    // Nothing is left of the picture once the limits exclude its whole width.
    if (left >= right) return;

    std::array<StreamVertex, 4> quad;
    for (size_t i = 0; Vec2 corner : {Vec2(left, -1), {left, 1}, {right, 1}, {right, -1}}) {
        // Taken from the clipped x, so the picture is cut, not squeezed: size 2 centred on 0 with
        // a limit of 1 ends at u = 0.75.
        Vec2 uv = Vec2((corner.x - centre.x) / orthographicSize, corner.y) * 0.5f + 0.5f;
        quad[i++] = {{corner.x, groundY + DecalLift, centre.z + corner.y * orthographicSize}, tint, uv, Vec4(orthographicSize)};
    }
    auto material = SharedMaterial();
    queue.DrawQuads(quad, material ? *material : DecalMaterial("ring"), {.sortingOrder = ProjectorOrder + sortingOrder});
}
