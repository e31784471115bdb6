/*
 * Runs the mini alien as a small state machine and eases its root after a follow target. Start
 * enters Intro, which sets up limbs and body; once the game reaches Gameplay, MainRun takes over
 * and polls the arms' front sensors each frame. Movement speed is borrowed from the main player.
 */
#include "player/mini/MiniPlayer.h"

#include "framework/extensions/TarvoVectorExtensions.h"
#include "game/endroad/MoneyPile.h"
#include "game/flow/GameManager.h"
#include "game/flow/TransformHolder.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "player/Player.h"
#include "player/mini/MiniArmController.h"
#include "player/mini/MiniBodyManager.h"
#include "player/mini/MiniLimbManager.h"

void MiniFollow::Update() {
    if (!targetTransform) return;
    // Each frame closes a share of the remaining gap: at 0.02 seconds a frame, a tenth of the
    // distance and a fifth of the turn.
    Owner().SetPosition(Lerp(Owner().Position(), TarvoVectorExtensions::x0z(targetTransform->Position()), 5 * Time::Delta()));
    Owner().SetRotation(Lerp(Owner().Rotation(), targetTransform->Rotation(), 10 * Time::Delta()));
}

float MiniPlayer::MovementSpeed() const { return Player::Instance()->MovementSpeed(); }

float MiniPlayer::CurrentScale() const {
    const float scale = scaleRoot->LocalScale().x;
    // A scale of 1.1 is returned as it is, while 1.5 gives 1.
    return scale > 1.2f ? 1 : scale;
}

void MiniPlayer::Start() {
    tarvoStateMachine.CreateTarvoState(States::Intro).OnStart([this] { IntroStart(); }).OnUpdate([this] { IntroLoop(); });
    tarvoStateMachine.CreateTarvoState(States::MainRun).OnStart([this] { updateJumpRoot = true; }).OnUpdate([this] {
        MainRunLoop();
    });
    // These states have no handlers, so the sensors are no longer polled in them.
    for (States idle : {States::EventRun, States::EndRun, States::Finish}) tarvoStateMachine.CreateTarvoState(idle);
    tarvoStateMachine.Init(States::Intro);
}

void MiniPlayer::Update() {
    tarvoStateMachine.RunMachine();
    // The height follows the object's scale: at scale 2 it is 0.5. The flag is raised on entering
    // MainRun and stays up in later states.
    if (updateJumpRoot) ChangeLocalY(jumpRoot, 0.25f * Owner().LocalScale().x);
}

void MiniPlayer::IntroStart() {
    legManager->Init(this);
    miniBodyManager->Init();
}

void MiniPlayer::IntroLoop() {
    if (GameManager::CurrentState() == GameStates::Gameplay) tarvoStateMachine.ChangeState(States::MainRun);
}

void MiniPlayer::MainRunLoop() {
    for (Ref<MiniArmController> arm : legManager->armControllers) arm->HandleFrontSensor();
}

void MiniPlayer::OnLevelEnd() {
    legManager->OnGameFinished();
    TransformHolder::Instance()->AddTransform(Owner());
}

void MiniPlayer::OnTriggerEnter(Collider& other) {
    // The tag is looked up on the rigidbody's object, which may differ from the object holding the
    // collider.
    const Ref<Rigidbody> body = other.AttachedRigidbody();
    if (body && body->Owner().HasTag("MoneyPile")) body->GetComponent<MoneyPile>()->Collect();
}
