#pragma once

#include <deque>
#include <stdexcept>
#include <utility>

#include "platform/core/Event.h"

namespace Tarvo::StateMachine {

/// One state of a `TarvoStateMachine`. Any of its three actions may be left out.
class TarvoState {
public:
    /// The kind of tick that it belongs to in `RunMixedMachine`.
    bool isRunOnFixedUpdate = false;
    int StateNo = 0;

    template <class States> static TarvoState CreateState(States state) {
        TarvoState created;
        created.StateNo = int(state);
        return created;
    }
    template <class States> bool IsStateEqual(States state) const { return StateNo == int(state); }

    TarvoState& OnStart(Action action) { return Set(onStartAction, std::move(action)); }
    TarvoState& OnUpdate(Action action) { return Set(onUpdateAction, std::move(action)); }
    TarvoState& OnEnd(Action action) { return Set(onEndAction, std::move(action)); }

    /// Each says whether there was an action to run.
    bool RunStart() const { return Run(onStartAction); }
    bool RunUpdate() const { return Run(onUpdateAction); }
    bool RunEnd() const { return Run(onEndAction); }

private:
    TarvoState& Set(Action& slot, Action action) {
        slot = std::move(action);
        return *this;
    }
    static bool Run(const Action& action) {
        if (action) action();
        return bool(action);
    }

    Action onStartAction;
    Action onUpdateAction;
    Action onEndAction;
};

/// A state machine over the enum `States`, kept as a member of its owner, who creates every state in rising order from 0.
template <class States> class TarvoStateMachine {
public:
    static TarvoStateMachine CreateStateMachine() { return {}; }
    static int ConvertToInt(States state) { return int(state); }

    TarvoState& CreateTarvoState(States state, Action start = {}, Action update = {}, Action end = {}) {
        return AddTarvoState(TarvoState::CreateState(state))
            .OnStart(std::move(start))
            .OnUpdate(std::move(update))
            .OnEnd(std::move(end));
    }

    TarvoState& AddTarvoState(TarvoState state) {
        if (size_t(state.StateNo) > states.size()) throw std::out_of_range("States must be added in order, without gaps");
        return *states.insert(states.begin() + state.StateNo, std::move(state));
    }

    /// Runs the start of the first state. Only the first call counts.
    void Init(States startState) {
        if (std::exchange(isInitDone, true)) return;
        currentState = lastState = startState;
        At(startState).RunStart();
    }

    /// Only records the request: the transition runs in the next tick.
    void ChangeState(States targetState) { currentState = targetState; }
    /// The state last asked for.
    States CurrentState() const { return currentState; }

    /// One tick: the old state's end and the new one's start if a change is due, then the update.
    void RunMachine() {
        if (currentState != lastState) {
            At(lastState).RunEnd();
            lastState = currentState;
            At(lastState).RunStart();
        }
        At(currentState).RunUpdate();
    }

    /// One tick that runs only the states of the given kind.
    void RunMixedMachine(bool isFixed) {
        const bool changing = currentState != lastState;
        if (changing && At(lastState).isRunOnFixedUpdate == isFixed) At(lastState).RunEnd();
        const States state = currentState;
        if (At(state).isRunOnFixedUpdate != isFixed) return;
        if (changing) At(state).RunStart();
        At(state).RunUpdate();
        lastState = state;
    }

private:
    const TarvoState& At(States state) const { return states.at(size_t(state)); }

    std::deque<TarvoState> states;
    States currentState{};
    States lastState{};
    bool isInitDone = false;
};

}  // namespace Tarvo::StateMachine

using Tarvo::StateMachine::TarvoState;
using Tarvo::StateMachine::TarvoStateMachine;
