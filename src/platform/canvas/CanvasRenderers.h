#pragma once

#include "platform/render/Renderer.h"
#include "platform/render/ScreenLayer.h"

/// Draws the screen canvas on its object.
class ScreenCanvasLayer : public ScreenLayer {
public:
    RenderView View() const override;
    void Submit(RenderQueue& queue) override;
};

/// Draws every world canvas, and in one batch every graphic that is on no canvas. An application has one.
class WorldCanvasRenderer : public Renderer {
public:
    /// Loose graphics are drawn after ordinary blended things, so that these do not split their batch.
    static constexpr int LooseSortingOrder = 10;

    void Submit(RenderQueue& queue) override;
};
