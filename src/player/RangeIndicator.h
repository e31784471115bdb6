#pragma once

#include "platform/scene/Component.h"

class ParticleSystem;
class Projector;

/// The ring on the ground that shows how far the arms reach.
class RangeIndicator : public Component {
public:
    Ref<Projector> projector;
    Ref<ParticleSystem> rangeEffect;

    /// Call it every frame: the ring eases towards the range, and flashes when it grows.
    void SetRange(float range);
    void PlayRangeEffect();

private:
    bool isInitialized = false;
    float targetRange = 0;
};
