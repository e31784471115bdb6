#pragma once

#include "platform/render/RenderQueue.h"
#include "platform/scene/Component.h"

/// Something drawn over the finished world picture, without depth or fog and in the order given: a screen canvas or an
/// overlay. Cameras pass over the `Renderer`s on and below its object; the layer submits those that it wants drawn.
/// A subclass that overrides `OnEnable` or `OnDisable` must call the base.
class ScreenLayer : public Component {
public:
    /// Higher layers go on top.
    int layerOrder = 0;

    /// By default, the space of screen pixels.
    virtual RenderView View() const;
    virtual void Submit(RenderQueue& queue) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
