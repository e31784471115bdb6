/*
 * Applies one of two material sets to the gate and tints its particles to match.
 */
#include "game/gates/GateMaterialHandler.h"

#include "platform/particles/ParticleSystem.h"
#include "platform/render/MeshRenderer.h"

void GateMaterialHandler::SetLook(bool positive) {
    const MaterialList& materials = positive ? positiveMaterials : negativeMaterials;
    // A renderer already in the wanted look is left alone; the particle colour is set on each
    // call.
    if (std::exchange(isPositive, positive) != positive) meshRenderer->SetSharedMaterials(materials);
    particle->startColor = materials.at(0)->MainColor();
}
