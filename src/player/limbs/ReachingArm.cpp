/*
 * Runs an arm's reach as routines on the host component. The tip is hung in the world and pushed
 * forward one physics step at a time, sweeping ahead of itself. The first valid target either
 * takes a blow or, if it is a human that can be grabbed, is pulled in; then the tip returns to its
 * rest point. A second routine recalls the arm if all this takes too long. `isArmBusy` holds from
 * the start of the reach until the tip is attached again, and derived classes supply speed, range,
 * damage and effects.
 */
#include "player/limbs/ReachingArm.h"

#include "framework/extensions/TarvoTimeExtensions.h"
#include "framework/extensions/TarvoVectorExtensions.h"
#include "framework/settings/SettingsManager.h"
#include "game/endroad/EndRoadBlock.h"
#include "game/flow/GameSettings.h"
#include "game/flow/TransformHolder.h"
#include "game/gates/Gate.h"
#include "game/gates/GateArmor.h"
#include "game/humans/Human.h"
#include "game/obstacles/Barricade.h"
#include "game/obstacles/Obstacle.h"
#include "game/obstacles/ObstacleRoadBlock.h"
#include "game/vehicles/HumanDestructibleTruck.h"
#include "platform/animation/ChainAnimator.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "player/Player.h"
#include "player/effects/HitEffect.h"

namespace {

constexpr float FailSafeSeconds = 3;
constexpr float MaxFirstMoveDelay = 0.5f;
constexpr float ArrivalDistance = 0.1f;
constexpr float TouchRadius = 0.01f;

/// How far the alien runs in a physics step, which an arm that is out must keep up with.
float RunStep() { return Player::Instance()->MovementSpeed() * Time::FixedDelta; }

/// Says whether the body had the component to take the blow.
template <class T> bool Strike(GameObject& body, void (T::*hit)(float), float damage) {
    T* target = body.GetComponent<T>();
    if (target) (target->*hit)(damage);
    return target;
}

}  // namespace

// Does not look at `isArmBusy`, so the caller must make sure that no reach is under way.
void ReachingArm::MoveArm() {
    armFailSafeRoutine = host.StartRoutine(ArmFailSafeRoutine());
    moveForwardRoutine = host.StartRoutine(MoveArmForwardRoutine());
}

// Stopping the forward routine may cut off a pull before its own `CompleteCatch`, so the catch is
// completed here. The way back takes over the same handle, so a further recall can stop that too.
void ReachingArm::Recall() {
    moveForwardRoutine.Stop();
    armFailSafeRoutine.Stop();
    CompleteCatch();
    if (isArmBusy) moveForwardRoutine = host.StartRoutine(ReturnBackRoutine());
}

void ReachingArm::PlayHitEffect(bool isWall) const {
    HitEffect::HitEffectAt(armReachRoot->Position());
    HitEffect::SplashAt(armReachRoot->Position(), isWall);
}

void ReachingArm::DetachTip() { armReachRoot->SetParent(TransformHolder::IkTargetParent()).SetLocalScale(1); }

void ReachingArm::AttachTip() { armReachRoot->SetParent(RestPoint().Parent()).SetLocalScale(1); }

bool ReachingArm::WantsHuman(const Human& human) const { return !human.IsCaught(); }

Routine ReachingArm::ArmFailSafeRoutine() {
    // The time runs from `MoveArm` until the tip is back at rest, so it also covers the first
    // delay, the pull and the return.
    co_await Seconds(FailSafeSeconds);
    Recall();
}

Routine ReachingArm::MoveArmForwardRoutine() {
    OnReachStart();
    // Set before the first wait, so that the arm already counts as busy during the delay.
    isArmBusy = true;
    // Only an arm's first reach is delayed, by up to half a second, so arms set off together do
    // not move in lockstep.
    if (std::exchange(isFirstMove, false)) co_await GetWaitRandom(0, MaxFirstMoveDelay);

    DetachTip();
    const float reach = MaxMovementDistance();
    for (float distance = 0; distance <= reach;) {
        const float step = ArmReachSpeed() * Time::FixedDelta;
        // `distance` counts only the arm's own travel; the alien's run is added to the move alone.
        // With a reach of 15 and a step of 4, the fourth move is cut to 3 plus the run.
        const float move = std::min(step, reach - distance) + RunStep();
        distance += step;
        // The sweep is as long as the move that would follow, so the tip does not pass over a
        // target between steps.
        if (const Ref<Collider> target = FindTarget(move)) {
            co_await HitTargetRoutine(target);
            break;
        }
        armReachRoot->Translate(vec::Forward * move);
        co_await NextPhysicsStep();
    }
    co_await ReturnBackRoutine();
}

Ref<Collider> ReachingArm::FindTarget(float sweepLength) {
    const Vec3 tip = Tip().Position();
    if (const auto hit = physics::SphereCast(tip, Radius(), vec::Forward, sweepLength, reachMask)) {
        // An unwanted body met by the sweep ends the search for this step; the overlap below is
        // not tried.
        if (!IsValidTarget(*hit->collider)) return nullptr;
        // The tip goes to the point of contact but keeps its own height.
        armReachRoot->SetPosition({hit->point.x, armReachRoot->Position().y, hit->point.z});
        return hit->collider;
    }

    // A cast does not see what it starts in.
    std::array<Ref<Collider>, 100> overlapResults;
    const std::span<Ref<Collider>> touched = physics::OverlapSphere(tip, TouchRadius, overlapResults, layerMask);
    const auto nearest = std::ranges::min_element(touched, {}, [&](const Collider* collider) {
        // Nearest to the host, not to the tip.
        return LengthSquared(collider->Owner().Position() - host.Owner().Position());
    });
    // Only the nearest collider is judged. If it is unwanted, the others are not considered until
    // the next step.
    return nearest != touched.end() && IsValidTarget(**nearest) ? *nearest : nullptr;
}

// `HitTargetRoutine` relies on this check: it uses the rigidbody, and the `Human` of a body so
// tagged, without testing for null.
bool ReachingArm::IsValidTarget(const Collider& collider) const {
    const Ref<Rigidbody> body = collider.AttachedRigidbody();
    if (!body) return false;
    if (!body->Owner().HasTag("Human")) return true;
    const Ref<Human> human = body->GetComponent<Human>();
    return human && WantsHuman(*human);
}

Routine ReachingArm::HitTargetRoutine(Ref<Collider> target) {
    GameObject& body = target->AttachedRigidbody()->Owner();
    if (!body.HasTag("Human")) co_return HitObject(body);

    const Ref<Human> human = body.GetComponent<Human>();
    // A human that cannot be grabbed yet takes the damage, and the arm goes home without it.
    if (!human->CanGrab()) {
        human->HitHuman(CurrentDamage());
        co_return OnBlow(Blow::Soft);
    }
    human->GetCaught();
    OnBlow(Blow::Grab);
    co_await PullHumanRoutine(human);
}

// The first matching tag decides. A blow is reported only if the body has the matching component,
// but the reach ends either way. A climb wall stops the arm with no damage and no warning.
void ReachingArm::HitObject(GameObject& body) {
    const float damage = CurrentDamage();
    if (body.HasTag("Gate")) {
        if (Strike(body, &Gate::OnGateShot, damage)) OnBlow(Blow::Hard);
    } else if (body.HasTag("EndRoadBlock")) {
        if (Strike(body, &EndRoadBlock::Hit, damage)) OnBlow(Blow::Soft);
    } else if (body.HasTag("Obstacle")) {
        if (Strike(body, &Obstacle::OnProjectileHit, damage))
            OnBlow(body.GetComponent<ObstacleRoadBlock>() ? Blow::Soft : Blow::Hard);
    } else if (body.HasTag("GateArmor")) {
        if (Strike(body, &GateArmor::GetHit, damage)) OnBlow(Blow::Hard);
    } else if (body.HasTag("Barricade")) {
        if (Strike(body, &Barricade::OnHit, damage)) OnBlow(Blow::Barricade);
    } else if (body.HasTag("DestructibleTruck")) {
        if (Strike(body, &HumanDestructibleTruck::OnHit, damage)) OnBlow(Blow::Hard);
    } else if (!body.HasTag("ClimbWall")) {
        Log::Warning("Unknown target: {}", body.Name());
    }
}

Routine ReachingArm::PullHumanRoutine(Ref<Human> human) {
    const GameSettings& settings = SettingsManager::GameSettings();
    const float duration = settings.ArmPullDuration;
    // Recorded before the pull begins, so that a recall at any later point can complete the catch.
    heldHuman = human;
    armReachRoot->SetRotation(NoRotation);
    human->Owner().SetParent(pullVerticalMovementRoot);
    Chain().coilAround = human->midRotationRoot;
    OnPullStart(human);

    // Two loops of half the duration make the hop last as long as the pull: with 0.6 seconds, 0.3
    // up and 0.3 down.
    hopTween = tween::LocalMoveY(pullVerticalMovementRoot, MinMaxRandom(settings.HumanPullYMovementMinMax), duration / 2)
                   .SetEase(Ease::OutSine)
                   .SetLoops(2, Loop::Yoyo)
                   .SetOnPhysicsStep();
    const Vec3 start = armReachRoot->Position();
    // The start is fixed but the end is read on each step, so the human arrives at the pull target
    // even if that has moved.
    pullTween = tween::Value(host, 0, 1, duration,
                             [this, start](float t) { armReachRoot->SetPosition(Lerp(start, pullTargetRoot->Position(), t)); })
                    .SetEase(Ease::Linear)
                    .SetOnPhysicsStep();
    co_await pullTween;
    CompleteCatch();
}

// May be called at any time: the exchange makes sure that a held human is completed once, and
// without one only the tweens are killed. They go first, as the hop would otherwise keep moving
// the root that is reset below.
void ReachingArm::CompleteCatch() {
    hopTween.Kill();
    pullTween.Kill();
    const Ref<Human> human = std::exchange(heldHuman, nullptr);
    if (!human) return;
    Chain().coilAround = nullptr;
    pullVerticalMovementRoot->SetLocalPosition(vec::Zero);
    human->OnGetCaughtComplete(EggPoint());
}

Routine ReachingArm::ReturnBackRoutine() {
    const float pace = Random::Range(0.9f, 1.1f);
    for (;;) {
        // The detached tip does not move with the body, so the run is added first. The gap then
        // closes at the arm's own pace: 2 away at 0.4 a step takes five steps.
        const Vec3 carried = armReachRoot->Position() + vec::Forward * RunStep();
        armReachRoot->SetPosition(MoveTowards(carried, RestPoint().Position(), ArmReachSpeed() * Time::FixedDelta * pace));
        // Judged before the wait: the alien moves by frames, and is further on than the tolerance after any of them.
        if (Distance(armReachRoot->Position(), RestPoint().Position()) <= ArrivalDistance) break;
        co_await NextPhysicsStep();
    }
    AttachTip();
    isArmBusy = false;
    OnRest();
    // Left running, it would recall a later reach that began within its three seconds.
    armFailSafeRoutine.Stop();
}
