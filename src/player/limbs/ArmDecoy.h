#pragma once

#include "framework/MonoSingleton.h"
#include "player/LimbTypes.h"

class ArmController;
class Rigidbody;

/// The stand-in that tumbles away when the alien loses an arm. One flies at a time.
class ArmDecoy : public MonoSingleton<ArmDecoy> {
public:
    Ref<Rigidbody> rb;
    Ref<ArmController> heldArmVisual;
    Vec2 flySpeedXMinMax{-1, 1};
    Vec2 flySpeedYMinMax{5, 7.5f};
    Vec2 flySpeedZMinMax{5, 7.5f};
    /// Radians a second, on each axis.
    float minMaxAngularVelocity = 10;

    void DropArm(const GameObject& dropPoint, LimbTypes limbType);

private:
    void Start() override { UpdateArm(LimbTypes::None); }

    void UpdateArm(LimbTypes limbType);
    Routine DropArmRoutine(Vec3 position, Quat rotation, LimbTypes limbType);

    RoutineHandle dropArmRoutine;
};
