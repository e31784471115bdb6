/*
 * Makes one foot walk. The target stays planted while the body runs on; once it lags too far, the
 * leg draws in, the target is set down near targetGhost, and the leg reaches out again.
 * MoveLegRoutine repeats this, paced by the shrink stages of the limb's visual. Climbing replaces
 * that loop with ClimbRoutine, and a portal holds the foot to the body with the solver off.
 */
#include "player/limbs/LimbLegController.h"

#include "framework/extensions/TarvoTimeExtensions.h"
#include "framework/extensions/TarvoVectorExtensions.h"
#include "game/flow/TransformHolder.h"
#include "game/obstacles/ClimbWall.h"
#include "platform/animation/FabrikSolver.h"
#include "platform/core/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "player/Player.h"
#include "player/limbs/LimbVisualController.h"

namespace {

/// How far a foot may drift inwards, and sideways at all, in step radii.
constexpr float MaxInwardDrift = 0.8f;
constexpr float MaxSideDrift = 1.5f;
constexpr float SlimeHeight = 0.2f;

}  // namespace

bool LimbLegController::IsShrinking() const { return limbVisualController->IsShirinking(); }

void LimbLegController::Init(bool isSiblingLimb) {
    currentRadius = Random::Range(radiusMin, radiusMax);
    // The side must be known before ResetTarget, since the random offset is mirrored by it.
    isRight = target->Position().x > 0;
    if (isSiblingLimb) ResetTarget();
}

Vec3 LimbLegController::RandomOffset() const {
    // Leans inwards: a draw of -0.5 moves a right foot by -0.5 and a left foot by +0.5, both
    // towards the middle.
    const float outwards = Random::Range(-0.8f, 0.2f);
    return {isRight ? outwards : -outwards, 0, Random::Range(-2.f, 1.f)};
}

Vec3 LimbLegController::GetRandomizeTargetPos() const { return targetGhost->Position() + RandomOffset(); }

void LimbLegController::RandomizeTargetPos() { target->Translate(RandomOffset()); }

void LimbLegController::ResetTarget() {
    target->SetParent(targetParent).SetPosition(targetGhost->Position());
    RandomizeTargetPos();
}

void LimbLegController::PlantFoot() {
    // In flight the target has to stay under targetParent and travel with the body.
    if (!isFlying) TransformHolder::Instance()->AddIkTarget(target);
}

bool LimbLegController::CanMoveStart() const {
    const Vec3 lag = targetParent->Position() - target->Position();
    // Positive once the foot has crossed to the other side of its parent. With a radius of 1 and
    // the parent at x 0, a right foot at -0.9 must step, as 0.9 is over 0.8, while one at +0.9 may
    // stay, being within the 1.5 allowed sideways.
    const float inwards = isRight ? lag.x : -lag.x;
    return lag.z > currentRadius || inwards > MaxInwardDrift * currentRadius || std::abs(lag.x) > MaxSideDrift * currentRadius;
}

void LimbLegController::Update() {
    if (!climbing) ChangeWorldY(targetGhost, GroundHeight());
    target->SetLocalScale(0.1f);
    const Vec3 foot = target->Position();
    slimeParticle->Owner().SetPosition({foot.x, GroundHeight() + SlimeHeight, foot.z});
    FitChain();
}

void LimbLegController::FitChain() {
    if (updateLength) ikSolver->RescaleChain(std::max(Distance(target->Position(), Owner().Position()) * 1.2f, 2.f));
}

Routine LimbLegController::StartMoveRoutine() {
    co_await GetWait(0.5f);
    updateLength = true;
    // Later steps land around the ghost, so it takes over the sideways place that the foot has in
    // its run pose.
    ChangeWorldX(targetGhost, target->Position().x);

    Ref<GameObject> leg = target;
    // Goes up three parents at most and stops early at the root. It has to happen before MoveLeg,
    // which hands the target over to TransformHolder.
    for (int level = 0; level < 3 && leg->Parent(); ++level) leg = leg->Parent();
    target->SetName("LegTarget: " + leg->Name());
    MoveLeg();
}

void LimbLegController::MoveLeg() {
    PlantFoot();
    ChangeWorldY(target, GroundHeight());
    // Ends a loop that is still running, so that two never move the same foot.
    StopMoveRoutine();
    moveLegRoutine = StartRoutine(MoveLegRoutine());
}

Routine LimbLegController::MoveLegRoutine() {
    const Ref<LimbVisualController> visual = limbVisualController;
    // A loop that was stopped halfway through a step leaves the leg drawn in.
    if (visual->LegShrinkStage() == ShrinkStage::Shrink) visual->UnShrink();
    for (;;) {
        currentRadius = Random::Range(radiusMin, radiusMax);
        co_await Until([this] { return CanMoveStart(); });
        co_await (IsShrinking() ? While([this] { return IsShrinking(); }) : GetWaitRandom(0.05f, 0.14f));

        // The chain keeps its length while the leg draws in. Fitting resumes once the target has
        // its new place.
        updateLength = false;
        visual->Shrink();
        co_await While([visual] { return visual->ShrinkStage() == ShrinkStage::Shrink; });

        // Puts the target back under targetParent, so it moves along with the body while the leg
        // reaches out. It is planted only after that.
        ResetTarget();
        updateLength = true;
        visual->UnShrink();
        co_await While([visual] { return visual->ShrinkStage() == ShrinkStage::UnShrink; });

        PlantFoot();
        if (visual->CanPlaySlimeParticle()) slimeParticle->Play();
        co_await GetWaitRandom(0.02f, 0.4f);
    }
}

void LimbLegController::OnPortalStart() {
    isFlying = true;
    ikSolver->autoSolve = false;
    target->SetParent(targetParent);
}

void LimbLegController::OnPortalEnd() {
    // Must be cleared before PlantFoot, which does nothing in flight.
    isFlying = false;
    ikSolver->autoSolve = true;
    PlantFoot();
    ChangeWorldY(target, GroundHeight());
    // The foot may have been a whole deck below until now, and the next solve comes before the next update.
    FitChain();
}

void LimbLegController::SetClimbing(bool isClimbing) {
    climbing = isClimbing;
    StopMoveRoutine();
    if (climbing) {
        StartRoutine(ClimbRoutine());
    } else {
        MoveLeg();
    }
}

Routine LimbLegController::ClimbRoutine() {
    const Ref<LimbVisualController> visual = limbVisualController;
    const Ref<Player> player = Player::Instance();
    co_await GetWaitRandom(0, 0.14f);
    if (visual->LegShrinkStage() == ShrinkStage::Shrink) visual->UnShrinkInstant();
    // The climb may be over after this wait, hence the check that follows.
    co_await Until([visual] { return visual->LegShrinkStage() == ShrinkStage::None; });
    if (!player->CurrentSurface()) co_return;

    updateLength = true;
    PlantFoot();
    // A copy, so that its bounds can still be read on later frames if the wall has gone.
    const Surface front = *player->CurrentSurface();
    Tween step = tween::Move(target, front.GetRandomPoint(), Random::Range(0.2f, 0.4f)).SetEase(Ease::InOutSine);
    // Leaves the front 1 below its upper edge: with the edge at 10, once the player is above 9.
    co_await Until([player, front] { return !player->CurrentSurface() || player->Owner().Position().y > front.MaxPoint.y - 1; });

    step.Kill();
    // The wall may be gone by now.
    if (const Surface* wallTop = player->GetTopSurface()) {
        const Surface top = *wallTop;
        step = tween::Move(target, top.GetRandomPoint(), 0.2f).SetEase(Ease::InOutSine);
        co_await Until([player, top] { return player->Owner().Position().z > top.MaxPoint.z + 1; });
        step.Kill();
    }
    // Aims 5 ahead of the usual landing spot, since the body moves on during the tween.
    tween::Move(target, GetRandomizeTargetPos() + vec::Forward * 5, 0.2f).SetEase(Ease::InOutSine);
}
