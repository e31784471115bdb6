/*
 * Moves a limb's bones from one of two sources, with `canUpdateBones` as the switch. While it is
 * set, a leg's bones take the solver's pose after each solve. While it is clear, the retract and
 * extend routines write the bones themselves, and `FinishUnShrink` hands them back to the solver.
 * Arms do not subscribe to the solver here; their reach and rest go through the chain animator and
 * the length of the solver's chain. Mesh, materials and colour flashes follow the current limb
 * data, and null data hides the limb.
 */
#include "player/limbs/LimbVisualController.h"

#include "platform/animation/Animator.h"
#include "platform/animation/ChainAnimator.h"
#include "platform/animation/FabrikSolver.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "player/LimbManager.h"
#include "player/limbs/LimbBase.h"
#include "player/limbs/LimbLegController.h"

namespace {

constexpr float FlashSeconds = 1.5f;
constexpr float RaiseSeconds = 0.15f;
constexpr float MinBoneScale = 0.02f;

}  // namespace

void LimbVisualController::Awake() {
    // Sized once, so `bones` must be filled before this runs and must not grow later:
    // `CaptureStartPose` writes one entry per bone.
    shrinkStartZPositions.resize(bones.size());
    shrinkStartRotations.resize(bones.size());
    // Straight after each solve, so that a foot never trails the body by a frame.
    if (limbType == LimbType::Leg) ikFabricLeg->OnSolved.Add(this, &LimbVisualController::CopySolverPoses);
}

bool LimbVisualController::CanPlaySlimeParticle() const {
    return limbBase && limbBase->IsActive() && LimbManager::Find() && LimbManager::Instance()->CanPlaySlimyParticle();
}

void LimbVisualController::Init(bool isSiblingLeg) {
    if (limbType == LimbType::Leg) limbLegController->Init(isSiblingLeg);
    legShrinkStage = ::ShrinkStage::None;
    if (Owner().IsActiveInHierarchy()) StartRoutine(SettleRoutine());
}

// `StartRun` may come during the one-frame wait. The check then leaves the bone updates on, which
// this would otherwise switch off for a leg already running.
Routine LimbVisualController::SettleRoutine() {
    co_await NextFrame();
    if (runStarted) co_return;
    canUpdateBones = false;
    ChangeTailAnimatorAmount(1);
}

void LimbVisualController::UpdateVisual(LimbData legVisualData) {
    currentData = std::move(legVisualData);
    RefreshDrivers();
    ShowLimb(currentData != nullptr);
    if (!currentData) return;
    legRenderer->mesh = currentData->GetMesh(limbType);
    KillHitAnimationTweens();
    legRenderer->SetSharedMaterials(currentData->GetMainMaterials(limbType));
}

// The result depends on both the data and `runStarted`, so it is called whenever either changes. A
// leg's animator runs only until the run starts, while an arm keeps its own for as long as it is
// shown.
void LimbVisualController::RefreshDrivers() {
    const bool isShown = currentData != nullptr;
    tailAnimator->SetEnabled(isShown);
    if (ikFabricLeg) ikFabricLeg->SetEnabled(isShown);
    if (animator) animator->SetEnabled(isShown && (limbType == LimbType::Arm || !runStarted));
}

void LimbVisualController::StartRun() {
    // Both flags come before `RefreshDrivers`, which reads `runStarted`.
    canUpdateBones = runStarted = true;
    if (animator) animator->SetTrigger("Normal");
    if (limbType == LimbType::Arm) {
        tween::LocalRotate(tailAnimator->Owner(), Euler(15, 0, 0), RaiseSeconds);
        ikFabricLeg->RescaleChain(ArmLength);
        tailAnimator->WaveAtRandom();
    } else {
        limbLegController->StartMove();
        tailAnimator->pinTip = true;
        tween::LocalRotate(tailAnimator->Owner(), Euler(45, 0, 0), RaiseSeconds);
    }
    RefreshDrivers();
}

void LimbVisualController::Update() {
    tailAnimator->lengthMultiplier = tailAnimator->useIk ? 1.2f : 1;
    // The solver's chain is stretched to span the gap to its target, but never below 1: a target 6
    // away gives a length of 6, one 0.4 away gives 1.
    if (tailAnimator->useIk)
        ikFabricLeg->RescaleChain(std::max(Distance(Owner().Position(), ikFabricLeg->target->Position()), 1.f));
}

void LimbVisualController::CopySolverPoses() {
    if (canUpdateBones) chain::Apply(ikFabricLeg->LastLocalPoses(), bones);
}

void LimbVisualController::ShowLimb(bool show) { legRenderer->SetEnabled(show); }

void LimbVisualController::SetClimbing(bool isClimbing) { limbLegController->SetClimbing(isClimbing); }

void LimbVisualController::ChangeTailAnimatorAmount(float amount) { tailAnimator->amount = amount; }

void LimbVisualController::OnPortalStart() {
    if (limbType == LimbType::Leg) limbLegController->OnPortalStart();
}

void LimbVisualController::OnPortalEnd() {
    if (limbType == LimbType::Leg) limbLegController->OnPortalEnd();
}

// An arm's reach

void LimbVisualController::PlayAttackAnimation() { tailAnimator->FollowIk(true); }

void LimbVisualController::PlayIdleAnimation() {
    tailAnimator->FollowIk(false);
    tailAnimator->lengthMultiplier = 1;
    // `Update` leaves the chain at the length of the last reach once `useIk` is off, so the
    // resting length has to be put back here.
    ikFabricLeg->RescaleChain(ArmLength);
}

// A leg's step

void LimbVisualController::CaptureStartPose() {
    // Local x and y are not kept, since both motions set them to 0.
    for (size_t i = 0; i < bones.size(); ++i) {
        shrinkStartZPositions[i] = bones[i]->LocalPosition().z;
        shrinkStartRotations[i] = bones[i]->LocalRotation();
    }
}

void LimbVisualController::Shrink() {
    legShrinkStage = shrinkStage = ::ShrinkStage::Shrink;
    shrinkRoutine = StartRoutine(ShrinkRoutine());
}

Routine LimbVisualController::ShrinkRoutine() {
    // Must come before the first wait, or the next solve would overwrite the retracting bones.
    canUpdateBones = false;
    CaptureStartPose();
    ChangeTailAnimatorAmount(0);
    const size_t count = bones.size();
    const float duration = Random::Range(0.3f, 0.4f);
    for (float elapsed = 0; elapsed < duration;) {
        // Time is advanced before the pose is set, so the last pass runs with `done` at 1 or just
        // above it.
        elapsed += Time::Delta();
        const float done = elapsed / duration;
        for (size_t i = 0; i < count; ++i) {
            // The table is read backwards for the position, so the root draws in first. With 19
            // bones the root's factor is 2 and reaches its end at half time, while the tip's is 1
            // and takes the full time.
            bones[i]->SetLocalPosition(
                {0, 0, Lerp(shrinkStartZPositions[i], ShrunkBoneZ, done * ShrinkMultiplyTable[count - 1 - i])});
            // Rotation reads the table forwards, so the tip straightens first: with 19 bones its
            // factor is 2 * 0.8 = 1.6, against about 0.84 for bone 1. The root keeps its rotation
            // until the loop is over.
            if (i > 0)
                bones[i]->SetLocalRotation(Slerp(shrinkStartRotations[i], NoRotation, done * ShrinkMultiplyTable[i] * 0.8f));
        }
        co_await NextFrame();
    }
    bones[0]->SetLocalRotation(NoRotation);
    // Scales fall along the chain and stop at a small floor, which keeps them from reaching zero
    // or turning negative. With 10 bones the first gets 0.8, the fourth 0.2, and the fifth and
    // later ones 0.02.
    for (size_t i = 0; i < count; ++i) bones[i]->SetLocalScale(std::max(1 - 2 * float(i + 1) / float(count), MinBoneScale));
    co_await NextFrame();
    shrinkStage = ::ShrinkStage::None;
}

void LimbVisualController::UnShrink() {
    shrinkStage = ::ShrinkStage::UnShrink;
    // A retraction still under way would write the same bones as the extension.
    shrinkRoutine.Stop();
    StartRoutine(UnShrinkRoutine());
}

Routine LimbVisualController::UnShrinkRoutine() {
    legShrinkStage = ::ShrinkStage::UnShrink;
    // Scale comes back over two frames: a bone at 0.2 goes to 0.6, then to 1.
    for (Ref<GameObject> bone : bones) bone->SetLocalScale(Lerp(bone->LocalScale(), vec::One, 0.5f));
    co_await NextFrame();
    for (Ref<GameObject> bone : bones) bone->SetLocalScale(1);
    co_await NextFrame();

    CaptureStartPose();
    const float duration = Random::Range(0.2f, 0.3f);
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        const float done = elapsed / duration;
        // Fetched anew after each wait, as the solver may have solved again meanwhile. The blend
        // thus ends on the current pose, and the solver can take over without a jump.
        const std::span<const BonePose> solved = ikFabricLeg->LastLocalPoses();
        for (size_t i = 0; i < bones.size(); ++i) {
            bones[i]->SetLocalPose({0, 0, Lerp(shrinkStartZPositions[i], solved[i].position.z, done)},
                                   Lerp(shrinkStartRotations[i], solved[i].rotation, done));
        }
        co_await NextFrame();
    }
    FinishUnShrink();
}

void LimbVisualController::UnShrinkInstant() {
    // Left running, it would go on to scale the extended leg down to nothing.
    shrinkRoutine.Stop();
    for (Ref<GameObject> bone : bones) bone->SetLocalScale(1);
    // Has to precede `CopySolverPoses`, which does nothing while `canUpdateBones` is clear.
    FinishUnShrink();
    CopySolverPoses();
}

void LimbVisualController::FinishUnShrink() {
    legShrinkStage = shrinkStage = ::ShrinkStage::None;
    ChangeTailAnimatorAmount(1);
    canUpdateBones = true;
}

// Flashes and particles

void LimbVisualController::ChangeMaterialColorWithAnimation(Color color, float animDur, int loopAmount) {
    KillHitAnimationTweens();
    if (!currentData) return;
    // Fresh copies, so that nothing stays of a flash that was cut short.
    legRenderer->SetSharedMaterials(currentData->GetMainMaterials(limbType));
    for (const std::shared_ptr<Material>& material : legRenderer->OwnMaterials()) {
        for (const char* property : {"_Color", "_EmissionColor"}) {
            // The lambdas hold the material by shared pointer, so it lives as long as the tween
            // that colours it.
            const auto get = [material, property] { return material->GetColor(property); };
            const auto set = [material, property](Color value) { material->SetColor(property, value); };
            // `animDur` is shared out among the loops: 1.5 seconds in 4 loops gives 0.375 each.
            // With yoyo an even count ends on the starting colour. `loopAmount` must not be 0, as
            // it is the divisor.
            colorTweens.push_back(
                tween::To<Color>(this, get, set, color, animDur / float(loopAmount)).SetLoops(loopAmount, Loop::Yoyo));
        }
    }
}

void LimbVisualController::PlayHitAnimation() { ChangeMaterialColorWithAnimation(warningColor, FlashSeconds, 4); }

// The list is emptied before the first kill, so a repeated call finds nothing to do. A killed
// tween leaves its colour where it stood; the callers that go on to show the limb reset the
// materials afterwards.
void LimbVisualController::KillHitAnimationTweens() {
    for (const Tween& colorTween : std::exchange(colorTweens, {})) colorTween.Kill();
}

void LimbVisualController::LevelUpEffect() { levelUpParticle->Play(); }

void LimbVisualController::CreationEffect(bool useColorEffect) {
    if (useColorEffect) ChangeMaterialColorWithAnimation(addColor, FlashSeconds, 8);
    (useColorEffect ? extraArmParticle : creationParticle)->Play();
}
