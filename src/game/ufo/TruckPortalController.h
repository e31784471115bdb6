#pragma once

#include <vector>

#include "platform/scene/Component.h"

class ParticleSystem;

/// A truck across the road, which opens like a pair of doors where the alien hits it.
class TruckPortalController : public Component {
public:
    static constexpr float pivotMoveDuration = 0.4f;

    std::vector<Ref<GameObject>> mainTruckParts;
    /// Its slices, from right to left.
    std::vector<Ref<GameObject>> parts;
    /// What is seen once it has burst.
    std::vector<Ref<GameObject>> destroyParts;
    /// A pair of hinges for each lane, from right to left.
    std::vector<Ref<GameObject>> leftPivots, rightPivots;
    std::vector<Ref<GameObject>> topTires, bottomTires;
    Ref<ParticleSystem> hitParticle;
    int testIndex = 0;

    void PlayHitAnim();
    void Animate(int pivotIndex);
    void SetPivot(int pivotIndex);
    void AnimTest() { Animate(testIndex); }

private:
    void Start() override;
    void ThrowTire(GameObject& tire);

    Ref<GameObject> currentLeftPivot, currentRightPivot;
};
