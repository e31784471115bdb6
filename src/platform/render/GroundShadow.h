#pragma once

#include "platform/render/Renderer.h"

/// A soft shadow on the ground below its object, which fades as the object rises. All of them are drawn in one call.
class GroundShadow : public Renderer {
public:
    /// Width and length at a scale of 1. It turns and scales with the object.
    Vec2 size{1, 1};
    float strength = 0.4f;
    /// 0 is an ellipse, 1 nearly a rectangle.
    float squareness = 0;
    float groundY = 0;
    /// The height above the ground at which it has gone.
    float fadeHeight = 8;

    void Submit(RenderQueue& queue) override;
};

GroundShadow& AddShadow(GameObject& object, Vec2 size, float squareness = 0);
