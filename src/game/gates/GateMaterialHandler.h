#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

class MeshRenderer;
class ParticleSystem;

/// Swaps a gate's frame between its helping and its hurting look.
class GateMaterialHandler : public Component {
public:
    MaterialList positiveMaterials, negativeMaterials;
    Ref<MeshRenderer> meshRenderer;
    /// Takes the colour of the first material.
    Ref<ParticleSystem> particle;

    bool IsPositive() const { return isPositive; }
    void SetPositive() { SetLook(true); }
    void SetNegative() { SetLook(false); }

private:
    void SetLook(bool positive);

    bool isPositive = true;
};
