#pragma once

#include <memory>
#include <vector>

#include "platform/core/System.h"
#include "platform/scene/Routine.h"

class Component;

/// A started routine, with the routines that it is waiting inside.
class RoutineTask {
public:
    explicit RoutineTask(Ref<Component> owner) : owner(owner) {}
    ~RoutineTask() { Unwind(); }

    void Enter(Routine routine);
    void Wait(const Pause& newPause);
    /// Runs to the next wait.
    void Resume();
    void ResumeIfDue(Phase phase);
    void Stop() { stopped = true; }
    bool IsRunning() const { return !stopped && !stack.empty(); }

private:
    bool IsDue(Phase phase);
    void Unwind();
    template <class F> void StopOnException(F&& step);

    Ref<Component> owner;
    std::vector<Routine> stack;
    Pause pause;
    int64_t pausedInFrame = 0;
    double wakeTime = 0;
    bool stopped = false;
};

/// Resumes the routines whose waits are over, in the order in which they were started.
class RoutineRunner : public System<RoutineRunner> {
public:
    /// A task that has yet to be resumed for the first time.
    std::shared_ptr<RoutineTask> Add(Component& owner, Routine routine);
    void Run(Phase phase) override;
    /// Frees the routines that are over. Not to be called from inside one.
    void Sweep();

private:
    std::vector<std::shared_ptr<RoutineTask>> tasks;
};
