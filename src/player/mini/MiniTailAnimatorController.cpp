/*
 * Drives one limb's chain in two modes. In Normal the solver is on and Update refits the chain to
 * its target every frame; in Idle the solver is off and the chain waves in a fixed pose. Awake
 * records the chain's starting rotation and motion influence, which SetNormal puts back after an
 * idle spell.
 */
#include "player/mini/MiniTailAnimatorController.h"

#include "platform/animation/Animator.h"
#include "platform/animation/ChainAnimator.h"
#include "platform/animation/FabrikSolver.h"
#include "platform/core/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "player/limbs/LimbVisualController.h"
#include "player/mini/MiniLimbBase.h"

// On waking, since the mini alien's own start already puts its arms into their idle pose.
void MiniTailAnimatorController::Awake() {
    startRotation = Owner().LocalRotation();
    startMotionInfluence = chainAnimator->motionInfluence;
    chainAnimator->WaveAtRandom();
    ikSolver->RescaleChain(LimbVisualController::ArmLength);
    animator->SetTrigger("Normal");
    SetNormal();
}

void MiniTailAnimatorController::SetNormal() {
    // The state starts as Start, so the first call from Awake does the full setup, while a
    // repeated call changes nothing.
    if (std::exchange(currentState, State::Normal) == State::Normal) return;
    ikSolver->SetEnabled(true);
    chainAnimator->FollowIk(true);
    chainAnimator->motionInfluence = startMotionInfluence;
    chainAnimator->Owner().SetLocalRotation(startRotation);
}

void MiniTailAnimatorController::SetIdle() {
    if (currentState != State::Idle) StartIdle();
}

// Unlike SetIdle, this applies the pose again even if the limb is already idle.
void MiniTailAnimatorController::StartIdle() {
    currentState = State::Idle;
    ikSolver->SetEnabled(false);
    ikSolver->RescaleChain(LimbVisualController::ArmLength);
    chainAnimator->FollowIk(false);
    chainAnimator->lengthMultiplier = 1;
    chainAnimator->motionInfluence = 0.1f;
    chainAnimator->Owner().SetLocalRotation(IdleRotation(isRight));
}

void MiniTailAnimatorController::Update() {
    if (currentState != State::Normal) return;
    chainAnimator->lengthMultiplier = isOnLeg ? 1 : 1.2f;
    // The chain is fitted to the distance but never below 1: a target 0.4 away gives 1, one 2.5
    // away gives 2.5.
    ikSolver->RescaleChain(std::max(Distance(Owner().Position(), ikTarget->Position()), 1.f));
}

void MiniTailAnimatorController::StartRun() {
    animator->SetTrigger("Normal");
    // Arms keep their waving settings; each leg draws its own, so legs don't wave in unison.
    if (!isOnLeg) return;
    chainAnimator->wavingSpeed = Random::Range(0.5f, 1.f);
    chainAnimator->wavingRange = Random::Range(0.5f, 1.f);
}

void MiniTailAnimatorController::UpdateVisual(const LimbData& data) {
    // Without data the limb is hidden and keeps its last mesh and materials.
    limbRenderer->SetEnabled(data != nullptr);
    if (!data) return;
    const LimbType kind = limbBase->IsArm() ? LimbType::Arm : LimbType::Leg;
    limbRenderer->mesh = data->GetMesh(kind);
    limbRenderer->SetSharedMaterials(data->GetMainMaterials(kind));
}

void MiniTailAnimatorController::LevelUpEffect() { levelUpParticle->Play(); }

void MiniTailAnimatorController::CreationEffect() { creationParticle->Play(); }
