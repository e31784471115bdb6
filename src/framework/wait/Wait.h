#pragma once

#include <functional>
#include <memory>

#include "platform/core/Event.h"

namespace Tarvo::WaitSystem {

struct WaitRecord;

/// A handle to a countdown on the timer service: `Wait::JustWait(this, 0.5f).OnComplete([this] { ... })`.
/// The countdown dies with its owner and at every level reload. An empty or finished handle is safe to use.
class Wait {
public:
    Wait() = default;

    static Wait JustWait(Ref<Object> owner, float duration);
    /// With steps spread evenly from its start to its end; a lone step falls at the start. All fire before the end.
    static Wait JustWait(Ref<Object> owner, float duration, int steps);
    /// `onUpdate` gets the seconds left, on every tick that leaves some.
    static Wait CreateWait(Ref<Object> owner, float duration, std::function<void(float)> onUpdate);

    /// At the end of each run.
    Wait OnComplete(Action action) const;
    Wait OnStepPlay(Action action) const;
    /// On every tick that leaves time.
    Wait OnPlay(Action action) const;
    Wait OnStart(Action action) const;
    /// The number of runs in all; -1 and 0 mean for ever.
    Wait SetRepeat(int repeatCount) const;
    /// Cancels this wait if a running one holds the id; otherwise this one holds it until it is over.
    Wait MakeSingular(int id) const;
    Wait RunOnFixedUpdate() const;
    Wait Play() const;
    Wait Pause() const;
    /// Ends it without a further callback.
    Wait Reset() const;

    /// True until it finishes or is killed.
    bool IsAlive() const;
    float DurationLeft() const;

protected:
    friend class TarvoWait;
    friend class WaitSequence;

    explicit Wait(std::shared_ptr<WaitRecord> record) : record(std::move(record)) {}
    template <class F> Wait Change(F&& change) const;

    std::shared_ptr<WaitRecord> record;
};

/// Groups of waits that run one after another. Make one with `TarvoWait::WaitSequence`; it is idle until `Run`.
class WaitSequence : public Wait {
public:
    WaitSequence() = default;

    WaitSequence Run() const;
    /// As a new group after all the others.
    WaitSequence Append(Wait wait) const;
    WaitSequence Append(float waitTime, Action completeAction) const;
    /// Alongside the last group.
    WaitSequence Join(Wait wait) const;
    WaitSequence Join(float waitTime, Action completeAction) const;
    /// Into the group of that number; the first appended group is number 1.
    WaitSequence Insert(Wait wait, int id) const;
    WaitSequence Insert(float waitTime, int id, Action completeAction) const;

private:
    friend class TarvoWait;
    using Wait::Wait;

    Wait MemberWait(float waitTime, Action completeAction) const;
};

/// The timer service, which lives as long as the application.
class TarvoWait {
public:
    static Wait CreateWait(Ref<Object> owner, float duration, std::function<void(float)> onUpdateAction);
    static WaitSystem::WaitSequence WaitSequence(Ref<Object> owner);

    /// Its end callback never runs. A sequence takes all its members with it.
    static void Kill(const Wait& wait);
    static void KillAll();
    /// Whether waits count scaled time, as they do at first.
    static void UseTimeScale(bool use);
    static int ActiveWaitCount();
};

}  // namespace Tarvo::WaitSystem

using Tarvo::WaitSystem::TarvoWait;
using Tarvo::WaitSystem::Wait;
using Tarvo::WaitSystem::WaitSequence;
