/*
 * Tints every listed particle system for what was hit, then plays just the first one.
 */
#include "player/effects/SplashParticleController.h"

#include "platform/particles/ParticleSystem.h"

void SplashParticleController::PlayParticle(bool isWall) {
    for (Ref<ParticleSystem> system : particleSystems) system->startColor = isWall ? wallColor : defaultColor;
    if (!particleSystems.empty()) particleSystems.front()->Play();
}
