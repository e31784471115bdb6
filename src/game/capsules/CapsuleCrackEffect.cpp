/*
 * Spreads cracks over a capsule's glass as the percentage falls, with a water leak at each crack
 * point, and takes both away when it shatters.
 */
#include "game/capsules/CapsuleCrackEffect.h"

#include "game/capsules/EffectWaterLeak.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"

void CapsuleCrackEffect::Crack(float percent) {
    // Cloned on the first crack, so that this capsule's cutoff does not change the others.
    if (!instancedCrackMat) {
        instancedCrackMat = crackMat->Clone();
        MaterialList materials = glassRenderer->SharedMaterials();
        materials.push_back(instancedCrackMat);
        glassRenderer->SetSharedMaterials(std::move(materials));
    }
    instancedCrackMat->SetFloat("_Cutoff", Lerp(crackCutoffMinMax.x, crackCutoffMinMax.y, percent));

    for (size_t i = 0; i < crackPoints.size(); ++i) {
        // A point set to 0.7 leaks at 0.6; the set of indices keeps later calls from starting it
        // again.
        if (percent <= crackPercents.at(i) && crackedIndices.insert(i).second)
            effectWaterLeaks.push_back(EffectWaterLeak::LeakAt(crackPoints[i]->Position(), crackPoints[i]->Rotation()));
    }
}

void CapsuleCrackEffect::Shatter() {
    for (Ref<EffectWaterLeak> leak : std::exchange(effectWaterLeaks, {}))
        if (leak) leak->StopLeak();
    MaterialList materials = glassRenderer->SharedMaterials();
    std::erase(materials, std::exchange(instancedCrackMat, nullptr));
    glassRenderer->SetSharedMaterials(std::move(materials));
}
