/*
 * Turns a camera's settings and its object's pose into mappings between world, viewport and
 * screen, and into the matrices for drawing. `CurrentProjection` works out the size, growth and
 * shift of the view, and the point mappings, rays and `View` start from it, so that they agree. A
 * camera is listed in `RenderWorld` from `OnEnable` to `OnDisable`, and `Main` picks from that
 * list.
 */
#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "platform/device/Screen.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"

Ref<Camera> Camera::Main() {
    Ref<Camera> highest;
    RenderWorld::Get().cameras.ForEach([&](Camera& camera) {
        // Of cameras with equal depth, the one visited last wins.
        if (!camera.targetTexture && (!highest || camera.depth >= highest->depth)) highest = camera;
    });
    return highest;
}

void Camera::OnEnable() { RenderWorld::Get().cameras.Add(*this); }
void Camera::OnDisable() { RenderWorld::Get().cameras.Remove(*this); }

void Camera::SetReplacementShader(std::string shader, std::string tag) {
    replacementShader = std::move(shader);
    replacementTag = std::move(tag);
}

Vec2 Camera::PixelSize() const { return targetTexture ? targetTexture->Size() : Screen::Size(); }

Camera::Projection Camera::CurrentProjection() const {
    Projection projection;
    projection.position = Owner().Position();
    projection.toLocal = Inverse(Owner().Rotation());
    projection.pixelSize = PixelSize();
    projection.aspect = projection.pixelSize.x / projection.pixelSize.y;
    projection.halfHeight = orthographic ? orthographicSize : std::tan(fieldOfView * Deg2Rad / 2);
    // With a `narrowestAspect` of 1, a screen of 500 by 1000 has an aspect of 0.5 and a growth of
    // 2: the view is twice as tall and as wide as at an aspect of 1.
    projection.growth = std::max(narrowestAspect / projection.aspect, 1.f);
    projection.orthographic = orthographic;
    // `HalfExtent` reads the aspect, half height, growth and `orthographic`, so all four must be
    // set by now.
    const float grown = projection.HalfExtent(1).y;
    const float reference = grown / projection.growth;
    // With a half height of 1, a growth of 2 and a pivot of 0, the shift is -1 * (1 - 2) = 1: the
    // view runs from -1 to 3, and its bottom edge stays put.
    projection.shift = (2 * tallPivot - 1) * (reference - grown);
    return projection;
}

Vec3 Camera::Projection::WorldToViewportPoint(Vec3 world) const {
    Vec3 local = toLocal * (world - position);
    Vec2 half = HalfExtent(local.z);
    // In perspective the view has no height at distance 0, so the middle stands in for a division
    // by zero. Behind the camera the extents turn negative and the point comes out mirrored; only
    // its negative z tells.
    if (half.y == 0) return {0.5f, 0.5f, local.z};
    // A view that does not grow has no shift, and leaving it out changes no point.
    if (shift != 0) local.y -= shift * (orthographic ? 1 : local.z);
    return {Vec2(local) / half * 0.5f + 0.5f, local.z};
}

bool Camera::Projection::MaySpan(float pixels, Vec3 centre, Vec3 halfSide, Vec3 otherHalfSide) const {
    // Heights on the screen are differences of y over the distance, and the sides bound how far those reach from the
    // middle's; the shift drops out. The slack and the reach cover rounding, of the mapping and of the points given,
    // which grows with their distance from the origin.
    constexpr float Slack = 1.001f;
    const float reach = 1e-4f + 1e-5f * (std::abs(centre.x) + std::abs(centre.y) + std::abs(centre.z));
    // No factor of 2 is needed, as half sides are measured against half the view's height.
    const float pixelsAtOne = pixelSize.y / (halfHeight * growth);
    const Vec3 a = toLocal * halfSide, b = toLocal * otherHalfSide;
    // The negated comparison makes a NaN answer true, the cautious side.
    if (orthographic) return !(Slack * (std::abs(a.y) + std::abs(b.y) + reach) * pixelsAtOne < pixels);
    const Vec3 middle = toLocal * (centre - position);
    const float nearest = middle.z - std::abs(a.z) - std::abs(b.z) - reach;
    // It may reach the camera's plane, where heights on the screen have no bound.
    if (nearest <= 0) return true;
    // A half side moves y / z by (a.y * middle.z - middle.y * a.z) / (z * middle.z), and z is at
    // least `nearest`. An upright half side of 1 at a distance of 10 gives about 10 / (10 * 10) =
    // 0.1.
    const float spread = std::abs(a.y * middle.z - middle.y * a.z) + std::abs(b.y * middle.z - middle.y * b.z) +
                         reach * (middle.z + std::abs(middle.y));
    return !(Slack * spread / (nearest * middle.z) * pixelsAtOne < pixels);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Projection projection = CurrentProjection();
    // Undoes `WorldToViewportPoint`: a viewport x of 0.75 lies half way from the middle to the
    // right edge.
    Vec3 local((Vec2(viewport) * 2 - 1.f) * projection.HalfExtent(viewport.z), viewport.z);
    local.y += projection.shift * (orthographic ? 1 : viewport.z);
    return Owner().Position() + Owner().TransformDirection(local);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(screen / Vec3(PixelSize(), 1)); }

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
    const Projection projection = CurrentProjection();
    // Orthographic rays are parallel; the others pass through the point at distance 1, where the
    // shift counts once.
    Vec3 direction = orthographic
                         ? vec::Forward
                         : Normalized(Vec3((viewport * 2 - 1.f) * projection.HalfExtent(1) + Vec2(0, projection.shift), 1));
    return {ViewportToWorldPoint(Vec3(viewport, nearClip)), Owner().TransformDirection(direction)};
}

RenderView Camera::View() const {
    const GameObject& eye = Owner();
    const Projection lens = CurrentProjection();
    Vec2 half = lens.HalfExtent(nearClip);
    // The angle is taken back from the grown extent, since `fieldOfView` alone would miss the
    // growth.
    Mat4 projection = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                   : glm::perspectiveLH_NO(2 * std::atan(half.y / nearClip), lens.aspect, nearClip, farClip);
    // Moves the view's middle up by the shift, in the units of the clip space.
    projection = glm::translate(Mat4(1), Vec3(0, -lens.shift / lens.HalfExtent(1).y, 0)) * projection;
    return {.view = glm::mat4_cast(Inverse(eye.Rotation())) * glm::translate(Mat4(1), -eye.Position()),
            .projection = projection,
            .position = eye.Position(),
            .right = eye.Right(),
            .up = eye.Up(),
            .forward = eye.Forward(),
            .pixelSize = PixelSize(),
            .sightDistance = farClip};
}
