#pragma once

#include <vector>

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

class ParticleSystem;

/// Plays a splash in the colour of what was hit.
class SplashParticleController : public Component {
public:
    Color defaultColor;
    Color wallColor;
    std::vector<Ref<ParticleSystem>> particleSystems;

    void PlayParticle(bool isWall);
};
