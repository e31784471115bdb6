#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/device/Screen.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"

Ref<Camera> Camera::Main() {
    Ref<Camera> highest;
    RenderWorld::Get().cameras.ForEach([&](Camera& camera) {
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

Vec2 Camera::HalfExtent(float distance) const {
    float aspect = Aspect();
    float halfHeight = orthographic ? orthographicSize : std::tan(fieldOfView * Deg2Rad / 2) * distance;
    return Vec2(aspect, 1) * (halfHeight * std::max(narrowestAspect / aspect, 1.f));
}

float Camera::CentreShift() const {
    const float grown = HalfExtent(1).y;
    const float reference = grown / std::max(narrowestAspect / Aspect(), 1.f);
    return (2 * tallPivot - 1) * (reference - grown);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    Vec3 local = Owner().InverseTransformDirection(world - Owner().Position());
    Vec2 half = HalfExtent(local.z);
    if (half.y == 0) return {0.5f, 0.5f, local.z};
    local.y -= CentreShift() * (orthographic ? 1 : local.z);
    return {Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return WorldToViewportPoint(world) * Vec3(PixelSize(), 1); }

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    Vec3 local((Vec2(viewport) * 2 - 1.f) * HalfExtent(viewport.z), viewport.z);
    local.y += CentreShift() * (orthographic ? 1 : viewport.z);
    return Owner().Position() + Owner().TransformDirection(local);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(screen / Vec3(PixelSize(), 1)); }

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
    Vec3 direction =
        orthographic ? vec::Forward : Normalized(Vec3((viewport * 2 - 1.f) * HalfExtent(1) + Vec2(0, CentreShift()), 1));
    return {ViewportToWorldPoint(Vec3(viewport, nearClip)), Owner().TransformDirection(direction)};
}

RenderView Camera::View() const {
    const GameObject& eye = Owner();
    Vec2 half = HalfExtent(nearClip);
    Mat4 projection = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                   : glm::perspectiveLH_NO(2 * std::atan(half.y / nearClip), Aspect(), nearClip, farClip);
    // Moves the view's middle up by the shift, in the units of the clip space.
    projection = glm::translate(Mat4(1), Vec3(0, -CentreShift() / HalfExtent(1).y, 0)) * projection;
    return {.view = glm::mat4_cast(Inverse(eye.Rotation())) * glm::translate(Mat4(1), -eye.Position()),
            .projection = projection,
            .position = eye.Position(),
            .right = eye.Right(),
            .up = eye.Up(),
            .forward = eye.Forward(),
            .pixelSize = PixelSize(),
            .sightDistance = farClip};
}
