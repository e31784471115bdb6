#pragma once

#include "platform/render/Renderer.h"

/// Casts a picture straight down onto the ground, centred below its object. The picture is that of its material, which
/// must be one for streamed geometry such as `Material::Sprites`; without a material it is a soft ring in the tint.
class Projector : public Renderer {
public:
    /// Half the width of the picture.
    float orthographicSize = 1;
    float groundY = 0;
    /// The picture is cut off outside this range of world x, so that it does not hang over the edge of a road.
    Vec2 xLimits{-1e6f, 1e6f};

    void Submit(RenderQueue& queue) override;
};
