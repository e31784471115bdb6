/*
 * Small components for trying out the state machine, the waits and the object pool by hand. The
 * first two are driven from the inspector, the pool test from the keyboard, and most results are
 * seen only as log lines. Say and Shout make the logging callbacks that the waits run.
 */
#include "devtools/examples/FrameworkExamples.h"

#include "framework/pool/ObjectPooler.h"
#include "framework/wait/Wait.h"
#include "platform/device/Input.h"
#include "platform/overlay/Inspector.h"
#include "platform/tween/Tween.h"

namespace {

// The action keeps only the pointer, so the text must outlive it, as string literals do.
Action Say(const char* text) {
    return [text] { Log::Info(text); };
}

Action Shout(const char* text) {
    return [text] { Log::Error(text); };
}

// Works as a stack: the object taken last is given back first. If both keys go down in one frame,
// the new object is returned at once.
void TakeOrReturn(std::vector<Ref<TestPoolable>>& taken, const char* poolKey, Key take, Key giveBack) {
    if (Input::KeyDown(take)) taken.push_back(ObjectPooler::GetPooledObject<TestPoolable>(poolKey));
    if (Input::KeyDown(giveBack) && !taken.empty()) {
        // Empty when a scene change has recalled it.
        if (taken.back()) taken.back()->Deactivate();
        // Dropped in either case, since a recalled entry has nothing left to give back.
        taken.pop_back();
    }
}

}  // namespace

void TarvoStateMachineExample::Start() {
    // The machine has to exist before the states are created in it.
    machine = TarvoStateMachine<States>::CreateStateMachine();
    for (States state : {States::Intro, States::Jump, States::Die, States::Swim}) machine.CreateTarvoState(state);
}

void TarvoStateMachineExample::SetCurrentState(States state) {
    currentState = state;
    machine.ChangeState(state);
}

void TarvoStateMachineExample::Inspect(Inspector& inspector) {
    // The inspector edits a copy, so that a new choice reaches the machine through SetCurrentState
    // and not just the field.
    if (States state = currentState; inspector.Enum("CurrentState", state, {"Intro", "Jump", "Die", "Swim"}))
        SetCurrentState(state);
}

void TarvoWaitExample::TrySequence() {
    TarvoWait::WaitSequence(this)
        .Append(2, Shout("2 saniye bekledim"))
        .Append(3, Shout("3 saniye daha bekledim"))
        .Join(6, Shout("6 saniye birlikte bekledim"))
        .Append(3, Shout("3 saniyeBekledim bitti"))
        .Run();
}

void TarvoWaitExample::StepPlayComplete() {
    Wait::JustWait(this, 3, 4)
        .OnStepPlay(Say("Tarvo Wait Step Play"))
        .OnComplete(Shout("3 saniye bekledim :update"))
        .SetRepeat(2);
    // Not part of the chain above, so the move does not wait for it.
    tween::Move(Owner(), {0, 0, -1}, 1);
}

void TarvoWaitExample::StepPlay() { Wait::JustWait(this, 3, 4).OnStepPlay(Say("Just StepPlay")); }

void TarvoWaitExample::Complete() { Wait::JustWait(this, 3, 4).OnComplete(Say("3 saniye bekledim :update")); }

void TarvoWaitExample::Update() {
    // Asks for a wait again in every frame while the box is ticked, with the same 7 for
    // MakeSingular each time.
    if (isUpdate)
        Wait::JustWait(this, 3, 4).OnStepPlay(Say("stepliyorum")).OnComplete(Shout("3 saniye bekledim")).MakeSingular(7);
}

void TarvoWaitExample::Inspect(Inspector& inspector) {
    inspector.Field("isUpdate", isUpdate);
    if (inspector.Button("TrySequence")) TrySequence();
    if (inspector.Button("StepPlayComplete")) StepPlayComplete();
    if (inspector.Button("StepPlay")) StepPlay();
    if (inspector.Button("Complete")) Complete();
}

void TestPoolable::Init() { Log::Info("Poolable object Init!"); }

void TestPoolable::CleanUp() { Log::Info("Poolable object Clean!"); }

void PoolableTestComponent::Update() {
    // Each pool has its own list and its own pair of keys, so the two can be tried independently.
    TakeOrReturn(poolables1, "TestPoolable1", Key('K'), Key('L'));
    TakeOrReturn(poolables2, "TestPoolable2", Key('H'), Key('J'));
}
