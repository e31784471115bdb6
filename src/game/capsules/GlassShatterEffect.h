#pragma once

#include <deque>

#include "framework/MonoSingleton.h"

class ParticleSystem;

/// The one burst of glass, which serves every breaking capsule in turn, one a frame.
class GlassShatterEffect : public MonoSingleton<GlassShatterEffect> {
public:
    Ref<ParticleSystem> shatterParticle;

    static void ShatterAt(Vec3 position);
    void Shatter(Vec3 position);

private:
    void Update() override;

    std::deque<Vec3> queue;
};
