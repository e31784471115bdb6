#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class Renderer;

/// Makes a liquid slosh when its container moves, through "_WobbleX" and "_WobbleZ" on the renderer's own material.
class TWLiquidWobble : public Component {
public:
    /// The most that one frame adds on each axis.
    float maxWobble = 0.03f;
    /// Swings a second.
    float wobbleSpeed = 1;
    float recovery = 1;
    Ref<Renderer> meshRenderer;

private:
    void Update() override;

    Vec3 lastPos;
    Vec3 lastRot;
    float wobbleAmountToAddX = 0;
    float wobbleAmountToAddZ = 0;
    float time = 0.5f;
};
