/*
 * Drives a vehicle through a state machine: it waits in Intro, pulls away in Move, speeds off in
 * Escape and coasts to a stop in Fail. Each state has a start step that sets timers or tweens, and
 * all but Intro have an update step that moves the vehicle. Move and Fail share Drive and its
 * eased speed, while Escape raises moveSpeed directly.
 */
#include "game/vehicles/HumanVehicle.h"

#include "framework/settings/SettingsManager.h"
#include "game/flow/GameSettings.h"
#include "game/humans/Fleeing.h"
#include "game/humans/HumanGroup.h"
#include "game/humans/SideMoverController.h"
#include "game/vehicles/HumanTruckTire.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "services/feedback/FeedbackManager.h"

namespace {

constexpr Vec2 PullAwaySeconds{0.25f, 0.5f};
constexpr float BounceHeight = 0.1f;
constexpr float BounceSeconds = 0.2f;
constexpr float CoastSeconds = 5;
/// How far from the middle of the road a breakdown ends.
constexpr Vec2 RoadsideX{3.5f, 4.5f};

}  // namespace

void HumanVehicle::Start() {
    tarvoStateMachine.CreateTarvoState(States::Intro, [this] { StartIntro(); });
    tarvoStateMachine.CreateTarvoState(
        States::Move, [this] { StartDriving(); }, [this] { UpdateDriving(); });
    tarvoStateMachine.CreateTarvoState(
        States::Escape, [this] { StartEscape(); }, [this] { UpdateEscape(); });
    tarvoStateMachine.CreateTarvoState(
        States::Fail, [this] { StartFail(); }, [this] { UpdateFail(); });
    tarvoStateMachine.Init(States::Intro);
    tarvoStateMachine.ChangeState(currentState);
}

void HumanVehicle::Update() { tarvoStateMachine.RunMachine(); }

void HumanVehicle::SetCurrentState(States state) {
    // Fail is final, so a late timer or call cannot set a broken-down vehicle going again.
    if (currentState == States::Fail) return;
    currentState = state;
    tarvoStateMachine.ChangeState(state);
}

void HumanVehicle::SetHumans(std::vector<HumanType> types) { humanGroup->SetHumans(std::move(types)); }

void HumanVehicle::StartMove() { StartRoutine(StartMoveRoutine()); }

Routine HumanVehicle::StartMoveRoutine() {
    co_await Seconds(SettingsManager::GameSettings().StartleDuration);
    // The state may have changed during the wait; a vehicle that failed or escaped meanwhile must
    // not be sent back to Move.
    if (currentState == States::Intro) SetCurrentState(States::Move);
}

void HumanVehicle::StartIntro() {
    // The tires note their height here, before the bounce of StartDriving begins.
    for (Ref<HumanTruckTire> tire : tires) tire->Init();
}

void HumanVehicle::StartDriving() {
    FeedbackManager::PlayCar();
    moveTimer = 0;
    EaseSpeedTo(moveSpeed, Random::Range(PullAwaySeconds.x, PullAwaySeconds.y), Ease::InOutSine);
    // One bounce up and down takes 0.4 seconds. It goes on through Escape and ends in StartFail.
    vibrationTween =
        tween::LocalMoveY(vibrationRoot, BounceHeight, BounceSeconds).SetEase(Ease::Linear).SetLoops(Tween::Forever, Loop::Yoyo);
}

void HumanVehicle::UpdateDriving() {
    Drive();
    moveTimer += Time::Delta();
    if (moveTimer >= SettingsManager::GameSettings().HumanEscapeTime) SetCurrentState(States::Escape);
    sideMoverController->HandleSideMovement();
    sideMoverController->HandleRotationBySidePos();
}

void HumanVehicle::StartEscape() {
    sideMoverController->EscapeSideMovement();
    escapeTimer = 0;
}

void HumanVehicle::UpdateEscape() {
    escapeTimer += Time::Delta();
    fleeing::Advance(Owner(), *sideMoverController->sideMovementRoot, moveSpeed);
    moveSpeed = MoveTowards(moveSpeed, maxRunSpeed, fleeing::EscapeAcceleration * Time::Delta());
    sideMoverController->EscapeRotate();
    // The update keeps running after the time is up, so the flag is set in the same test and the
    // vehicle is destroyed once.
    if (escapeTimer >= escapeDuration && !std::exchange(isVanishing, true)) fleeing::ShrinkAndDestroy(Owner());
}

void HumanVehicle::StartFail() {
    FeedbackManager::StopCar();
    vibrationTween.Kill();
    sideMoverController->FailSideMovement(CoastSeconds, Random::Range(RoadsideX.x, RoadsideX.y));
    // The sideways drift gets the same 5 seconds as the braking.
    EaseSpeedTo(0, CoastSeconds, Ease::OutSine);
}

void HumanVehicle::UpdateFail() {
    Drive();
    sideMoverController->EscapeRotate();
}

void HumanVehicle::Drive() {
    // The distance is taken from the rear of the vehicle. The multiplier scales this frame's
    // advance only and leaves currentMoveSpeed as it was.
    const float multiplier = fleeing::NearAlienMultiplier(Distance(backPart->Position(), fleeing::AlienPosition()));
    fleeing::Advance(Owner(), *sideMoverController->sideMovementRoot, currentMoveSpeed * multiplier);
}

void HumanVehicle::EaseSpeedTo(float speed, float duration, Ease ease) {
    // A driver caught while the vehicle is still pulling away would otherwise leave two tweens
    // writing one speed. The new one starts from the speed reached, so a vehicle at 3 slows from
    // 3.
    speedTween.Kill();
    speedTween =
        tween::Value(this, currentMoveSpeed, speed, duration, [this](float value) { currentMoveSpeed = value; }).SetEase(ease);
}
