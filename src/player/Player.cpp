/*
 * Runs the alien through a level: a state machine decides what each frame does, trigger contacts
 * change the state, and routines play the timed stretches. The intro waits for gameplay and a
 * loaded level, then hands over to the event road or straight to the main run. From there each new
 * road part picks the next state, until a contact on the end road sets one of the finish states.
 * Hits go to the limb manager first and cost power only when no arm takes them.
 */
#include "player/Player.h"

#include "framework/extensions/TarvoVectorExtensions.h"
#include "game/bonus/BonusLevelManager.h"
#include "game/boosters/Booster.h"
#include "game/camera/CameraManager.h"
#include "game/endroad/EndRoadBlock.h"
#include "game/endroad/EndRoadFeature.h"
#include "game/endroad/EndRoadHandler.h"
#include "game/endroad/MoneyPile.h"
#include "game/environment/FogManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/SessionData.h"
#include "game/gates/Gate.h"
#include "game/levels/Level.h"
#include "game/levels/LevelManager.h"
#include "game/obstacles/Obstacle.h"
#include "game/road/RoadManager.h"
#include "game/road/RoadPartHandler.h"
#include "game/ufo/UfoPortal.h"
#include "platform/core/Culture.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/overlay/Gizmos.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Physics.h"
#include "player/LimbManager.h"
#include "player/PlayerHealthBar.h"
#include "player/RangeIndicator.h"
#include "player/body/BodyController.h"
#include "player/mini/MiniPlayerManager.h"
#include "progression/merge/AlienSlotManager.h"
#include "progression/merge/EventAreaButtons.h"
#include "progression/tutorial/TutorialManager.h"
#include "services/effects/PostProcessingManager.h"
#include "services/feedback/FeedbackManager.h"
#include "services/offers/TarvoIap.h"
#include "ui/panels/UiPanelInGame.h"
#include "ui/texts/TextInfo.h"

namespace {

constexpr float RangeRingDelay = 0.5f;
// Shared by the shake, the spin and the speed tweens of both finishes, so that they keep the same
// length.
constexpr float StopSeconds = 0.5f;
constexpr float MaxFinishYaw = 60;

bool IsLevelLoaded() { return LevelManager::Instance()->IsLevelLoaded(); }
void ChangeCamera(CameraType type) { CameraManager::Instance()->ChangeCamera(type); }
void AdvanceQuest(QuestType quest) { BonusLevelManager::Instance()->QuestAdvanced(quest, 1); }

// The part must carry an event road feature. That goes for the first road of a level too, even
// when the event run is skipped.
float LiePointZ(const RoadPartHandler& part) { return part.roadFeature.As<EventRoadFeature>()->alienLiePoint->Position().z; }

}  // namespace

void Player::SetCurrentState(States state) {
    // Dropping later requests keeps a second end-road contact from starting the other finish
    // routine, which would complete the level twice.
    if (HasFinished()) return;
    currentState = state;
    tarvoStateMachine.ChangeState(state);
}

float Player::MaxRange() const { return limbManager->MaxRange(); }

float Player::TotalPower() const { return limbManager->TotalArmPower(); }

void Player::SpawnMiniAlien() { MiniPlayerManager::Instance()->CreateMiniPlayer(miniPlayerPoint); }

void Player::DrawGizmos(Gizmos& gizmos) {
    if (drawGizmos) gizmos.Box({}, {CharacterWidth, 0.2f, 0.2f}, Color::Red.WithAlpha(0.5f), Owner().LocalToWorld());
}

// States

void Player::InitializeStates() {
    // Wraps a member function as an action bound to this player.
    const auto call = [this](void (Player::*method)()) -> Action { return [this, method] { (this->*method)(); }; };
    tarvoStateMachine.CreateTarvoState(States::Intro, call(&Player::IntroStart), call(&Player::IntroLoop),
                                       call(&Player::IntroEnd));
    tarvoStateMachine.CreateTarvoState(States::MainRun, call(&Player::MainRunStart), call(&Player::MainRunLoop));
    // There is no loop action here, because `EventRoadRoutine` moves the alien itself.
    tarvoStateMachine.CreateTarvoState(States::EventRun, call(&Player::EventRunStart));
    tarvoStateMachine.CreateTarvoState(States::EndRun, call(&Player::EndRunStart), call(&Player::MainRunLoop));
    // Both finish states go on calling `MoveForward` while their routines tween the speed
    // multiplier to 0.
    tarvoStateMachine.CreateTarvoState(States::Finish, call(&Player::FinishStart), call(&Player::MoveForward));
    tarvoStateMachine.CreateTarvoState(States::UfoFinish, call(&Player::UfoFinishStart), call(&Player::MoveForward));
    tarvoStateMachine.CreateTarvoState(States::Climb, call(&Player::ClimbStart), {}, call(&Player::ClimbEnd));
    tarvoStateMachine.Init(currentState);
}

void Player::Update() { tarvoStateMachine.RunMachine(); }

void Player::IntroStart() {
    EventAreaButtons::Instance()->Deactivate();
    FogManager::Instance()->InitLevelStartFog();
    limbManager->Init();
    AlienSlotManager::Instance()->Init();
    if (TarvoIap::IsPermaMiniAlienActive()) SpawnMiniAlien();
    if (!TutorialManager::IsSwerveStep()) ChangeCamera(CameraType::EventRoad);
}

void Player::IntroLoop() {
    // Polled every frame until both conditions hold. The rest then runs once, as it leaves the
    // intro.
    if (GameManager::CurrentState() != GameStates::Gameplay || !IsLevelLoaded()) return;

    // These levels skip the merge area, so limbs, body and collider are started here. On the other
    // branch `EventRoadRoutine` does that after the event is finished.
    if (TutorialManager::IsSwerveStep() || GameManager::IsBonusLevel()) {
        AlienSlotManager::Instance()->StartRun(true);
        limbManager->StartRun(true);
        bodyController->StartRun();
        SetCurrentState(States::MainRun);
        playerCollider->SetEnabled(true);
    } else {
        SetCurrentState(States::EventRun);
        TutorialManager::CheckMergeAreaTutorials();
    }
    // Setting the road part after the state change is early enough, since the new state's work
    // begins with the next frame. `EventRoadRoutine` reads it straight away.
    currentRoadPart = LevelManager::Instance()->loadedLevel->RoadManager()->FirstRoad();
    currentRoadPart->OnPlayerEnter();
    ChangeWorldZ(Owner(), LiePointZ(*currentRoadPart));
}

Routine Player::EventRoadRoutine() {
    const float lieZ = LiePointZ(*currentRoadPart);
    FogManager::Instance()->SetFog(55, 80, 0.35f);
    ChangeCamera(CameraType::EventRoad);
    // Coming from the intro, the alien has already been put at the lie point, so the walk matters
    // for event parts met further along the road.
    while (Owner().Position().z < lieZ) {
        MoveForward();
        MoveToCenter(0);
        co_await NextFrame();
    }
    // The last step can overshoot: with the point at 100 and steps of 0.3, 99.9 becomes 100.2 and
    // is set back to 100.
    ChangeWorldZ(Owner(), lieZ);
    co_await While([this] { return limbManager->IsAnimating(); });
    co_await Until(IsLevelLoaded);

    EventAreaButtons::Instance()->Activate();
    co_await Until([] { return SessionData::Instance()->IsEventFinished; });
    // Cleared at once, or the next event road would pass the wait above without its own event
    // being finished.
    SessionData::Instance()->IsEventFinished = false;

    bodyController->StartRun();
    limbManager->StartRun(false);
    AlienSlotManager::Instance()->StartRun(false);
    playerCollider->SetEnabled(true);
    co_await Seconds(0.5f);
    // Ends as soon as another state is set, because `currentState` changes at once.
    while (currentState == States::EventRun) {
        MoveForward();
        MoveToCenter(0);
        co_await NextFrame();
    }
}

void Player::MainRunStart() {
    playerSensor->StartSensor();
    // `std::exchange` clears the flag and returns its old value, so the level is initialised on
    // the first main run only. Later entries just restart the sensor and the quest timer.
    if (std::exchange(isFirstMainRun, false)) {
        FogManager::Instance()->ChangeRunAreaFog();
        ChangeCamera(CameraType::MainRoad);
        UiPanelInGame::OnRunStarted.Raise();
        LevelManager::Instance()->loadedLevel->Initialize();
    }
    bonusLevelTimer = 0;
}

// The end run uses this loop too, so steering and attacks go on there. While the limbs animate,
// the two timers stand still as well.
void Player::MainRunLoop() {
    if (limbManager->IsAnimating()) return;
    MoveForward();
    MoveSideways();
    limbManager->Attack();
    FeedRangeIndicator();
    CountQuestTime();
}

// Waits out the first half second of running, then passes the range on every frame, so that a
// gained or lost arm shows in the ring.
void Player::FeedRangeIndicator() {
    if (mainRunStartTimer < RangeRingDelay) {
        mainRunStartTimer += Time::Delta();
    } else {
        rangeIndicator->SetRange(MaxRange());
    }
}

void Player::CountQuestTime() {
    bonusLevelTimer += Time::Delta();
    if (bonusLevelTimer < 1) return;
    AdvanceQuest(QuestType::FinishLevelInTime);
    // Keeps the remainder: from 0.99 a step of 0.02 reaches 1.01, advances the quest once and goes
    // on from 0.01. After a frame longer than a second, the following frames catch up one advance
    // at a time.
    bonusLevelTimer -= 1;
}

void Player::EndRunStart() {
    FogManager::Instance()->ChangeEndAreaFog();
    ChangeCamera(CameraType::EndRoad);
    BonusLevelManager::Instance()->CheckAllQuests();
}

Routine Player::FinishRoutine() {
    CameraManager::Instance()->Shake(StopSeconds, ShakeStrength);
    MiniPlayerManager::Instance()->OnLevelEnd();
    // The spin is not awaited. It lasts as long as the speed tween below, whose wait covers both.
    tween::Rotate(rotateRoot, vec::Up * Random::Range(-MaxFinishYaw, MaxFinishYaw), StopSeconds, RotateMode::Beyond360)
        .SetEase(Ease::OutSine);
    // Starts from -1, whatever the speed was, so the alien is knocked back from the block before
    // it rests. The UFO finish slows from the current multiplier instead.
    co_await TweenSpeedMultiplier(-1, 0, StopSeconds);
    co_await Seconds(0.5f);
    GameManager::LevelCompleted();
    ChangeCamera(CameraType::Fail);
}

Routine Player::UfoFinishRoutine() {
    co_await TweenSpeedMultiplier(movementSpeedMultiplier, 0, StopSeconds);
    co_await BeamUpRoutine();
}

Routine Player::BeamUpRoutine() {
    const Ref<EndRoadFeature> endRoad = EndRoadHandler::Instance()->EndRoadFeature();
    const Tween lift = LiftOff(endRoad->beamUpPosition->Position().y);
    endRoad->beamUpParticle->Play();
    // The lift is awaited only after the particle has started, so the beam plays during the flight
    // and the level completes at its end.
    co_await lift;
    GameManager::LevelCompleted();
}

// Contacts

void Player::OnTriggerEnter(Collider& other) {
    const Ref<Rigidbody> body = other.AttachedRigidbody();
    // Tags and components are read from the rigidbody's object, not from the collider that was
    // touched, so a collider without a body is ignored.
    if (isAscending || !body) return;

    const GameObject& object = body->Owner();
    if (object.HasTag("MoneyPile")) {
        body->GetComponent<MoneyPile>()->Collect();
    } else if (object.HasTag("EndRoadBlock")) {
        SetCurrentState(States::Finish);
        FeedbackManager::PlayHitObstacle();
        body->GetComponent<EndRoadBlock>()->PlayerHit();
    } else if (object.HasTag("RoadPart")) {
        EnterNextRoadPart();
    } else if (object.HasTag("Booster")) {
        if (const Ref<Booster> booster = body->GetComponent<Booster>()) {
            booster->ActivateBooster();
        } else {
            Log::Error("Attached Rigidbody has no Booster component.");
        }
    } else if (object.HasTag("Obstacle") || object.HasTag("Barricade")) {
        // The tag promises the component: an object tagged as an obstacle or barricade must have
        // an `Obstacle`, as it is dereferenced here.
        HitObstacle(*body->GetComponent<Obstacle>());
    } else if (object.HasTag("UfoPortal")) {
        AscendToTarget(body->GetComponent<UfoPortal>());
    } else if (object.HasTag("EndRoad")) {
        SetCurrentState(States::UfoFinish);
    }
}

void Player::OnTriggerStay(Collider& other) {
    const Ref<Rigidbody> body = other.AttachedRigidbody();
    // A stay contact is reported repeatedly while it lasts, so a gate has to cope with more than
    // one call.
    if (!isAscending && body && body->Owner().HasTag("Gate")) body->GetComponent<Gate>()->OnGateCollected(this);
}

void Player::OnTriggerExit(Collider& other) {
    const Ref<Rigidbody> body = other.AttachedRigidbody();
    // Ascending is not checked here, so a booster entered before a flight is still left during it.
    if (body && body->Owner().HasTag("Booster")) LeaveBooster(body->GetComponent<Booster>());
}

void Player::EnterNextRoadPart() {
    if (HasFinished() || !currentRoadPart) return;
    // The old part is told before the pointer moves on, and the new one after.
    currentRoadPart->OnPlayerExit();
    currentRoadPart = currentRoadPart->nextPart;
    if (currentRoadPart) currentRoadPart->OnPlayerEnter();

    // Behind the last part the pointer is empty, which counts as the end and starts the end run.
    // Any further road contact then returns at the top.
    switch (currentRoadPart ? currentRoadPart->RoadType() : RoadTypes::End) {
        case RoadTypes::End: SetCurrentState(States::EndRun); break;
        case RoadTypes::Event: SetCurrentState(States::EventRun); break;
        case RoadTypes::Main: SetCurrentState(States::MainRun); break;
        // These parts keep the state that the alien is in.
        case RoadTypes::None:
        case RoadTypes::EventJump: break;
    }
}

// Hits

void Player::HitObstacle(Obstacle& obstacle) {
    if (obstacle.IsDisabled()) return;
    const std::optional<ArmHitData> hit = limbManager->HitArm(obstacle.armDamageAmount);
    // No hit means that fewer than two arms were active, so the obstacle costs power instead.
    if (!hit) LosePower(obstacle.damageAmount);
    SlowDown(1, 0.5f);
    if (hit) OnHitArm(*hit);
    obstacle.OnHit();
    AdvanceQuest(QuestType::DodgeObstacles);
}

void Player::HitArmWithBullet(float damage) {
    PostProcessingManager::Instance()->PlayHitEffect();
    AdvanceQuest(QuestType::DodgeBullets);
    if (const std::optional<ArmHitData> hit = limbManager->HitArm(damage)) {
        OnHitArm(*hit);
    } else {
        // Without an arm to spare, a bullet costs 1 power, whatever its damage.
        LosePower(1);
    }
}

void Player::OnHitArm(const ArmHitData& hit) {
    if (hit.IsDead()) {
        SlowDown(0.5f, 0.25f);
        FeedbackManager::ArmDead();
        ShowTextInfo("-1 ARM !", 1.1f, Color::Red);
    } else {
        FeedbackManager::ArmHit();
    }
    // The order matters: the bar takes the health before the hit and then what is left, so it ends
    // on the new value. An arm with 3 health that ends at -2 is shown at 0.
    healthBar->SetHealth(hit.StartHealth, hit.MaxHealth, true);
    healthBar->SetHealth(std::max(hit.RemainingHealth, 0.f), hit.MaxHealth, false);
}

void Player::LosePower(float powerDamage) {
    SessionData::Instance()->SetPowerLevel(SessionData::Instance()->PowerLevel() - powerDamage);
    // The text shows one decimal at most, as in "Power -2.5" or "Power -1", while the power itself
    // drops by the unrounded amount.
    ShowTextInfo("Power -" + FormatNumber(powerDamage, "0.#"), Color::Red);
    FeedbackManager::PlayHitObstacle();
}

void Player::ShowTextInfo(const std::string& text, std::optional<Color> color) {
    TextInfo::InfoAt(textInfoPoint->Position(), text, textInfoPoint, color);
}

Ref<TextInfo> Player::ShowTextInfo(const std::string& text, float textWaitTime, std::optional<Color> color) {
    return TextInfo::InfoAt(textInfoPoint->Position(), text, textInfoPoint, color, 1, textWaitTime);
}
