/*
 * Runs the dodging lesson as a routine: the camera goes to the shooter, it is made to fire, time
 * slows, and the player gets sideways control back to swerve away from the bullet. Two helper
 * routines run beside it and work through flags: one slows time, the other limits how long the
 * lesson waits for the swerve. Both the normal end and a disable in mid-lesson go through
 * `Dismiss`.
 */
#include "progression/tutorial/TutorialShooter.h"

#include "framework/TimeManager.h"
#include "game/camera/CameraManager.h"
#include "game/flow/SaveData.h"
#include "game/shooters/HumanShooter.h"
#include "game/shooters/HumanShooterBullet.h"
#include "platform/scene/Application.h"
#include "player/Player.h"
#include "progression/tutorial/TutorialUIManager.h"

namespace {

constexpr float SlowTimeScale = 0.1f;
// In real seconds, like every wait of the lesson.
constexpr float SlowDownDelay = 1.15f;
constexpr float SlowDownSeconds = 0.05f;
constexpr float SpeedUpSeconds = 0.5f;
constexpr float TimeLimit = 3.5f;

}  // namespace

void TutorialShooter::TriggerShooter(Ref<HumanShooter> shooter) {
    if (isRunning) return;
    triggeredShooter = shooter;
    StartRoutine(Lesson());
}

void TutorialShooter::ResetFocusShooter() { SaveData::SetIsEnemyTriggered(false); }

Routine TutorialShooter::Lesson() {
    isRunning = true;
    Player::Instance()->StopSideMovement();
    CameraManager::Instance()->SetShooterCameraFollowTarget(triggeredShooter->CamTarget());
    CameraManager::Instance()->ChangeCamera(CameraType::FocusShooter);
    co_await RealSeconds(1);

    TutorialUIManager::ActivateTutorialUI();
    TutorialUIManager::ShowText("Swerve to dodge bullet!!", false);
    co_await RealSeconds(0.25f);

    // A shooter lost during the waits leaves the bullet null, and the loop below then ends at
    // once.
    const Ref<HumanShooterBullet> bullet = triggeredShooter ? triggeredShooter->ForceShoot() : nullptr;
    // Counted from the shot, time starts to slow at 1.15 s and is slow by 1.2 s, just before the
    // hand appears at 1.25 s.
    StartRoutine(SlowDownLater());
    co_await RealSeconds(0.25f);

    CameraManager::Instance()->ChangeCamera(CameraType::MainRoad);
    co_await RealSeconds(1);

    TutorialUIManager::StartHandSwerveMotion();
    Player::Instance()->StartSideMovement();
    StartRoutine(CompleteLater());
    while (!canCompleteTutorial && bullet && bullet->HasPlayerAtMoveDirection()) co_await NextFrame();

    Dismiss();
    TimeManager::ChangeTimeScale(1, SpeedUpSeconds, Ease::InSine);
}

Routine TutorialShooter::SlowDownLater() {
    co_await RealSeconds(SlowDownDelay);
    if (!isRunning) co_return;
    hasSlowedTime = true;
    TimeManager::ChangeTimeScale(SlowTimeScale, SlowDownSeconds, Ease::OutSine);
}

Routine TutorialShooter::CompleteLater() {
    co_await RealSeconds(TimeLimit);
    canCompleteTutorial = true;
}

void TutorialShooter::Dismiss() {
    isRunning = false;
    // The lesson may be cut short before it gave control back, so this is done here too; at
    // teardown the player may already be gone.
    if (Ref<Player> player = Player::Find()) player->StartSideMovement();
    if (!TutorialUIManager::IsReady()) return;
    TutorialUIManager::StopHandSwerveMotion();
    TutorialUIManager::HideText();
}

void TutorialShooter::OnDisable() {
    if (Application::Current().IsQuitting()) return;
    // Stopped first, so that no waiting routine can slow time or show the hand after the cleanup.
    StopAllRoutines();
    if (isRunning) Dismiss();
    // The time scale and the hand outlive the level, and a reload also kills the tween that brings the speed back.
    if (!std::exchange(hasSlowedTime, false)) return;
    tween::Kill(TimeManager::Instance());
    TimeManager::ResumeGame();
}
