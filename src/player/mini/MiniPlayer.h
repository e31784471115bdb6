#pragma once

#include "framework/TarvoStateMachine.h"
#include "platform/scene/GameObject.h"

class MiniBodyManager;
class MiniLimbManager;

/// Eases its object towards a point, keeping to the ground.
class MiniFollow : public Component {
public:
    void SetFollowTarget(Ref<GameObject> target) { targetTransform = target; }

private:
    void Update() override;

    Ref<GameObject> targetTransform;
};

/// The small companion that runs beside the alien, attacks by itself and picks up money.
class MiniPlayer : public Component {
public:
    enum class States { Intro, MainRun, EventRun, EndRun, Finish };

    /// The middle of the body, on the ground.
    Ref<GameObject> sideMovementRoot;
    Ref<GameObject> carRotateRoot;
    Ref<GameObject> eggSpawnPoint;
    Ref<GameObject> scaleRoot;
    /// Raised while it runs.
    Ref<GameObject> jumpRoot;
    Ref<MiniFollow> miniFollow;
    Ref<MiniLimbManager> legManager;
    Ref<MiniBodyManager> miniBodyManager;

    States CurrentState() const { return tarvoStateMachine.CurrentState(); }
    float MovementSpeed() const;
    /// The size of its steps. A scale above 1.2 counts as 1.
    float CurrentScale() const;

    void Init(Ref<GameObject> target) { miniFollow->SetFollowTarget(target); }
    void OnLevelEnd();

private:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    void IntroStart();
    void IntroLoop();
    void MainRunLoop();

    TarvoStateMachine<States> tarvoStateMachine;
    bool updateJumpRoot = false;
};
