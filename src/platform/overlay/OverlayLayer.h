#pragma once

#include <memory>

#include "platform/render/ScreenLayer.h"

/// Hands the overlay's last frame to the renderer, above all else. Drawing it like any other layer, and not through a
/// back end of the library's, lets it run without a window and show in pictures.
class OverlayLayer : public ScreenLayer {
public:
    OverlayLayer();

    void Submit(RenderQueue& queue) override;

private:
    std::shared_ptr<Material> material;
};
