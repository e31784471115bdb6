#pragma once

#include "framework/pool/PoolableObject.h"
#include "progression/currency/CurrencyParcel.h"

class ParticleSystem;

/// A pooled burst of coins in the world, worth one unit each, that are drawn to the counter.
class CurrencyFlowParticle : public PoolableObject {
public:
    CurrencyType currencyType = CurrencyType::Money;
    Ref<ParticleSystem> particle;
    /// Seconds before the pull begins.
    float delay = 0.4f;
    float speed = 30;
    /// The pull's acceleration.
    float speedModifySpeed = 20;

    void Collect(Vec3 target, CurrencyParcel parcel);

private:
    void LateUpdate() override;
    void CleanUp() override;
    void OnDisable() override;

    Routine PullAfterDelay();

    CurrencyParcel value;
    Vec3 attractorPosition;
    bool canMove = false;
    float currentSpeed = 0;
    float gravityModifier = 0;
    float gravityModifierMultiplier = 1;
};
