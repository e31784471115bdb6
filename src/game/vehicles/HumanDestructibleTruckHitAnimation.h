#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class ParticleSystem;
class Rigidbody;

/// A panel that flies off a smashed car.
class HumanDestructibleTruckFlyPart : public Component {
public:
    /// Radians a second about each axis.
    static constexpr float minMaxAngularVelocity = 6.5f;

    Ref<Rigidbody> rb;
    Vec2 flySpeedXMinMax{-2, 2};
    Vec2 flySpeedYMinMax{1.25f, 2};
    Vec2 flySpeedZMinMax{1, 1.7f};

    void FlyOff();
};

/// A pane of a destructible car.
class HumanDestructibleTruckWindow : public Component {
public:
    Ref<ParticleSystem> glassShatterParticle;

    void Shatter();
};

/// How a car shows its damage: it rocks, loses its windows one by one, and at last its panels.
class HumanDestructibleTruckHitAnimation : public Component {
public:
    Vec2 hitMoveDurationMinMax;
    Vec2 hitAngleMinMax;
    Vec2 hitDelayMinMax;
    Ref<GameObject> hitMoveRoot;
    std::vector<Ref<HumanDestructibleTruckFlyPart>> flyParts;
    /// In the order in which they shatter. The last one outlasts every hit.
    std::vector<Ref<HumanDestructibleTruckWindow>> windows;

    void PlayHit(float healthRatio);
    void PlayFly();
    /// Shatters one window at most.
    void ShatterWindowsBasedOnHealthRatio(float healthRatio);

private:
    Routine HitRoutine();

    RoutineHandle hitRoutine;
    int lastBrokenWindowIndex = -1;
};
