#pragma once

#include "platform/scene/Component.h"

class Animator;

/// Sets the parameters of a human's animator.
class HumanAnimationController : public Component {
public:
    enum class RunType { LookBack, RegularRun, GoofyRun };
    enum class IdleType { SadIdle, RegularIdle, Waving, Dancing };

    Ref<Animator> animator;

    void SetAnimator(Ref<Animator> value) { animator = value; }
    /// Draws a run style, an idle pose and a favourite side.
    void Init();
    void Run();
    /// In world units a second, like the speed of `SetAttackMoveSpeed`.
    void SetRunSpeed(float speed);
    void LerpToRegularRun();
    void GetCaught();
    void Sit();
    void Startle();
    void Terrify();
    void Attack(int attackType);
    void SetAttackMoveSpeed(float speed);

private:
    float StrideSpeed(float speed) const;

    float currentRunType = 0;
};
