#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class Rigidbody;
class Text;

enum class BarricadeType { Normal, Police, Army };

/// A piece of a barricade, which shakes at a hit and at last flies off.
class BarricadePart : public Component {
public:
    Ref<Rigidbody> rb;
    Vec2 flySpeedXMinMax{-5, 5};
    Vec2 flySpeedYMinMax{5, 10};
    Vec2 flySpeedZMinMax{0, 5};
    float minMaxAngularVelocity = 10;
    float getHitDistance = 0.1f;

    bool IsFlown() const { return isFlown; }
    void FlyOff();
    void GetHit();

private:
    bool isFlown = false;
};

/// A barrier in front of a group of humans, which the arms break piece by piece.
class Barricade : public Component {
public:
    ::BarricadeType barricadeType = ::BarricadeType::Normal;
    Ref<Text> healthText;
    std::vector<Ref<BarricadePart>> barricadeParts;
    /// Those that fly off one by one before the end.
    std::vector<Ref<BarricadePart>> partFlyOrder;

    Event<> OnBarricadeLost;

    ::BarricadeType BarricadeType() const { return barricadeType; }
    float CurrentHealth() const { return currentHealth; }
    /// Puts it up, with the health of this level.
    void Activate();
    void OnHit(float damage);

private:
    float maxHealth = 0;
    float currentHealth = 0;
};
