#pragma once

/// What one hit did to an arm.
struct ArmHitData {
    float StartHealth = 0;
    float RemainingHealth = 0;
    float MaxHealth = 0;

    bool IsDead() const { return RemainingHealth <= 0; }
};
