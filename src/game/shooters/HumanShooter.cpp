/*
 * Drives an armed human from waiting, through an attack, to giving up. Update runs a state
 * machine: in Intro the human watches for the alien, then takes a random stance, and in each
 * stance HandleShoot aims, counts down and fires. Once the human leaves its calm states,
 * CompleteAttack ends the attack. The error angle and the cooldown carry over between frames:
 * StartIntro draws the first pair, and each shot draws the next.
 */
#include "game/shooters/HumanShooter.h"

#include "framework/extensions/TarvoVectorExtensions.h"
#include "framework/settings/SettingsManager.h"
#include "game/flow/GameSettings.h"
#include "game/flow/SaveData.h"
#include "game/flow/TransformHolder.h"
#include "game/humans/Fleeing.h"
#include "game/humans/Human.h"
#include "game/humans/HumanAnimationController.h"
#include "game/humans/SideMoverController.h"
#include "game/shooters/HumanShooterWarning.h"
#include "game/shooters/HumanShooterWeapon.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "player/Player.h"
#include "progression/tutorial/TutorialShooter.h"

namespace {

/// The stances follow `Stand` in the enum, those that keep to one spot first.
constexpr int StanceCount = 4;
// A draw below this count gives a stance that stays on its spot.
constexpr int StillStanceCount = 2;
/// The chance of taking fright in each frame that the alien is close.
constexpr float StartleChance = 0.9f;
constexpr float AimRate = 10;
constexpr float NeighbourRadius = 7.5f;
constexpr float HelmetSpin = 6.5f;

// Drops the height, so that shots and turns stay flat. The result is shorter than a tilted input.
Vec3 Level(Vec3 direction) { return {direction.x, 0, direction.z}; }

}  // namespace

void HumanShooter::Start() {
    const auto stand = [this] { HandleShoot(); };
    const auto startMoving = [this] { SetCurrentRunSpeed(MinMaxRandom(slowRunSpeedMinMax)); };
    const auto move = [this] {
        // A caught human no longer walks, but HandleShoot must still run, as it notices that the
        // human has given up and ends the attack.
        if (!human->IsCaught()) MoveSlowly();
        HandleShoot();
    };
    tarvoStateMachine.CreateTarvoState(
        States::Intro, [this] { StartIntro(); }, [this] { AlienSensor(); });
    tarvoStateMachine.CreateTarvoState(States::Stand, {}, stand);
    tarvoStateMachine.CreateTarvoState(States::Crouch, {}, stand);
    tarvoStateMachine.CreateTarvoState(States::CrouchMove, startMoving, move);
    tarvoStateMachine.CreateTarvoState(States::StandMove, startMoving, move);
    tarvoStateMachine.CreateTarvoState(States::CompleteAttack, [this] { human->sideMoverController->KillAnimations(); });
    // Comes after the states are made, since it starts the machine in one of them.
    tarvoStateMachine.Init(currentState);
}

void HumanShooter::Update() { tarvoStateMachine.RunMachine(); }

void HumanShooter::SetCurrentState(States state) {
    currentState = state;
    tarvoStateMachine.ChangeState(state);
}

void HumanShooter::StartIntro() {
    human->OnHalfWayOfCaught.Add(this, &HumanShooter::DropHelmet);
    weaponSystem->Init(human->IsBoss);
    shooterWarning->Init();
    SetRandomAngle();
    SetCurrentCooldown();
}

void HumanShooter::AlienSensor() {
    if (HasHumanGivenUp()) return SetCurrentState(States::CompleteAttack);
    // Nobody attacks before the main run, however near the alien is.
    if (Player::Instance()->CurrentState() != Player::States::MainRun || !IsAlienWithin(attackRange)) return;

    // Read before StartLesson sets the saved flag, so the first shooter to be triggered gets the
    // lesson, and its stance is limited below.
    const bool isTutorial = !SaveData::IsEnemyTriggered();
    if (isTutorial) StartLesson();
    human->PlayWarningSound();
    SelectAndChangeAttackState(isTutorial);
}

void HumanShooter::StartLesson() {
    SaveData::SetIsEnemyTriggered(true);
    TransformHolder::Instance()->AddTransform(camTarget);
    camTarget->SetPosition(human->BodyPosition()).SetRotation(NoRotation);
    TutorialShooter::Instance()->TriggerShooter(this);
}

void HumanShooter::SelectAndChangeAttackState(bool isTutorial) {
    // The draw is an offset from Stand, and the animation gets the same number, so the enum and
    // the animations must keep the same order. In the lesson or behind a barricade the human
    // doesn't move about.
    const int stance = Random::Range(0, isTutorial || human->IsBarricaded() ? StillStanceCount : StanceCount);
    shooterWarning->ShowWarning();
    animationController->Attack(stance);
    SetCurrentState(States(int(States::Stand) + stance));
}

void HumanShooter::MoveSlowly() {
    animationController->SetAttackMoveSpeed(runSpeed);
    Owner().Translate(vec::Forward * (runSpeed * Time::Delta() * GetSpeedMultiplier()));
    human->sideMoverController->HandleSideMovement();
}

void HumanShooter::HandleShoot() {
    // Comes before the check below, so that a fright which changes the human's state ends the
    // attack before another shot. Behind a barricade the human takes no fright.
    if (!human->IsBarricaded()) StarleSensor();
    if (HasHumanGivenUp()) return SetCurrentState(States::CompleteAttack);

    // Fires only while the alien has yet to reach the shooter along z. After that the shooter just
    // keeps aiming, and the cooldown runs on below zero.
    if (currentCooldown <= 0 && fleeing::AlienPosition().z < Owner().Position().z) {
        // The shot goes where the root already points, so this new angle counts for the next one,
        // and the root turns towards it during the cooldown.
        SetRandomAngle();
        SetCurrentCooldown();
        Shoot();
    } else {
        currentCooldown -= Time::Delta();
        LookTowardsShootPoint(randomAngle);
    }
}

void HumanShooter::StarleSensor() {
    // The draw is made anew in each frame, so after two frames in range only one human in a
    // hundred is still calm.
    if (IsAlienWithin(SettingsManager::GameSettings().StartleDistance) && Random::Value() < StartleChance) human->Startle();
}

void HumanShooter::Shoot() { weaponSystem->Shoot(Level(rotateRoot->Forward()), bulletRange); }

// Fires straight at the aim point, whatever the cooldown, the error angle or the way the root is
// turned. A caught human fires nothing and gives null.
Ref<HumanShooterBullet> HumanShooter::ForceShoot() {
    if (human->IsCaught()) return nullptr;
    return weaponSystem->Shoot(Level(ToAimPoint()), bulletRange);
}

void HumanShooter::LookTowardsShootPoint(float angle) {
    const Vec3 toTarget = ToAimPoint();
    // The error shrinks as the alien comes near: at half the attack range an angle of 10 degrees
    // counts as 5.
    const Quat target = LookRotation(Level(toTarget)) * Euler(0, InverseLerp(0, attackRange, Length(toTarget)) * angle, 0);
    // Each frame covers a share of the turn that is left, a tenth at 0.01 seconds a frame, so the
    // aim trails a moving alien and slows as it closes in.
    rotateRoot->SetRotation(Lerp(rotateRoot->Rotation(), target, Time::Delta() * AimRate));
}

void HumanShooter::DropHelmet() {
    TransformHolder::Instance()->AddTransform(helmetRb->Owner());
    // Worn, it would only have burdened the physics.
    helmetRb->GetComponent<Collider>()->SetEnabled(true);
    fleeing::Toss(*helmetRb, {-0.25f, 0.25f}, {1.5f, 2.25f}, {2, 3}, HelmetSpin);
}

// Averages the body positions of the shooters around this one, found through the rigidbodies of
// nearby colliders.
Vec3 HumanShooter::GetAverageShootersPos() const {
    Vec3 sum;
    int count = 0;
    for (Ref<Collider> collider : physics::OverlapSphere(human->BodyPosition(), NeighbourRadius)) {
        const Ref<Rigidbody> body = collider->AttachedRigidbody();
        const Ref<HumanShooter> shooter = body ? body->GetComponent<HumanShooter>() : nullptr;
        if (!shooter) continue;
        sum += shooter->human->BodyPosition();
        ++count;
    }
    // The divisor is at least one, so finding nobody doesn't divide by zero.
    return sum / std::max(count, 1);
}

bool HumanShooter::HasHumanGivenUp() const {
    // Any state but these two counts as giving up, so a new calm state would have to be added
    // here.
    return human->CurrentState() != Human::States::Intro && human->CurrentState() != Human::States::Idle;
}

bool HumanShooter::IsAlienWithin(float range) const {
    // Adds the ground that the alien covers during an attack, so a fast one is noticed earlier. A
    // range of 20, a speed of 10 and a duration of 0.5 make 25.
    return Distance(fleeing::AlienPosition(), Owner().Position()) <= range + Player::Instance()->MovementSpeed() * attackDuration;
}

Vec3 HumanShooter::ToAimPoint() const { return Player::Instance()->EnemyAimPoint()->Position() - rotateRoot->Position(); }

float HumanShooter::GetSpeedMultiplier() const { return fleeing::NearAlienMultiplier(Owner()); }

void HumanShooter::SetRandomAngle() {
    randomAngle = MinMaxRandom(shootAngleMinMax);
    // An even draw picks the side, so limits of 5 and 15 give an error of 5 to 15 degrees to the
    // left or to the right.
    if (Random::Range(0, 2) == 0) randomAngle = -randomAngle;
}

void HumanShooter::SetCurrentCooldown() { currentCooldown = MinMaxRandom(fireRateMinMax); }
