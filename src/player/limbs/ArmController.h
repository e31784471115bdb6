#pragma once

#include "framework/wait/Wait.h"
#include "player/limbs/ArmHitData.h"
#include "player/limbs/LimbBase.h"
#include "player/limbs/ReachingArm.h"

class FabrikSolver;

/// An arm place. While it holds a limb, it attacks whatever comes within reach.
class ArmController : public LimbBase, public ReachingArm {
public:
    /// The rest point: attacks look ahead from here, and end here.
    Ref<GameObject> sensor;
    Ref<FabrikSolver> ikSolver;
    /// The solver's target, which rides on `armReachRoot`.
    Ref<GameObject> target;

    ArmController() : ReachingArm(static_cast<Component&>(*this)) {}

    bool IsArm() const override { return true; }
    float CurrentDamage() const override;
    float MaxMovementDistance() const override;
    float ArmReachSpeed() const override;
    float CurrentHealth() const { return currentHealth; }

    void Init();
    void UpdateLegVisual(LimbData data) override;
    void StartRun(bool isInstant) override;
    void CheckAttack();
    /// Emptying the place of an arm that dies is up to the caller.
    ArmHitData TakeDamage(float damage);
    void SetClimbing(bool value);
    void PlayAttackAnimation();

private:
    void Update() override;

    GameObject& RestPoint() const override { return *sensor; }
    GameObject& Tip() const override { return *target; }
    Ref<GameObject> EggPoint() const override;
    ChainAnimator& Chain() const override;
    void OnReachStart() override { PlayAttackAnimation(); }
    void OnBlow(Blow blow) override;
    void OnPullStart(Ref<Human> human) override;
    void OnRest() override;

    bool SeesTarget() const;
    Routine ClimbRoutine();

    Wait attackDelay;
    float currentHealth = 0;
    float maxHealth = 0;
    bool updateLength = false;
    bool isClimbing = false;
    bool isRight = false;
};
