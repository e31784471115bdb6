#pragma once

#include "platform/render/PostProcessing.h"

/// On a camera: sends a dying ripple across the screen.
class RipplePostProcessor : public ImageEffect {
public:
    /// Its shader reads "_Amount", "_CenterX" and "_CenterY".
    std::shared_ptr<Material> rippleMaterial;
    float maxAmount = 50;
    /// What is left of the strength after each frame.
    float friction = 0.9f;

    /// In screen pixels.
    void RippleAtPoint(Vec2 screenPoint);
    void RippleAtCenter();

    const Material* PassMaterial() const override;

private:
    void Update() override;
    void OnApplicationQuit() override;

    float amount = 0;
};
