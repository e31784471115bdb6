#pragma once

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

/// Draws a sprite in its object's x-y plane, the right way round when seen from -z. It needs no material.
class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color;
    /// Turns it to the camera, whatever the object's rotation.
    bool faceCamera = false;

    void Submit(RenderQueue& queue) override;
};
