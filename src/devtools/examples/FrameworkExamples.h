#pragma once

#include <vector>

#include "framework/TarvoStateMachine.h"
#include "framework/pool/PoolableObject.h"

/// How a component keeps and runs a state machine.
class TarvoStateMachineExample : public Component {
public:
    enum class States { Intro, Jump, Die, Swim };

    States CurrentState() const { return currentState; }
    void SetCurrentState(States state);

    void Inspect(Inspector& inspector) override;

private:
    void Start() override;
    void Update() override { machine.RunMachine(); }

    States currentState = States::Intro;
    TarvoStateMachine<States> machine;
};

/// The kinds of wait that the timer service offers; watch the log. It writes some lines as errors so that they stand out.
class TarvoWaitExample : public Component {
public:
    bool isUpdate = true;
    bool isFixedUpdate = true;

    void TrySequence();
    void StepPlayComplete();
    void StepPlay();
    void Complete();

    void Inspect(Inspector& inspector) override;

private:
    void Update() override;
};

/// Logs its comings and goings.
class TestPoolable : public PoolableObject {
    void Init() override;
    void CleanUp() override;
};

/// K and H take an object of either kind from the pool; L and J give the last one back.
class PoolableTestComponent : public Component {
public:
    std::vector<Ref<TestPoolable>> poolables1;
    std::vector<Ref<TestPoolable>> poolables2;

private:
    void Update() override;
};
