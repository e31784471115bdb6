/*
 * Drives one human through a state machine, from idling through fright and flight to being caught
 * or getting away. `Update` ticks the machine, whose handlers move the body, while the group and
 * the arms steer it from outside through `SetCurrentState` and the methods built on it. An arm
 * wears the health down with `HitHuman` until `CanGrab` holds, then calls `GetCaught`, and at the
 * end of the pull `OnGetCaughtComplete`, which pays out money or eggs. `currentState` changes at
 * once, ahead of the machine, so checks such as `IsCaught` hold before the handler has run.
 */
#include "game/humans/Human.h"

#include "framework/settings/SettingsManager.h"
#include "framework/wait/Wait.h"
#include "game/bonus/BonusLevelManager.h"
#include "game/bonus/Quests.h"
#include "game/eggs/CollectedPiece.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameSettings.h"
#include "game/flow/HittableSettings.h"
#include "game/flow/SessionData.h"
#include "game/flow/TransformHolder.h"
#include "game/humans/Fleeing.h"
#include "game/humans/HealthBar.h"
#include "game/humans/HumanAnimationController.h"
#include "game/humans/SideMoverController.h"
#include "game/levels/LevelManager.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "player/Player.h"
#include "player/body/BodyController.h"
#include "progression/currency/CurrencyManager.h"
#include "services/feedback/FeedbackManager.h"
#include "services/sound/SoundManager.h"
#include "ui/texts/TarvoFloatingText.h"

namespace {

/// Less health than this counts as none.
constexpr float NoHealth = 0.01f;
constexpr float MaxScreamDelay = 0.35f;
constexpr float EmptyBarSeconds = 0.2f;
constexpr float TurnRoundSeconds = 0.25f;
constexpr float DragTurnRate = 10;
constexpr float EggBurstSeconds = 0.25f;
/// A swallowed human stays, unseen, until its eggs are out.
constexpr float LingerSeconds = 2;
constexpr float MoneyTextHeight = 2;

}  // namespace

void Human::Start() {
    tarvoStateMachine.CreateTarvoState(
        States::Intro, [this] { StartIntro(); }, [this] { UpdateIntro(); });
    tarvoStateMachine.CreateTarvoState(States::Idle);
    tarvoStateMachine.CreateTarvoState(States::Startled, [this] { StartStartled(); });
    tarvoStateMachine.CreateTarvoState(
        States::Run, [this] { StartRun(); }, [this] { UpdateRun(); });
    tarvoStateMachine.CreateTarvoState(
        States::GetCaught, [this] { StartGetCaught(); }, [this] { UpdateGetCaught(); });
    tarvoStateMachine.CreateTarvoState(
        States::Escape, [this] { StartEscape(); }, [this] { UpdateEscape(); });
    // The intro runs even for one that was startled as it was made.
    tarvoStateMachine.Init(States::Intro);
    tarvoStateMachine.ChangeState(currentState);
}

void Human::Update() { tarvoStateMachine.RunMachine(); }

void Human::SetCurrentState(States state) {
    // Late timers and events may still ask for another state after the catch; they are dropped
    // here.
    if (IsCaught()) return;
    currentState = state;
    tarvoStateMachine.ChangeState(state);
}

Vec3 Human::BodyPosition() const { return sideMoverController->sideMovementRoot->Position(); }

QuestType Human::GetQuestType() const {
    switch (humanType) {
        case HumanType::Normal: return QuestType::CatchNormalHuman;
        case HumanType::Fat: return QuestType::CatchFatHuman;
        case HumanType::Shooter1: return QuestType::CatchShooter1Human;
        case HumanType::Shooter2: return QuestType::CatchShooter2Human;
        case HumanType::Boss1:
        case HumanType::Boss2:
        case HumanType::Boss3:
        case HumanType::Boss4: return QuestType::CatchBossHuman;
        default: return QuestType::None;
    }
}

void Human::PlayWarningSound() const {
    if (warningSoundAction) warningSoundAction();
}

void Human::SetBarricaded() {
    isBarricaded = true;
    collider->SetEnabled(false);
}

void Human::SitOnDestructibleTruck() {
    animationController->Sit();
    collider->SetEnabled(false);
}

void Human::OnBarricadeLost() {
    // The collider was off behind the barricade. One caught meanwhile must not become touchable
    // again.
    collider->SetEnabled(!IsCaught());
    SetCurrentState(States::Run);
}

void Human::OnDestroyTruck() { collider->SetEnabled(!IsCaught()); }

void Human::StartIntro() {
    animationController->Init();
    maxHealth = SettingsManager::HittableSettings().GetData(humanType, HittableSettings::CurrentIndex());
    // Without health there is no bar to show, and `currentHealth` stays 0, so `CanGrab` holds from
    // the start.
    if (std::abs(maxHealth) < NoHealth) return healthBar->Hide();
    currentHealth = maxHealth;
    healthBar->Initialize();
}

void Human::UpdateIntro() {
    if (GameManager::CurrentState() == GameStates::Gameplay) SetCurrentState(States::Idle);
}

void Human::StartStartled() {
    // Each human draws its own delay, which spreads the screams of a group that is startled in the
    // same frame.
    Wait::JustWait(this, Random::Range(0.f, MaxScreamDelay))
        .OnComplete(isMan ? FeedbackManager::PlayScreamMan : FeedbackManager::PlayScreamWoman);
    StartRoutine(StartledRoutine());
}

Routine Human::StartledRoutine() {
    animationController->Startle();
    co_await Seconds(SettingsManager::GameSettings().StartleDuration);
    // The human may have been caught or sent elsewhere during the wait, and only one still
    // startled may start running.
    if (currentState == States::Startled) SetCurrentState(States::Run);
}

// Leaves the state machine alone: the human plays its fright without entering `Startled`, so no
// run follows.
void Human::StartleWithoutRun() { StartRoutine(StartleWithoutRunRoutine()); }

Routine Human::StartleWithoutRunRoutine() {
    animationController->Startle();
    co_await Seconds(SettingsManager::GameSettings().StartleDuration);
    // A caught human is turned by the pull, which this rotation would work against.
    if (IsCaught()) co_return;
    tween::Rotate(Owner(), Vec3(0, 180, 0), TurnRoundSeconds).SetEase(Ease::OutSine);
    animationController->Terrify();
}

void Human::RunAhead(float multiplier) {
    // The animator is given the plain speed; the multiplier affects only the distance covered.
    animationController->SetRunSpeed(runSpeed);
    fleeing::Advance(Owner(), *sideMoverController->sideMovementRoot, runSpeed * multiplier);
}

void Human::StartRun() {
    animationController->Run();
    runTimer = 0;
}

void Human::UpdateRun() {
    RunAhead(fleeing::NearAlienMultiplier(Owner()));
    runTimer += Time::Delta();
    // Time spent running, not distance, decides when the escape begins.
    if (runTimer >= SettingsManager::GameSettings().HumanEscapeTime) SetCurrentState(States::Escape);
    sideMoverController->HandleSideMovement();
    sideMoverController->HandleRotationBySidePos();
}

void Human::StartEscape() {
    sideMoverController->EscapeSideMovement();
    animationController->LerpToRegularRun();
    escapeTimer = 0;
}

void Human::UpdateEscape() {
    if (isEscapeFinished) return;
    escapeTimer += Time::Delta();
    RunAhead(1);
    // From a speed of 8, the default top speed of 20 is reached after 3 seconds, at 4 units per
    // second gained each second.
    runSpeed = MoveTowards(runSpeed, maxRunSpeed, fleeing::EscapeAcceleration * Time::Delta());
    sideMoverController->EscapeRotate();
    if (escapeTimer < escapeDuration) return;
    // Set before the shrinking starts, so that later ticks return early and do not start it again.
    isEscapeFinished = true;
    fleeing::ShrinkAndDestroy(Owner());
}

bool Human::CanGrab() const { return currentHealth < NoHealth; }

void Human::HitHuman(float damage) {
    FeedbackManager::AlienHit();
    currentHealth = std::max(0.f, currentHealth - damage);
    // Testing for health first also avoids dividing by a `maxHealth` of 0.
    healthBar->SetFill(currentHealth > 0 ? currentHealth / maxHealth : 0);
    if (currentHealth == 0) Wait::JustWait(this, EmptyBarSeconds).OnComplete([this] { healthBar->Hide(); });
}

void Human::GetCaught() {
    healthBar->Hide();
    FeedbackManager::AlienPull();
    SetCurrentState(States::GetCaught);
    collider->SetEnabled(false);
    // From here on only the arm moves it: a weave would drag it out of the grip, and an escape's end destroy it there.
    sideMoverController->KillAnimations();
    tween::Kill(Owner());
}

void Human::ReportCatch() {
    // Clearing after the raise is what makes a second call harmless. Both the start of the caught
    // state and the end of the pull report, and the group must count each human once.
    OnGetCaught.Raise(*this);
    OnGetCaught.Clear();
}

void Human::StartGetCaught() {
    ReportCatch();
    animationController->GetCaught();
    // The first tick measures its movement from here.
    caughtLastPosition = midRotationRoot->Position();
}

void Human::UpdateGetCaught() {
    const Vec3 position = midRotationRoot->Position();
    const Vec3 direction = Normalized(position - caughtLastPosition);
    // Without movement there is no direction to turn to, so the last rotation stays.
    if (direction == vec::Zero) return;

    // The double cross product is the part of world up that is perpendicular to the pull. It
    // serves as forward and the pull as up, so the head leads: a human dragged level along the
    // road lies with its front to the sky.
    const Quat headFirst = LookRotation(Cross(Cross(direction, vec::Up), direction), direction);
    midRotationRoot->SetRotation(Lerp(midRotationRoot->Rotation(), headFirst, Time::Delta() * DragTurnRate));
    caughtLastPosition = position;
}

void Human::OnHalfWayOfCaughtComplete() {
    OnHalfWayOfCaught.Raise();
    OnHalfWayOfCaught.Clear();
}

void Human::OnGetCaughtComplete(Ref<GameObject> eggPoint) {
    // Only the first call counts, or the quest and the payout would be credited twice.
    if (std::exchange(isSwallowed, true)) return;
    // A pull that is cut short may end before the tick that would have reported it.
    ReportCatch();
    if (const QuestType quest = GetQuestType(); quest != QuestType::None) BonusLevelManager::Instance()->QuestAdvanced(quest, 1);

    Wait::JustWait(this, Player::Instance()->BodyController()->ScaleEffect()).OnComplete([this, eggPoint] {
        // Asked after the wait, so what counts is where the player is when the payout is due.
        if (Player::Instance()->IsInUfoBonus())
            EarnMoney();
        else
            CreateCollectedPiece(eggPoint);
    });

    FeedbackManager::PlayPeopleDie();
    Owner().SetActive(false);
    Destroy(Ref<GameObject>(Owner()), LingerSeconds);
}

void Human::EarnMoney() {
    SoundManager::PlayMoneyCollect();
    // With an amount of 15, a loop bonus of 0.1 and two loops done, this pays 15 * 1.2 = 18.
    const float amount =
        moneyAmount * (1 + SettingsManager::GameSettings().MoneyLoopBonus * float(LevelManager::Instance()->LoopCount()));
    CurrencyManager::CurrencyAdd(amount, CurrencyType::Money);
    SessionData::Instance()->CollectedMoneyInLevel += amount;
    const Vec3 body = BodyPosition();
    TarvoFloatingText::CurrencyTextAt({body.x, MoneyTextHeight, body.z}, amount);
}

void Human::CreateCollectedPiece(Ref<GameObject> eggPoint) {
    const auto dropEgg = [this, eggPoint] {
        // The mini alien, and its egg point with it, may have left meanwhile.
        const Vec3 position = eggPoint ? eggPoint->Position() : BodyPosition();
        Instantiate(collectedPiece, position, NoRotation, TransformHolder::CollectedPieceParent())->Init();
    };
    // A single egg drops at once, several drop one per step of a wait, and a count of 0 or less
    // drops none.
    if (eggSpawnCount == 1)
        dropEgg();
    else if (eggSpawnCount > 1)
        Wait::JustWait(this, EggBurstSeconds, eggSpawnCount).OnStepPlay(dropEgg);
}
