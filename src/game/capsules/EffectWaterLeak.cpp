/*
 * Takes a leak from the object pool, places and plays it, and deactivates it one second after it
 * is told to stop.
 */
#include "game/capsules/EffectWaterLeak.h"

#include "framework/pool/ObjectPooler.h"
#include "platform/particles/ParticleSystem.h"

Ref<EffectWaterLeak> EffectWaterLeak::LeakAt(Vec3 position, Quat rotation) {
    const Ref<EffectWaterLeak> leak = ObjectPooler::GetPooledObject<EffectWaterLeak>();
    // The pool can come up empty, so callers must expect null.
    if (!leak) return nullptr;
    leak->Owner().SetPosition(position).SetRotation(rotation);
    leak->leakParticle->Play();
    return leak;
}

Routine EffectWaterLeak::StopRoutine() {
    leakParticle->Stop();
    co_await Seconds(1);
    Deactivate();
}
