#pragma once

#include "player/mini/MiniLimbBase.h"

class MiniLimbManager;

enum class LegGroupType { GrA, GrB };

/// A leg of the mini alien: once its foot has fallen behind, it draws it in and throws it ahead.
class MiniLegController : public MiniLimbBase {
public:
    bool isSiblingLeg = false;
    /// The foot.
    Ref<GameObject> target;
    /// Rides on the foot, and lifts the leg's tip during a step.
    Ref<GameObject> targetYRoot;
    /// Where the foot rests.
    Ref<GameObject> targetGhost;
    /// A second leg that is driven through this one.
    Ref<MiniLegController> siblingLegController;
    LegGroupType legGroupType = LegGroupType::GrA;

    void Init(Ref<GameObject> targetParent, LegGroupType group, Ref<MiniLimbManager> manager);
    void MoveInstant(bool isForward, float ratio);
    void HandleMoveLeg();
    void SetCanMove(bool value);

private:
    void OnUpdateLegVisual(LimbTypes type) override;
    void OnStartRun() override;

    bool IsMainLeg() const { return !isSiblingLeg && siblingLegController; }
    float Scale() const;
    Routine StepRoutine(float duration);

    Ref<MiniLimbManager> limbManager;
    bool isIkMoving = false;
    bool canMove = false;
};
