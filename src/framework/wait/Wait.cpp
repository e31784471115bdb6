/*
 * Keeps all countdowns in one service, whose Run ticks them in the Update or FixedUpdate phase and
 * then sweeps out the dead ones. A handle and the service share a record: the handle's methods
 * change its fields, and the next tick reads them. Finishing, being killed and losing the owner
 * all end in IsCanceled, and the sweep removes the record. A sequence is a record too; it ticks
 * the members of its current group, which the service itself passes over because they carry an ID.
 */
#include "framework/wait/Wait.h"

#include <utility>
#include <vector>

#include "platform/core/System.h"
#include "platform/core/Time.h"

namespace Tarvo::WaitSystem {

/// One countdown, or one sequence of them.
struct WaitRecord {
    static constexpr int Forever = -1;

    // The designated initializers below name these fields, and C++ accepts them only in the order
    // of declaration.
    Ref<Object> owner;
    float Duration = 0;
    float DurationLeft = 0;
    Action OnStartAction;
    Action OnPlayAction;
    std::function<void(float)> OnUpdateAction;
    Action OnStepPlayAction;
    Action OnEndAction;
    int StepCount = 0;
    int CurrentStep = 0;
    // Runs still to come after the current one.
    int RepeatsLeft = 0;
    std::optional<int> SingularID;
    bool IsActive = false;
    /// Finished or killed; it goes at the end of the pass.
    bool IsCanceled = false;
    bool IsFixedUpdate = false;

    /// The number of its group, when it belongs to a sequence.
    std::optional<int> ID;

    bool IsSequence = false;
    std::vector<std::shared_ptr<WaitRecord>> sequencedWaits;
    int lastID = 0;
    // The group being run. It starts at 0, so members joined before any Append go first.
    int currentID = 0;

    bool IsAlive() const { return !IsCanceled && owner; }
    bool IsRunning() const { return IsActive && IsAlive(); }

    // Only sets flags, so a callback may cancel while the list is being walked. The early return
    // keeps a second call from visiting the members again.
    void Cancel() {
        if (std::exchange(IsCanceled, true)) return;
        for (const auto& member : sequencedWaits) member->Cancel();
    }
};

namespace {

/// Calls a copy, since a callback may replace itself.
template <class Callback, class... Args> void Call(const WaitRecord& wait, Callback callback, Args... args) {
    // Checked before each call, so a callback that kills its wait silences the others due in the
    // same tick.
    if (callback && wait.IsAlive()) Guarded("a wait's callback", [&] { callback(args...); });
}

class WaitService : public System<WaitService> {
public:
    std::vector<std::shared_ptr<WaitRecord>> ActiveWaits;
    bool IsUseTimeScale = true;

    std::shared_ptr<WaitRecord> Add(WaitRecord wait) {
        return ActiveWaits.emplace_back(std::make_shared<WaitRecord>(std::move(wait)));
    }

    void Run(Phase phase) override {
        if (phase != Phase::Update && phase != Phase::FixedUpdate) return;
        // By index: a wait that a callback makes is ticked in the same pass.
        for (size_t i = 0; i < ActiveWaits.size(); ++i) {
            WaitRecord& wait = *ActiveWaits[i];
            if (!wait.ID && wait.IsFixedUpdate == (phase == Phase::FixedUpdate)) Tick(wait);
        }
        RemoveDeleted();
    }

private:
    void Tick(WaitRecord& wait) {
        if (!wait.IsRunning()) return;
        if (wait.IsSequence)
            SequenceWaitLoop(wait);
        else
            SingleWaitLoop(wait);
    }

    void SingleWaitLoop(WaitRecord& wait) {
        constexpr float StartWindow = 0.001f;
        if (wait.Duration - wait.DurationLeft < StartWindow) Call(wait, wait.OnStartAction);
        wait.DurationLeft -= IsUseTimeScale ? Time::Delta() : Time::UnscaledDelta();
        PlayDueSteps(wait);
        if (wait.DurationLeft > 0) {
            Call(wait, wait.OnPlayAction);
            Call(wait, wait.OnUpdateAction, wait.DurationLeft);
            return;
        }

        Call(wait, wait.OnEndAction);
        // Zero left means that this was the last run. Otherwise the next one starts with the full
        // duration; time overrun in this tick is not carried over.
        if (wait.RepeatsLeft == 0) return wait.Cancel();
        if (wait.RepeatsLeft != WaitRecord::Forever) --wait.RepeatsLeft;
        wait.DurationLeft = wait.Duration;
        wait.CurrentStep = 0;
    }

    /// Catches up with every step that is due, so that none is lost to a long frame.
    static void PlayDueSteps(WaitRecord& wait) {
        // Five steps in 1 second lie 0.25 apart, from 0 to 1. With 0.6 seconds gone, steps 0, 1
        // and 2 are due and step 3, at 0.75, waits. The max keeps a lone step from dividing by
        // zero.
        const float interval = wait.Duration / float(std::max(wait.StepCount - 1, 1));
        while (wait.CurrentStep < wait.StepCount && wait.IsAlive()) {
            // Once the time is up, every step left is due, whatever rounding did to its moment.
            if (wait.DurationLeft > 0 && interval * float(wait.CurrentStep) > wait.Duration - wait.DurationLeft) return;
            ++wait.CurrentStep;
            Call(wait, wait.OnStepPlayAction);
        }
    }

    void SequenceWaitLoop(WaitRecord& sequence) {
        // A group is over when none of its members is alive, so a paused member, or one that
        // repeats for ever, holds the sequence there.
        std::erase_if(sequence.sequencedWaits, [](const auto& member) { return !member->IsAlive(); });
        const auto inCurrentGroup = [&](const auto& member) { return member->ID == sequence.currentID; };
        if (std::ranges::none_of(sequence.sequencedWaits, inCurrentGroup)) {
            if (sequence.currentID >= sequence.lastID) return sequence.Cancel();
            ++sequence.currentID;
        }
        // A copy, because a callback may insert members into this sequence and move the vector's
        // storage.
        for (const auto& member : std::vector(sequence.sequencedWaits))
            if (inCurrentGroup(member)) Tick(*member);
    }

    void RemoveDeleted() {
        for (const auto& wait : ActiveWaits)
            if (!wait->owner) wait->Cancel();
        // Resetting the record frees captured handles, which would otherwise keep it alive in a
        // cycle of shared pointers. IsCanceled stays set, so handles held elsewhere read as
        // finished.
        std::erase_if(ActiveWaits, [](const auto& wait) {
            if (!wait->IsCanceled) return false;
            // Its callbacks may hold its own handle.
            *wait = {.IsCanceled = true};
            return true;
        });
    }
};

}  // namespace

// Applies a change at once if the wait is alive and does nothing otherwise, so a chain of calls on
// a dead handle has no effect. The returned handle shares the same record.
template <class F> Wait Wait::Change(F&& change) const {
    if (IsAlive()) change(*record);
    return *this;
}

Wait Wait::JustWait(Ref<Object> owner, float duration) { return CreateWait(owner, duration, {}); }

Wait Wait::JustWait(Ref<Object> owner, float duration, int steps) {
    return JustWait(owner, duration).Change([&](WaitRecord& wait) { wait.StepCount = steps; });
}

Wait Wait::CreateWait(Ref<Object> owner, float duration, std::function<void(float)> onUpdate) {
    return TarvoWait::CreateWait(owner, duration, std::move(onUpdate));
}

Wait Wait::OnComplete(Action action) const {
    return Change([&](WaitRecord& wait) { wait.OnEndAction = std::move(action); });
}

Wait Wait::OnStepPlay(Action action) const {
    return Change([&](WaitRecord& wait) {
        if (wait.StepCount > 0)
            wait.OnStepPlayAction = std::move(action);
        else
            Log::Error("step sayısı belirlenmeli");
    });
}

Wait Wait::OnPlay(Action action) const {
    return Change([&](WaitRecord& wait) { wait.OnPlayAction = std::move(action); });
}

Wait Wait::OnStart(Action action) const {
    return Change([&](WaitRecord& wait) { wait.OnStartAction = std::move(action); });
}

Wait Wait::SetRepeat(int repeatCount) const {
    return Change([&](WaitRecord& wait) {
        // The first run is not counted: 3 becomes 2 left, and anything below -1 becomes 0, a
        // single run.
        wait.RepeatsLeft =
            repeatCount == WaitRecord::Forever || repeatCount == 0 ? WaitRecord::Forever : std::max(repeatCount, 1) - 1;
    });
}

Wait Wait::MakeSingular(int id) const {
    return Change([&](WaitRecord& wait) {
        // A paused wait still holds its id, since it is alive. Leaving out its own record lets a
        // wait claim the same id twice.
        const auto holdsId = [&](const auto& other) { return other != record && other->IsAlive() && other->SingularID == id; };
        if (std::ranges::any_of(WaitService::Get().ActiveWaits, holdsId))
            wait.Cancel();
        else
            wait.SingularID = id;
    });
}

// A member follows the phase of its sequence; its own flag is not read.
Wait Wait::RunOnFixedUpdate() const {
    return Change([](WaitRecord& wait) { wait.IsFixedUpdate = true; });
}

Wait Wait::Play() const {
    return Change([](WaitRecord& wait) { wait.IsActive = true; });
}

Wait Wait::Pause() const {
    return Change([](WaitRecord& wait) { wait.IsActive = false; });
}

Wait Wait::Reset() const {
    return Change([](WaitRecord& wait) { wait.Cancel(); });
}

bool Wait::IsAlive() const { return record && record->IsAlive(); }

float Wait::DurationLeft() const { return IsAlive() ? record->DurationLeft : 0; }

WaitSequence WaitSequence::Run() const {
    Play();
    return *this;
}

WaitSequence WaitSequence::Append(Wait wait) const {
    // Opens the new group first, so that Join puts the wait into it.
    if (IsAlive()) ++record->lastID;
    return Join(wait);
}

WaitSequence WaitSequence::Join(Wait wait) const { return Insert(wait, IsAlive() ? record->lastID : 0); }

WaitSequence WaitSequence::Insert(Wait wait, int id) const {
    // A wait meant for a dead sequence would otherwise run on its own. Killing it also keeps the
    // code below from reaching through an empty record.
    if (!IsAlive()) TarvoWait::Kill(wait);
    if (wait.IsAlive()) {
        // With an ID the service no longer ticks it directly, but it stays in ActiveWaits until
        // the sweep removes it.
        wait.record->ID = id;
        record->sequencedWaits.push_back(wait.record);
    }
    return *this;
}

WaitSequence WaitSequence::Append(float waitTime, Action completeAction) const {
    return Append(MemberWait(waitTime, std::move(completeAction)));
}

WaitSequence WaitSequence::Join(float waitTime, Action completeAction) const {
    return Join(MemberWait(waitTime, std::move(completeAction)));
}

WaitSequence WaitSequence::Insert(float waitTime, int id, Action completeAction) const {
    return Insert(MemberWait(waitTime, std::move(completeAction)), id);
}

Wait WaitSequence::MemberWait(float waitTime, Action completeAction) const {
    return IsAlive() ? JustWait(record->owner, waitTime).OnComplete(std::move(completeAction)) : Wait();
}

Wait TarvoWait::CreateWait(Ref<Object> owner, float duration, std::function<void(float)> onUpdateAction) {
    return Wait(WaitService::Get().Add({.owner = owner,
                                        .Duration = duration,
                                        .DurationLeft = duration,
                                        .OnUpdateAction = std::move(onUpdateAction),
                                        .IsActive = true}));
}

WaitSystem::WaitSequence TarvoWait::WaitSequence(Ref<Object> owner) {
    return WaitSystem::WaitSequence(WaitService::Get().Add({.owner = owner, .IsSequence = true}));
}

void TarvoWait::Kill(const Wait& wait) { wait.Reset(); }

void TarvoWait::KillAll() {
    // The records stay in the list until the next sweep.
    for (const auto& wait : WaitService::Get().ActiveWaits) wait->Cancel();
}

void TarvoWait::UseTimeScale(bool use) { WaitService::Get().IsUseTimeScale = use; }

// Counts paused waits, sequences, their members and killed records not yet swept out.
int TarvoWait::ActiveWaitCount() { return int(WaitService::Get().ActiveWaits.size()); }

}  // namespace Tarvo::WaitSystem
