#pragma once

#include "framework/TarvoStateMachine.h"
#include "game/humans/HumanType.h"
#include "platform/core/Event.h"
#include "platform/scene/Template.h"

class CollectedPiece;
class HealthBar;
class HumanAnimationController;
class SideMoverController;
enum class QuestType;

/// One catchable enemy: it idles, takes fright and runs, until an arm has worn it down and pulls it in.
class Human : public Component {
public:
    enum class States { Intro, Idle, Startled, Run, GetCaught, Escape };

    HumanType humanType = HumanType::Normal;
    bool isMan = true;
    bool IsBoss = false;
    /// A shooter type without a gun, which flees with the rest of its group.
    bool IsUnarmed = false;
    /// Paid in place of eggs inside a UFO section.
    float moneyAmount = 15;
    int eggSpawnCount = 1;
    float maxRunSpeed = 20;
    float escapeDuration = 15;
    Ref<SideMoverController> sideMoverController;
    /// The middle of the body, about which it turns while it is pulled.
    Ref<GameObject> midRotationRoot;
    Ref<HumanAnimationController> animationController;
    Template<CollectedPiece> collectedPiece;
    Ref<Collider> collider;
    Ref<HealthBar> healthBar;

    /// Both are raised once at most.
    Event<Human&> OnGetCaught;
    Event<> OnHalfWayOfCaught;

    /// The last state requested; it is entered on the next tick.
    States CurrentState() const { return currentState; }
    /// Nothing takes a human out of `GetCaught`.
    void SetCurrentState(States state);
    bool IsCaught() const { return currentState == States::GetCaught; }
    bool IsBarricaded() const { return isBarricaded; }
    bool IsTargeted() const { return isTargeted; }
    bool IsEscapeFinished() const { return isEscapeFinished; }
    int PointIndex() const { return pointIndex; }
    int EggSpawnCount() const { return eggSpawnCount; }
    float RunSpeed() const { return runSpeed; }
    float CurrentHealth() const { return currentHealth; }
    float MaxHealth() const { return maxHealth; }
    /// Where the body stands. It weaves away from this component's own object.
    Vec3 BodyPosition() const;
    QuestType GetQuestType() const;

    // For its group

    void SetSpeed(float speed) { runSpeed = speed; }
    void SetHumanType(HumanType type) { humanType = type; }
    void SetPointIndex(int index) { pointIndex = index; }
    void SetWarningSoundAction(Action action) { warningSoundAction = std::move(action); }
    void PlayWarningSound() const;
    void Startle() { SetCurrentState(States::Startled); }
    /// The fright of one who stands on a truck and has nowhere to run.
    void StartleWithoutRun();
    void SetBarricaded();
    void SitOnDestructibleTruck();
    void OnBarricadeLost();
    void OnDestroyTruck();

    // For the arms

    void OnTargeted() { isTargeted = true; }
    void ResetTargeted() { isTargeted = false; }
    bool CanGrab() const;
    void HitHuman(float damage);
    void GetCaught();
    void OnHalfWayOfCaughtComplete();
    /// The pull is over: the human is swallowed, and eggs come out at `eggPoint`.
    void OnGetCaughtComplete(Ref<GameObject> eggPoint);

private:
    void Start() override;
    void Update() override;

    void StartIntro();
    void UpdateIntro();
    void StartStartled();
    void StartRun();
    void UpdateRun();
    void StartGetCaught();
    void UpdateGetCaught();
    void StartEscape();
    void UpdateEscape();
    void RunAhead(float multiplier);
    Routine StartledRoutine();
    Routine StartleWithoutRunRoutine();
    void ReportCatch();
    void EarnMoney();
    void CreateCollectedPiece(Ref<GameObject> eggPoint);

    TarvoStateMachine<States> tarvoStateMachine;
    States currentState = States::Intro;
    Action warningSoundAction;
    bool isBarricaded = false;
    bool isTargeted = false;
    bool isEscapeFinished = false;
    bool isSwallowed = false;
    int pointIndex = 0;
    float runSpeed = 1;
    float currentHealth = 0;
    float maxHealth = 0;
    float runTimer = 0;
    float escapeTimer = 0;
    Vec3 caughtLastPosition;
};
