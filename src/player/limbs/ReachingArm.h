#pragma once

#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"

class ChainAnimator;
class Human;

/// What the alien's and the mini alien's arms have in common: the reach, the blow, the pull of a beaten human and the
/// way back, all on the physics step.
class ReachingArm {
public:
    /// The radius of the sphere that an arm sweeps ahead of itself, at full size.
    static constexpr float SweepRadius = 0.8f;

    /// Carries the arm's tip. While the arm is out it hangs in the world, not on the body.
    Ref<GameObject> armReachRoot;
    /// Where a grabbed human is carried.
    Ref<GameObject> pullTargetRoot;
    /// A grabbed human hangs from it, and hops with it.
    Ref<GameObject> pullVerticalMovementRoot;

    virtual float MaxMovementDistance() const = 0;
    virtual float ArmReachSpeed() const = 0;
    virtual float CurrentDamage() const = 0;

    bool IsBusy() const { return isArmBusy; }
    /// The human being pulled in, if any.
    Ref<Human> HeldHuman() const { return heldHuman; }

protected:
    /// What a blow landed on.
    enum class Blow { Hard, Soft, Barricade, Grab };

    explicit ReachingArm(Component& host) : host(host) {}
    virtual ~ReachingArm() = default;

    /// Starts a reach, and the fail-safe that bounds it.
    void MoveArm();
    /// Gives up the reach under way, if any, and goes back. A human in its grip counts as caught.
    void Recall();
    void PlayHitEffect(bool isWall) const;
    /// Hangs the tip in the world, or back on the body.
    void DetachTip();
    void AttachTip();

    virtual GameObject& RestPoint() const = 0;
    virtual GameObject& Tip() const { return *armReachRoot; }
    virtual Ref<GameObject> EggPoint() const = 0;
    virtual ChainAnimator& Chain() const = 0;
    virtual float Radius() const { return SweepRadius; }
    virtual bool WantsHuman(const Human& human) const;
    virtual void OnReachStart() = 0;
    virtual void OnBlow(Blow blow) = 0;
    virtual void OnPullStart(Ref<Human> /*human*/) {}
    virtual void OnRest() = 0;

    /// What the arm can hit, and what stops its reach.
    LayerMask layerMask;
    LayerMask reachMask;
    bool isArmBusy = false;

private:
    Routine MoveArmForwardRoutine();
    Routine HitTargetRoutine(Ref<Collider> target);
    Routine PullHumanRoutine(Ref<Human> human);
    Routine ReturnBackRoutine();
    Routine ArmFailSafeRoutine();

    Ref<Collider> FindTarget(float sweepLength);
    bool IsValidTarget(const Collider& collider) const;
    void HitObject(GameObject& body);
    void CompleteCatch();

    Component& host;
    RoutineHandle moveForwardRoutine;
    RoutineHandle armFailSafeRoutine;
    Ref<Human> heldHuman;
    Tween hopTween;
    Tween pullTween;
    bool isFirstMove = true;
};
