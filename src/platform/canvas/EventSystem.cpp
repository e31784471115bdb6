/*
 * Finds which objects lie under a pixel and, the other way round, a pixel that reaches a given
 * object. `RaycastAll` sorts the canvases front to back and walks each tree against the drawing
 * order, so the first hit is the topmost. `ScreenRect` projects an object's corners to the screen;
 * `IsShown` and `TouchPoint` start from that box, and `TouchPoint` checks its candidates with
 * `Raycast`. Nothing is kept between calls, so each one sees the scene as it is at that moment.
 */
#include "platform/canvas/EventSystem.h"

#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasSystem.h"
#include "platform/canvas/Image.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"

namespace {

bool CatchesTouches(const GameObject& object) {
    bool catches = false;
    object.ForEachComponent<Component>([&](Component& component) {
        if (catches || !component.IsEnabled()) return;
        // For a graphic the flag alone decides. Controls and drag handlers need no flag, but a
        // disabled component never counts.
        if (auto* graphic = dynamic_cast<Graphic*>(&component))
            catches = graphic->raycastTarget;
        else
            catches = dynamic_cast<Control*>(&component) || dynamic_cast<DragHandler*>(&component);
    });
    return catches;
}

bool Contains(const Canvas& canvas, const GameObject& object, Vec2 pixel) {
    const RectTransform* rect = object.GetComponent<RectTransform>();
    const std::optional<Vec2> point = rect ? canvas.ScreenToLocal(object, pixel) : std::nullopt;
    return point && rect->LocalRect().Contains(*point);
}

/// Walks against the drawing order.
void CollectHits(const Canvas& canvas, GameObject& object, Vec2 pixel, std::vector<Ref<GameObject>>& hits) {
    if (!object.IsActiveSelf()) return;
    if (const CanvasGroup* group = object.GetComponent<CanvasGroup>(); group && !group->blocksRaycasts) return;
    const bool inside = Contains(canvas, object, pixel);
    // Outside a mask the whole subtree is skipped. The masked object itself is no hit either, as
    // the pixel is not inside it.
    if (!inside && object.ChildCount() > 0) {
        if (const RectMask* mask = object.GetComponent<RectMask>(); mask && mask->IsEnabled()) return;
    }
    // Later siblings are drawn over earlier ones, and children over their parent, so hits come
    // last child first and the object itself after them.
    for (int i = object.ChildCount() - 1; i >= 0; --i) CollectHits(canvas, object.Child(i), pixel, hits);
    if (inside && CatchesTouches(object)) hits.push_back(object);
}

std::vector<Canvas*> CanvasesFromTheTop() {
    std::vector<Canvas*> canvases;
    CanvasSystem::Get().canvases.ForEach([&](Canvas& canvas) { canvases.push_back(&canvas); });
    const Ref<Camera> camera = Camera::Main();
    const Vec3 eye = camera ? camera->Owner().Position() : Vec3();
    // The tuple sorts in ascending order: `false` puts screen canvases before those in the world,
    // and negation puts high values first, so order 5 (-5) precedes order 2 (-2). Distance from
    // the eye counts just for world canvases that tie on order.
    std::ranges::sort(canvases, {}, [&](const Canvas* canvas) {
        const bool inWorld = canvas->mode == CanvasMode::World;
        return std::tuple(inWorld, -canvas->sortingOrder, inWorld ? Distance(eye, canvas->Owner().Position()) : 0,
                          -canvas->InstanceId());
    });
    return canvases;
}

bool IsOnScreen(Vec2 pixel) { return Rect{{}, Screen::Size()}.Contains(pixel); }

bool Reaches(Vec2 pixel, const GameObject& object) {
    const Ref<GameObject> hit = IsOnScreen(pixel) ? EventSystem::Raycast(pixel) : nullptr;
    if (!hit || !hit->IsUnder(object)) return false;
    // A handler on the way up would take the press for itself.
    const Ref<GameObject> target = PointerRouter::PressTargetOf(hit);
    // With a button inside a larger row, a hit on the button does not reach the row, but a hit on
    // a label does reach the button above it.
    return !target || object.IsUnder(*target);
}

}  // namespace

namespace EventSystem {

void RaycastAll(Vec2 pixel, std::vector<Ref<GameObject>>& hits) {
    hits.clear();
    for (Canvas* canvas : CanvasesFromTheTop()) CollectHits(*canvas, canvas->Owner(), pixel, hits);
}

Ref<GameObject> Raycast(Vec2 pixel) {
    std::vector<Ref<GameObject>> hits;
    RaycastAll(pixel, hits);
    return hits.empty() ? nullptr : hits.front();
}

std::optional<Rect> ScreenRect(const GameObject& object) {
    const Canvas* canvas = Canvas::Of(object);
    const RectTransform* rect = object.GetComponent<RectTransform>();
    if (!canvas || !rect) return {};
    std::optional<Rect> box;
    for (Vec3 corner : rect->WorldCorners()) {
        const std::optional<Vec2> pixel = canvas->ToScreen(corner);
        if (!pixel) return {};
        // The first corner starts the box at zero size; starting from a default `Rect` would
        // stretch it to the screen's origin.
        box = box ? Rect{glm::min(box->min, *pixel), glm::max(box->max, *pixel)} : Rect{*pixel, *pixel};
    }
    return box;
}

bool IsShown(const GameObject& object) {
    if (!object.IsActiveInHierarchy() || CanvasGroup::AlphaOf(object) < 0.5f) return false;
    const std::optional<Rect> box = ScreenRect(object);
    return box && object.WorldScale().x * object.WorldScale().y != 0 && IsOnScreen(box->Center());
}

std::optional<Vec2> TouchPoint(const GameObject& object) {
    if (!object.IsActiveInHierarchy()) return {};
    if (const Control* control = object.GetComponent<Control>(); control && !control->IsInteractable()) return {};
    const std::optional<Rect> box = ScreenRect(object);
    if (!box) return {};
    static constexpr Vec2 Directions[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    if (Reaches(box->Center(), object)) return box->Center();
    // Up to 16 more points, nearest ring first. For a box of 100x50 round (200, 100) the first
    // tries are (200, 90) and (200, 110). A reach of 0.4 stays inside the box, whose edge is at
    // 0.5.
    for (float reach : {0.2f, 0.4f}) {
        for (Vec2 direction : Directions) {
            const Vec2 pixel = box->Center() + box->Size() * direction * reach;
            if (Reaches(pixel, object)) return pixel;
        }
    }
    return {};
}

}  // namespace EventSystem
