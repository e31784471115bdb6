#pragma once

#include <memory>

#include "platform/core/Object.h"

/// The steps of a frame, in order. The four `Fixed` ones repeat for each physics step that is due. Drawing is none of them:
/// it comes after `Application::Step` has returned, from the state that the frame left.
enum class Phase {
    Input,
    Start,
    FixedUpdate,
    FixedTweens,
    FixedPhysics,  ///< simulation, then trigger callbacks
    FixedRoutines,
    Pointer,
    Update,
    Tweens,
    Routines,
    Animation,  ///< animation controllers, with humanoid IK
    Chains,     ///< FABRIK solvers and chain animators
    LateUpdate,
    Layout,
    Cameras,
    Effects,       ///< particles, trails and sound
    LateRoutines,  ///< the routines that wait for the end of the frame
    Destruction,   ///< and scene changes
    EndOfFrame,
};

/// A part of the engine of which an application has one. Derive from `System<T>`.
class SystemBase : public Object {
public:
    /// Called for every phase of every frame.
    virtual void Run(Phase) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    /// Called in the place of a frame while the application is paused, when no phase runs, for what is owed to the world
    /// outside it, such as a file that could not be written.
    virtual void WhilePaused(double /*realSeconds*/) {}
    virtual void OnApplicationQuit() {}

protected:
    static void Adopt(std::unique_ptr<SystemBase> system);
};

/// A system is made on first use and lives until the application ends, after every scene object has gone.
/// Systems end in reverse order of their making.
template <class T> class System : public SystemBase {
public:
    static T& Get() {
        if (!instance) [[unlikely]] {
            auto system = std::make_unique<T>();
            instance = system.get();
            Adopt(std::move(system));
        }
        return *instance;
    }

    /// The system if anything has used it yet.
    static T* Existing() { return instance; }

    ~System() override { instance = nullptr; }

private:
    static inline T* instance = nullptr;
};
