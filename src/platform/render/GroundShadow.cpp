/*
 * Lays a soft quad on the ground under an object. `Submit` works out the opacity from the height,
 * gives up early if nothing would show, then turns the quad to the object's heading and queues it.
 */
#include "platform/render/GroundShadow.h"

#include "platform/render/GroundDecal.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/GameObject.h"

namespace {

constexpr int ShadowOrder = -100;
/// The soft edge straddles the nominal outline.
constexpr float Spread = 1.35f;
/// How far it slides away from the sun, as a share of its smaller side.
constexpr float Slide = 0.16f;
/// An object this far under the ground casts none.
constexpr float SunkDepth = 0.6f;

}  // namespace

void GroundShadow::Submit(RenderQueue& queue) {
    Vec3 centre = Owner().Position();
    float height = centre.y - groundY;
    // At a height of 2 with a `fadeHeight` of 8, three quarters of the strength remain.
    float alpha = strength * tint.a * (1 - InverseLerp(0, fadeHeight, height));
    if (alpha <= 0 || height < -SunkDepth) return;

    const RenderSettings& settings = RenderSettings::Get();
    Vec3 scale = glm::abs(Owner().WorldScale());
    Vec2 extent = size * Vec2(scale.x, scale.z);
    // The height this changes is overwritten on the next line, so only the slide along the ground
    // counts.
    centre -= settings.sunDirection * (Slide * std::min(extent.x, extent.y));
    centre.y = groundY + DecalLift;
    // Half the diagonal covers the quad however it is turned: an extent of 3 by 4 reaches 5 * 1.35
    // / 2 = 3.375.
    float reach = Length(extent) * Spread / 2;
    if (!queue.IsVisible({centre - reach, centre + reach})) return;

    Vec3 right = Normalized(ProjectOnPlane(Owner().Right(), vec::Up));
    // A right axis that points straight up or down leaves no heading on the ground.
    if (right == vec::Zero) right = vec::Right;
    Vec3 forward = Cross(right, vec::Up);
    std::array<StreamVertex, 4> quad;
    for (size_t i = 0; Vec2 corner : {Vec2(-1, -1), {-1, 1}, {1, 1}, {1, -1}}) {
        Vec2 place = corner * extent * (Spread / 2);
        quad[i++] = {centre + right * place.x + forward * place.y, settings.shadowColor.WithAlpha(alpha), corner,
                     Vec4(squareness)};
    }
    queue.DrawQuads(quad, DecalMaterial("shadow"), {.sortingOrder = ShadowOrder + sortingOrder});
}

GroundShadow& AddShadow(GameObject& object, Vec2 size, float squareness) {
    return object.Add<GroundShadow>([&](GroundShadow& shadow) {
        shadow.size = size;
        shadow.squareness = squareness;
    });
}
