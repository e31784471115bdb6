/*
 * Feeds canvases to the render queue through batches that are filled and flushed within one
 * `Submit`. A screen layer draws its own object's tree in a flat view that matches the canvas
 * space. The world renderer gives each world canvas that may be seen a batch of its own, then
 * draws the loose graphics together.
 */
#include "platform/canvas/CanvasRenderers.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasBatch.h"
#include "platform/canvas/CanvasSystem.h"
#include "platform/canvas/Graphic.h"
#include "platform/device/Screen.h"

namespace {

/// How far, in world units, what is drawn may reach beyond its object's rectangle and still not be culled too early.
constexpr float CullingMargin = 4;

bool MayBeSeen(const RenderQueue& queue, const GameObject& object) {
    const RectTransform* rect = object.GetComponent<RectTransform>();
    const Rect area = rect ? rect->LocalRect() : Rect{};
    const Bounds bounds = Bounds{{area.min, 0}, {area.max, 0}}.Transformed(object.LocalToWorld());
    return queue.IsVisible({bounds.min - CullingMargin, bounds.max + CullingMargin});
}

void SubmitLooseGraphics(RenderQueue& queue) {
    std::vector<std::pair<float, Graphic*>> graphics;
    CanvasSystem::Get().looseGraphics.ForEach([&](Graphic& graphic) {
        // A graphic moved onto a canvas after it was enabled may still be in the roster, and would
        // then be drawn twice.
        if (!MayBeSeen(queue, graphic.Owner()) || Canvas::Of(graphic.Owner())) return;
        graphics.emplace_back(Dot(graphic.Owner().Position(), queue.View().forward), &graphic);
    });
    // Blended graphics have to be drawn from far to near. At equal depth the stable sort keeps the
    // roster's order.
    std::ranges::stable_sort(graphics, [](const auto& a, const auto& b) { return a.first > b.first; });

    CanvasBatch batch(queue, {.sortingOrder = WorldCanvasRenderer::LooseSortingOrder, .sortPoint = queue.View().position}, false);
    for (const auto& entry : graphics) batch.AddLoose(*entry.second);
    batch.Flush();
}

}  // namespace

RenderView ScreenCanvasLayer::View() const {
    return RenderView::Flat({Canvas::ScreenToSpace({}), Canvas::ScreenToSpace(Screen::Size())}, Screen::Size());
}

void ScreenCanvasLayer::Submit(RenderQueue& queue) {
    // Disabling the canvas does not remove this layer, so the canvas has to be asked each time.
    if (const Canvas* canvas = GetComponent<Canvas>(); !canvas || !canvas->IsEnabled()) return;
    CanvasBatch batch(queue, {}, true);
    batch.AddTree(Owner());
    batch.Flush();
}

void WorldCanvasRenderer::Submit(RenderQueue& queue) {
    CanvasSystem::Get().canvases.ForEach([&](Canvas& canvas) {
        if (canvas.mode != CanvasMode::World || !MayBeSeen(queue, canvas.Owner())) return;
        CanvasBatch batch(queue, {.sortingOrder = canvas.sortingOrder, .sortPoint = canvas.Owner().Position()}, false);
        batch.AddTree(canvas.Owner());
        batch.Flush();
    });
    SubmitLooseGraphics(queue);
}
