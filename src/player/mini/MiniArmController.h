#pragma once

#include "player/limbs/ReachingArm.h"
#include "player/mini/MiniLimbBase.h"

class MiniPlayer;

/// An arm of the mini alien. Its reach goes with its size, and its damage ignores the run's power.
class MiniArmController : public MiniLimbBase, public ReachingArm {
public:
    /// The rest point, from which it looks ahead.
    Ref<GameObject> idleTargetBasePosition;

    MiniArmController() : ReachingArm(static_cast<Component&>(*this)) {}

    bool IsArm() const override { return true; }
    float MaxMovementDistance() const override;
    float ArmReachSpeed() const override;
    float CurrentDamage() const override { return legTypeData ? legTypeData->BonusAttackDamageMultiplier : 1; }

    void Init(Ref<MiniPlayer> owningPlayer, LimbData data, Ref<GameObject> catchPoint);
    void HandleFrontSensor();
    /// It starts no further reach.
    void OnGameFinished() { isCompleted = true; }

private:
    GameObject& RestPoint() const override { return *idleTargetBasePosition; }
    Ref<GameObject> EggPoint() const override { return eggPoint; }
    ChainAnimator& Chain() const override;
    float Radius() const override { return SweepRadius * Size(); }
    bool WantsHuman(const Human& human) const override;
    void OnReachStart() override;
    void OnBlow(Blow blow) override { PlayHitEffect(blow == Blow::Hard); }
    void OnRest() override;

    float Size() const;

    Ref<MiniPlayer> miniPlayer;
    Ref<GameObject> eggPoint;
    bool isCompleted = false;
};
