#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

/// Weaves a runner or a vehicle across the road while its owner moves it forward, and leans it into each move.
class SideMoverController : public Component {
public:
    /// The forward part of the direction in which a lean looks.
    static constexpr float rotationDirZ = 2;

    /// Lean for each unit of sideways motion in a frame.
    float rotationSensitivity = 20;
    float rotationFadeRate = 400;
    float rotationAddRate = 400;
    Vec2 sideSpeedMinMax;
    Vec2 sideDelayMinMax;
    Vec2 sideMovementMinMax;
    Ref<GameObject> sideMovementRoot;
    Ref<GameObject> rotateRoot;

    Ref<GameObject> SideMovementRoot() const { return sideMovementRoot; }

    /// Call it every frame for as long as the weaving should go on.
    void HandleSideMovement();
    void HandleRotationBySidePos();
    void HandleRotation(float xDiff);
    void EscapeSideMovement(bool useSamePos = false);
    void EscapeRotate();
    /// Drifts to `targetX` from the middle, on the side that it is on.
    void FailSideMovement(float duration, float targetX);
    void KillAnimations();

private:
    void Start() override;

    Routine SideMovementRoutine();
    void StopWeaving();
    float RootX() const;

    Tween sideMovementTween;
    RoutineHandle sideMovementRoutine;
    float prevX = 0;
    float prevTarget = 0;
    float rotationDirX = 0;
    float xMultiplier = 0;
    /// The pause after the current move.
    float sideTimer = 0;
};
