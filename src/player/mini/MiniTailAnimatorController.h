#pragma once

#include "platform/scene/GameObject.h"
#include "player/LimbTypeData.h"

class Animator;
class ChainAnimator;
class FabrikSolver;
class MiniLimbBase;
class ParticleSystem;
class SkinnedMeshRenderer;

/// Switches a limb of the mini alien between a waving idle pose and following its target.
class MiniTailAnimatorController : public Component {
public:
    enum class State { Start, Idle, Normal };

    Ref<FabrikSolver> ikSolver;
    Ref<ChainAnimator> chainAnimator;
    Ref<GameObject> ikTarget;
    Ref<Animator> animator;
    Ref<ParticleSystem> levelUpParticle;
    Ref<ParticleSystem> creationParticle;
    Ref<SkinnedMeshRenderer> limbRenderer;
    Ref<MiniLimbBase> limbBase;
    bool isOnLeg = false;
    bool isRight = true;

    /// The chain's local rotation while it idles.
    static Quat IdleRotation(bool isRight) { return isRight ? Euler(160, 126, 0) : Euler(50, 60, 0); }

    void SetIdle();
    void StartIdle();
    void SetNormal();
    void StartRun();
    void UpdateVisual(const LimbData& data);
    void LevelUpEffect();
    void CreationEffect();

private:
    void Awake() override;
    void Update() override;

    State currentState = State::Start;
    Quat startRotation = NoRotation;
    float startMotionInfluence = 1;
};
