#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

/// Something that hurts to run into, once.
class Obstacle : public Component {
public:
    /// The power that the run loses when no arm takes the blow.
    float damageAmount = 1;
    float armDamageAmount = 25;

    /// Raised by the first contact of the alien's body.
    Event<> OnHitEvent;
    /// Raised by every hit of an arm, with its damage.
    Event<float> OnProjectileHitEvent;

    float Damage() const { return damageAmount; }
    float ArmDamage() const { return armDamageAmount; }
    bool IsDisabled() const { return isDisabled; }
    void SetIsDisabled(bool value) { isDisabled = value; }

    void OnHit();
    void OnProjectileHit(float damage);

private:
    bool isDisabled = false;
};
