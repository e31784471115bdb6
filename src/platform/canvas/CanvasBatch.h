#pragma once

#include "platform/canvas/Clipping.h"
#include "platform/render/RenderQueue.h"

class GameObject;
class Graphic;
class RectMask;

/// Turns interface objects into streamed geometry. Text and flat colours need no texture of their own and masks are
/// cut here, so only a change of sprite sheet starts a new draw call.
class CanvasBatch final : private CanvasPainter {
public:
    /// On a screen layer, the `Renderer`s among the objects are submitted in their place too.
    CanvasBatch(RenderQueue& queue, const DrawOptions& options, bool onScreenLayer);

    void AddTree(const GameObject& object);
    void AddLoose(Graphic& graphic);
    /// Hands what has been added to the queue.
    void Flush();

private:
    void Paint(std::span<const CanvasVertex> corners, const Brush& brush) override;
    void PaintWorld(std::span<const CanvasVertex> corners, const Brush& brush) override;
    void AddComponents(const GameObject& object);
    void PushMask(const RectMask& mask);
    void Emit(const Brush& brush);

    RenderQueue& queue;
    DrawOptions options;
    bool onScreenLayer;
    const Material& material;

    Mat4 localToWorld{1};
    float alpha = 1;
    std::vector<HalfSpace> clips;
    std::vector<CanvasVertex> polygon;
    std::vector<StreamVertex> vertices;
    std::vector<uint32_t> indices;
};
