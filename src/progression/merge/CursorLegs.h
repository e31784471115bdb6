#pragma once

#include "framework/MonoSingleton.h"
#include "platform/core/Event.h"
#include "progression/merge/LimbLevelBadge.h"

class ArmController;

/// The limb under the finger, with its level badge.
class CursorLegs : public MonoSingleton<CursorLegs> {
public:
    /// The height of the plane on which it moves.
    float uiYPos = 0;
    float zOffset = 0;
    float castRadius = 0.5f;
    Ref<ArmController> heldArmVisual;
    LimbLevelBadge badge;

    /// `None` while the cursor is empty.
    LimbTypes CurrentLegType() const { return currentLegType; }
    bool IsReturning() const { return bool(onComplete); }
    Vec3 RayTargetPoint() const;
    Vec3 GetMouseWorldPos() const;

    void SetLegType(LimbTypes level);
    void DeactivateCursorLeg() { SetLegType(LimbTypes::None); }
    void DragTheLeg();
    /// Flies to `targetPos`, empties the cursor and calls back.
    void ReturnAndDeactivateCursorLeg(Vec3 targetPos, Action callback);
    /// The same after a shake.
    void ReturnAndDeactivateCursorLegOnFailMerge(Vec3 targetPos, Action callback);
    /// Ends a flight now.
    void CompleteReturnLeg();

private:
    void Start() override;

    void BeginReturn(Vec3 targetPos, Action callback, bool shakeFirst);
    Routine ReturnFlight(Vec3 targetPos, bool shakeFirst);

    LimbTypes currentLegType = LimbTypes::None;
    Action onComplete;
    RoutineHandle returnLegRoutine;
};
