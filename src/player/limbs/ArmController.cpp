/*
 * Looks ahead of the sensor with a sphere cast and, when something is in sight, strikes through
 * MoveArm. Damage, range and speed are the session's values times the held limb's multipliers, or
 * times 1 for an empty place. The busy flag keeps strikes from overlapping, and climbing suspends
 * them while the arm reaches for holds on the wall instead.
 */
#include "player/limbs/ArmController.h"

#include "framework/settings/SettingsManager.h"
#include "game/flow/GameSettings.h"
#include "game/flow/SessionData.h"
#include "game/humans/Human.h"
#include "game/obstacles/ClimbWall.h"
#include "platform/animation/ChainAnimator.h"
#include "platform/animation/FabrikSolver.h"
#include "platform/core/Random.h"
#include "platform/physics/Physics.h"
#include "player/LimbManager.h"
#include "player/Player.h"
#include "player/limbs/ArmDecoy.h"
#include "player/limbs/LimbVisualController.h"
#include "services/feedback/FeedbackManager.h"

namespace {

/// With more arms than this, each waits a moment of its own before it strikes.
constexpr int MaxArmsInUnison = 4;
/// An arm sees further than it reaches, since the alien runs on while it is under way.
constexpr float SightPerReach = 1.5f;

}  // namespace

float ArmController::CurrentDamage() const {
    return SessionData::CurrentPower() * (limbTypeData ? limbTypeData->BonusAttackDamageMultiplier : 1);
}

float ArmController::MaxMovementDistance() const {
    return SessionData::CurrentRange() * (limbTypeData ? limbTypeData->BonusAttackRangeMultiplier : 1);
}

float ArmController::ArmReachSpeed() const {
    return SessionData::CurrentFireRate() * (limbTypeData ? limbTypeData->BonusAttackRateMultiplier : 1);
}

Ref<GameObject> ArmController::EggPoint() const { return Player::Instance()->EggSpawnPoint(); }

ChainAnimator& ArmController::Chain() const { return *limbVisual->tailAnimator; }

void ArmController::Init() {
    limbVisual->Init(false);
    layerMask = reachMask = {"Gate", "EndRoadBlock", "Human", "Barricade", "DestructibleTruck"};
    // Added to reachMask alone, so a climbing wall ahead does not set off an attack by itself.
    reachMask.bits |= Layer("ClimbWall").Bit();
}

void ArmController::UpdateLegVisual(LimbData data) {
    LimbBase::UpdateLegVisual(data);
    // A new limb starts at full health. Emptying the place leaves the old figures standing.
    if (data) currentHealth = maxHealth = data->Health;
    if (!isArmBusy) return;
    // The pending wait goes before the recall, since its callback would otherwise clear the busy
    // flag and could start a strike with the changed limb.
    TarvoWait::Kill(attackDelay);
    Recall();
}

void ArmController::StartRun(bool isInstant) {
    LimbBase::StartRun(isInstant);
    updateLength = true;
    isRight = target->Position().x > 0;
}

void ArmController::Update() {
    // Gives the chain a fifth more length than the straight line needs, and at least 2: a distance
    // of 3 gives 3.6, a distance of 1 gives 2.
    if (updateLength) ikSolver->RescaleChain(std::max(Distance(Owner().Position(), target->Position()) * 1.2f, 2.f));
}

bool ArmController::SeesTarget() const {
    if (isClimbing || isArmBusy || !IsActive()) return false;
    const Vec3 origin = sensor->Position() + vec::Back * SweepRadius;
    // The cast starts one radius behind the sensor and is one radius longer, so its end lies at
    // 1.5 times the reach: a range of 4 looks 6 ahead.
    return physics::SphereCast(origin, SweepRadius, vec::Forward, MaxMovementDistance() * SightPerReach + SweepRadius, layerMask)
        .has_value();
}

void ArmController::CheckAttack() {
    if (!SeesTarget()) return;
    if (LimbManager::Instance()->ActiveArmCount() <= MaxArmsInUnison) return MoveArm();

    // Busy during the wait too, so that further calls do not queue a second strike. The callback
    // has to clear the flag before it looks again, because SeesTarget is false for a busy arm. It
    // looks again because the target may have gone.
    isArmBusy = true;
    attackDelay = Wait::JustWait(this, Random::Range(0.01f, 0.15f)).OnComplete([this] {
        isArmBusy = false;
        if (SeesTarget()) MoveArm();
    });
}

void ArmController::PlayAttackAnimation() { limbVisual->PlayAttackAnimation(); }

void ArmController::OnBlow(Blow blow) {
    PlayHitEffect(blow == Blow::Hard || blow == Blow::Barricade);
    blow == Blow::Grab ? FeedbackManager::AlienPull() : FeedbackManager::AlienHit();
}

void ArmController::OnPullStart(Ref<Human> human) {
    // An eighth of the pull time: a pull of 0.8 s calls the human after 0.1 s.
    Wait::JustWait(human, SettingsManager::GameSettings().ArmPullDuration * 0.125f).OnComplete([human] {
        human->OnHalfWayOfCaughtComplete();
    });
}

void ArmController::OnRest() { limbVisual->PlayIdleAnimation(); }

ArmHitData ArmController::TakeDamage(float damage) {
    // Health is not held at zero: 10 less a damage of 12 leaves -2, which counts as dead.
    const ArmHitData hit{currentHealth, currentHealth - damage, maxHealth};
    currentHealth = hit.RemainingHealth;
    if (hit.IsDead()) {
        // Needs the level of the limb that is still held, so the caller must empty the place only
        // after this returns.
        ArmDecoy::Instance()->DropArm(Owner(), Level());
    } else {
        limbVisual->PlayHitAnimation();
    }
    return hit;
}

void ArmController::SetClimbing(bool value) {
    isClimbing = value;
    if (isClimbing) StartRoutine(ClimbRoutine());
}

Routine ArmController::ClimbRoutine() {
    const Ref<Player> player = Player::Instance();
    // Lets a strike under way finish. No new one can begin, since isClimbing is already set.
    co_await Until([this] { return !isArmBusy; });
    // An arm that took the whole climb to come back has nothing left to hold on to.
    if (!player->CurrentSurface()) co_return;
    PlayAttackAnimation();
    DetachTip();

    while (const Surface* surface = player->CurrentSurface()) {
        const Vec3 hold = surface->GetRandomArmPoint(player->CharacterPos()->Position(), isRight);
        const Tween reach = tween::Move(armReachRoot, hold, Random::Range(0.2f, 0.4f)).SetEase(Ease::InOutSine);
        // The surface is only compared here, not read. When the player changes to another one the
        // loop picks a new hold, and when there is none it ends.
        co_await Until([player, surface] { return player->CurrentSurface() != surface; });
        reach.Kill();
    }
    OnRest();
    AttachTip();
    // Home before the landing, so that the next reach starts from the body and not from the wall.
    tween::LocalMove(armReachRoot, sensor->LocalPosition(), 0.2f);
}
