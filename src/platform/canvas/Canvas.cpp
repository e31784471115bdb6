/*
 * Converts points between pixels, the flat space of screen canvases and the planes of world
 * canvases, and keeps canvases registered while they are enabled. Screen canvases need one scale,
 * taken from the screen's height; world canvases go through the main camera, so their conversions
 * can come back empty. The scaler sizes the root rectangle in interface units, then scales its
 * object so that this size fills the space.
 */
#include "platform/canvas/Canvas.h"

#include "platform/canvas/CanvasRenderers.h"
#include "platform/canvas/CanvasSystem.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"

namespace {

// A 1080 by 1920 screen has 1920 / 20 = 96 pixels to a unit, so its top right corner is the point
// (5.625, 10).
float PixelsPerSpaceUnit() { return Screen::Size().y / Canvas::SpaceHeight; }

std::optional<Vec3> PointUnder(Vec2 pixel, const GameObject& plane) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return {};
    const Ray ray = camera->ScreenPointToRay(pixel);
    const float approach = Dot(ray.direction, plane.Forward());
    // A ray nearly parallel to the plane has no usable crossing, and the division below would blow
    // up.
    if (std::abs(approach) < 1e-5f) return {};
    const float distance = Dot(plane.Position() - ray.origin, plane.Forward()) / approach;
    if (distance < 0) return {};
    return ray.PointAt(distance);
}

}  // namespace

Canvas& Canvas::AddScreen(GameObject& root, int sortingOrder) {
    root.SetLayer("UI").Add<CanvasScaler>().Fit();
    return root.Add<Canvas>([&](Canvas& canvas) { canvas.sortingOrder = sortingOrder; });
}

Canvas& Canvas::AddWorld(GameObject& root, Vec2 size, float unitLength) {
    root.SetLocalScale(unitLength).GetOrAdd<RectTransform>().SetSizeDelta(size);
    return root.Add<Canvas>([](Canvas& canvas) { canvas.mode = CanvasMode::World; });
}

void Canvas::ForceUpdate() { CanvasSystem::Get().UpdateLayout(); }

Vec2 Canvas::SpaceToScreen(Vec3 point) { return Vec2(point) * PixelsPerSpaceUnit() + Screen::Size() / 2; }

Vec3 Canvas::ScreenToSpace(Vec2 pixel) { return {(pixel - Screen::Size() / 2) / PixelsPerSpaceUnit(), 0}; }

std::optional<Vec2> Canvas::ToScreen(Vec3 point) const {
    if (mode == CanvasMode::Screen) return SpaceToScreen(point);
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return {};
    const Vec3 screen = camera->WorldToScreenPoint(point);
    if (screen.z <= 0) return {};
    return Vec2(screen);
}

std::optional<Vec2> Canvas::ScreenToLocal(const GameObject& object, Vec2 pixel) const {
    const Vec3 scale = object.WorldScale();
    // An object squashed flat has no inverse transform to take the point through.
    if (std::abs(scale.x * scale.y) < 1e-14f) return {};
    const std::optional<Vec3> point = mode == CanvasMode::Screen ? ScreenToSpace(pixel) : PointUnder(pixel, object);
    if (!point) return {};
    return Vec2(object.InverseTransformPoint(*point));
}

// Mode and order are read here, so they have to be set before the canvas is enabled.
void Canvas::OnEnable() {
    CanvasSystem::Get().canvases.Add(*this);
    if (mode == CanvasMode::World)
        CanvasSystem::Get().ShowInWorld();
    else
        Owner().GetOrAdd<ScreenCanvasLayer>().layerOrder = sortingOrder;
}

void Canvas::OnDisable() { CanvasSystem::Get().canvases.Remove(*this); }

void CanvasScaler::SetReferenceResolution(Vec2 value) {
    referenceResolution = value;
    Fit();
}

float CanvasScaler::ScaleFactor() const {
    // With the default sizes, a 1080 by 2400 screen gives min(1.25, 1) = 1, so the canvas becomes
    // 1080 by 2400 units.
    return std::min(Screen::Size().y / referenceResolution.y, Screen::Size().x / minWidth);
}

void CanvasScaler::Fit() {
    const Vec2 size = Screen::Size() / ScaleFactor();
    RectTransform& rect = Owner().GetOrAdd<RectTransform>();
    // The scale is set together with the size, so an unchanged size needs neither.
    if (size == rect.SizeDelta()) return;
    rect.SetSizeDelta(size);
    Owner().SetLocalScale(Canvas::SpaceHeight / size.y);
}
