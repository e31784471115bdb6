#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

class RoutineTask;

/// What a routine waits for. A plain value: make one with the functions below and `co_await` it.
struct Pause {
    enum class Kind { Frame, PhysicsStep, EndOfFrame, Seconds, RealSeconds, Condition };

    Kind kind = Kind::Frame;
    float seconds = 0;
    std::function<bool()> condition = {};

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    template <class Promise> void await_suspend(std::coroutine_handle<Promise> routine) const { Begin(*routine.promise().task); }
    void await_resume() const {}

    void Begin(RoutineTask& task) const;
};

inline Pause NextFrame() { return {Pause::Kind::Frame}; }
inline Pause NextPhysicsStep() { return {Pause::Kind::PhysicsStep}; }
/// Until the end of this frame's work: after its cameras, particles and sound, and before its destruction. The frame is
/// drawn later still.
inline Pause EndOfFrame() { return {Pause::Kind::EndOfFrame}; }
/// Scaled seconds, and at least until the next frame.
inline Pause Seconds(float seconds) { return {Pause::Kind::Seconds, seconds}; }
inline Pause RealSeconds(float seconds) { return {Pause::Kind::RealSeconds, seconds}; }
/// Goes on at once if the condition holds; otherwise it is tried once a frame.
inline Pause Until(std::function<bool()> condition) { return {Pause::Kind::Condition, 0, std::move(condition)}; }
inline Pause While(std::function<bool()> condition) {
    return Until([condition = std::move(condition)] { return !condition(); });
}

/// A coroutine that a component runs over many frames: hand it to `StartRoutine`, or `co_await` it from another.
/// It takes its parameters by value and is never a capturing lambda, since it outlives the call that made it.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineTask* task = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<promise_type> caller);
    void await_resume() const {}

private:
    friend class RoutineTask;
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

/// Refers to a started routine. Safe to use when it is empty or the routine is over; `co_await` waits for its end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task(std::move(task)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop();

    Pause operator co_await() const {
        return While([handle = *this] { return handle.IsRunning(); });
    }

private:
    std::weak_ptr<RoutineTask> task;
};
