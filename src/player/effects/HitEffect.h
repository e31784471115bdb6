#pragma once

#include <vector>

#include "framework/MonoSingleton.h"

class ParticleSystem;

/// Plays the bursts of hits, splashes and slime blasts. Requests wait for its next frame, and splashes are thinned.
class HitEffect : public MonoSingleton<HitEffect> {
public:
    Ref<ParticleSystem> hitEffect;
    Ref<ParticleSystem> humanSplashEffect;
    Ref<ParticleSystem> wallSplashEffect;
    Ref<ParticleSystem> slimeBlastEffect;

    static void HitEffectAt(Vec3 position);
    static void SlimeBlastAt(Vec3 position);
    static void SplashAt(Vec3 position, bool isWall);

private:
    void Update() override;

    // The cooldowns belong to the level's own instance, so that a reload cannot leave one set.
    bool isSplashOnCooldown = false;
    bool isSplashOnCooldownWall = false;
    std::vector<Vec3> hitQueue;
    std::vector<Vec3> humanSplashQueue;
    std::vector<Vec3> wallSplashQueue;
    std::vector<Vec3> slimeBlastQueue;
};
