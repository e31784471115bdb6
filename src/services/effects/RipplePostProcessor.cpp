/*
 * Starts a ripple at full strength and weakens it each frame until the pass is skipped.
 */
#include "services/effects/RipplePostProcessor.h"

#include "game/camera/CameraManager.h"
#include "platform/render/Material.h"

void RipplePostProcessor::RippleAtPoint(Vec2 screenPoint) {
    amount = maxAmount;
    rippleMaterial->SetFloat("_CenterX", screenPoint.x);
    rippleMaterial->SetFloat("_CenterY", screenPoint.y);
}

void RipplePostProcessor::RippleAtCenter() { RippleAtPoint(CameraManager::Instance()->ScreenResolution() / 2); }

const Material* RipplePostProcessor::PassMaterial() const {
    // A weaker ripple moves nothing by as much as a tenth of a pixel.
    constexpr float FaintestAmount = 0.2f;
    return rippleMaterial->GetFloat("_Amount") > FaintestAmount ? rippleMaterial.get() : nullptr;
}

void RipplePostProcessor::Update() {
    // Written before the decay, so the first frame shows full strength. With the default values,
    // 50 falls below 0.2 after 53 decays.
    rippleMaterial->SetFloat("_Amount", amount);
    amount *= friction;
}

void RipplePostProcessor::OnApplicationQuit() {
    // Clears the values from the material, so that no ripple stays in it.
    for (const char* property : {"_Amount", "_CenterX", "_CenterY"}) rippleMaterial->SetFloat(property, 0);
}
