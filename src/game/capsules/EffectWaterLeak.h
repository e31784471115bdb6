#pragma once

#include "framework/pool/PoolableObject.h"
#include "platform/core/Math.h"

class ParticleSystem;

/// A jet of water from a cracked capsule.
class EffectWaterLeak : public PoolableObject {
public:
    Ref<ParticleSystem> leakParticle;

    static Ref<EffectWaterLeak> LeakAt(Vec3 position, Quat rotation);
    /// It goes back to the pool once its last drops have fallen.
    void StopLeak() { stopRoutine = StartRoutine(StopRoutine()); }

private:
    void CleanUp() override { stopRoutine.Stop(); }
    Routine StopRoutine();

    RoutineHandle stopRoutine;
};
