/*
 * Runs each started routine as a stack of coroutines: a routine that awaits another one is covered
 * by it, and only the top of the stack is resumed. Awaiting a `Pause` leaves its details on the
 * task, and in the routine phases the runner asks the tasks in turn whether their wait is over.
 * Stopping or finishing a task only marks it, and `Sweep` later frees its coroutine frames.
 */
#include "platform/scene/RoutineRunner.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/TypeName.h"
#include "platform/scene/GameObject.h"

namespace {
/// Keeps a wait of a whole number of frames from running one frame over through rounding.
constexpr double Slack = 1e-6;
}  // namespace

void Pause::Begin(RoutineTask& task) const { task.Wait(*this); }

void Routine::await_suspend(std::coroutine_handle<promise_type> caller) { caller.promise().task->Enter(std::move(*this)); }

bool RoutineHandle::IsRunning() const {
    auto running = task.lock();
    return running && running->IsRunning();
}

void RoutineHandle::Stop() {
    if (auto running = task.lock()) running->Stop();
}

void RoutineTask::Enter(Routine routine) {
    // Must be set before the first resume, since a wait inside the routine reaches its task
    // through this pointer.
    routine.frame.promise().task = this;
    stack.push_back(std::move(routine));
}

void RoutineTask::Wait(const Pause& newPause) {
    pause = newPause;
    // Bars a second resume in the same frame: after `Seconds(0)` in frame 10, the routine goes on
    // in frame 11 at the earliest.
    pausedInFrame = Time::Frame();
    wakeTime = (pause.kind == Pause::Kind::RealSeconds ? Time::UnscaledNow() : Time::Now()) + pause.seconds - Slack;
}

template <class F> void RoutineTask::StopOnException(F&& step) {
    const Component& component = *owner.Get();
    try {
        step();
    } catch (const AssetError&) {
        stopped = true;
        throw;
    } catch (const std::exception& error) {
        stopped = true;
        Log::Error("Exception in a routine of {} on {}: {}", TypeName(typeid(component)), component.Owner().Path(), error.what());
    }
}

void RoutineTask::Resume() {
    StopOnException([this] {
        // Equal depth after a resume means that the routine paused. A greater depth means that it
        // awaits another, which the next turn starts at once; a finished one is popped and its
        // caller goes on in the same call.
        while (IsRunning()) {
            size_t depth = stack.size();
            // A copy of the handle, because resuming may push onto the stack and move its
            // elements.
            auto frame = stack.back().frame;
            frame.resume();
            if (frame.done()) {
                // Rethrown here and not inside the awaiting routine, so an error in an inner
                // routine ends the whole task.
                if (frame.promise().error) std::rethrow_exception(frame.promise().error);
                stack.pop_back();
            } else if (stack.size() == depth) {
                return;
            }
        }
    });
}

void RoutineTask::ResumeIfDue(Phase phase) {
    if (!owner) Stop();
    if (IsRunning() && IsDue(phase)) Resume();
}

bool RoutineTask::IsDue(Phase phase) {
    using Kind = Pause::Kind;
    if (pause.kind == Kind::PhysicsStep) return phase == Phase::FixedRoutines;
    if (pause.kind == Kind::EndOfFrame) return phase == Phase::LateRoutines;
    if (phase != Phase::Routines || pausedInFrame == Time::Frame()) return false;
    if (pause.kind == Kind::Seconds) return Time::Now() >= wakeTime;
    if (pause.kind == Kind::RealSeconds) return Time::UnscaledNow() >= wakeTime;

    bool due = pause.kind == Kind::Frame;
    if (!due) StopOnException([&] { due = pause.condition(); });
    // The condition may have stopped this very routine.
    return due && IsRunning();
}

// Pops from the top, so that an inner routine's locals go before those of its callers; a vector's
// own destructor promises no such order.
void RoutineTask::Unwind() {
    while (!stack.empty()) stack.pop_back();
}

std::shared_ptr<RoutineTask> RoutineRunner::Add(Component& owner, Routine routine) {
    auto task = tasks.emplace_back(std::make_shared<RoutineTask>(owner));
    task->Enter(std::move(routine));
    return task;
}

void RoutineRunner::Run(Phase phase) {
    if (phase != Phase::FixedRoutines && phase != Phase::Routines && phase != Phase::LateRoutines) return;
    // The count is fixed first, so a routine added during the pass is not visited until the next
    // one. Indices survive the growth of the list.
    for (size_t i = 0, count = tasks.size(); i < count; ++i) tasks[i]->ResumeIfDue(phase);
}

void RoutineRunner::Sweep() {
    // The locals of a routine may start others as they go, so the list is put in order first.
    std::vector<std::shared_ptr<RoutineTask>> over;
    std::erase_if(tasks, [&](const auto& task) { return !task->IsRunning() && over.emplace_back(task); });
}
