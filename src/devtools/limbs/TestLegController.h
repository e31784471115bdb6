#pragma once

#include "platform/scene/GameObject.h"
#include "player/LimbTypes.h"

class Animator;
class ChainAnimator;
class FabrikSolver;
class LimbBoneController;

/// Plays one step of a leg in slow motion: it draws in, then reaches out to where a second limb shows it.
class TestLegController : public Component {
public:
    Ref<ChainAnimator> tailAnimator;
    Ref<LimbBoneController> limbBoneController;
    Ref<Animator> animator;
    Ref<GameObject> ikTarget;
    Ref<GameObject> alien;
    Ref<LimbBoneController> targetLimbBoneController;
    Ref<GameObject> targetFootPoint;
    Ref<FabrikSolver> targetSolver;

    void ShrinkTail();
    void UnShrinkTail();

    void Inspect(Inspector& inspector) override;

private:
    void SetAlive(bool alive);
    Routine UnShrinkRoutine();
};

/// Dresses the tentacle below it as a limb of any level.
class TestLimbChanger : public Component {
public:
    LimbTypes legType = LimbTypes::Type1;
    bool isArm = false;

    void ChangeLeg();

    void Inspect(Inspector& inspector) override;
};
