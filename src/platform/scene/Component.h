#pragma once

#include <concepts>
#include <vector>

#include "platform/core/Object.h"
#include "platform/scene/Routine.h"

class Collider;
class GameObject;
class Gizmos;
class Inspector;

/// A piece of behaviour on a `GameObject`. Override the callbacks that you need, as private or protected members.
class Component : public Object {
public:
    /// The object that holds this component. Not available in the constructor.
    GameObject& Owner() const { return *owner; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, awake and on an active object: it is between its `OnEnable` and its `OnDisable`.
    bool IsActiveAndEnabled() const { return live; }

    /// Runs the routine at once up to its first wait. It stops when the object is deactivated or this component
    /// destroyed; disabling the component does not stop it. On an inactive object nothing starts, with a warning.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // The same as on `Owner()`; defined in GameObject.h.
    template <class T> Ref<T> GetComponent() const;
    template <class T> Ref<T> GetComponentInParent() const;
    template <class T> Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;

    /// Shows fields and buttons in the developer overlay.
    virtual void Inspect(Inspector&) {}
    /// Draws helper lines in the developer overlay.
    virtual void DrawGizmos(Gizmos&) {}

protected:
    /// As `Object::Renew`, with the component still on its ticks. Nothing changes on one that is being destroyed.
    Renewal Renew();

private:
    friend class GameObject;
    friend class World;

    /// Once, when the object is first active, even if this component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first frame in which it is enabled.
    virtual void Start() {}
    virtual void FixedUpdate() { Skip(Tick::Fixed); }
    virtual void Update() { Skip(Tick::Frame); }
    virtual void LateUpdate() { Skip(Tick::Late); }
    virtual void OnDisable() {}
    /// Only for a component that has woken.
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    /// After `GameObject::ReportMoves`: the world pose is about to differ from its last reading. Only take note; do not read it
    /// here.
    virtual void OnMoved() {}

    /// Whether a kind of component overrides a trigger callback. An override is private or protected as a rule, which makes its
    /// name unusable here: that too tells it apart from the callbacks above.
    template <class T> static constexpr bool HearsTriggers = !requires {
        requires std::same_as<decltype(&T::OnTriggerEnter), decltype(&Component::OnTriggerEnter)> &&
                     std::same_as<decltype(&T::OnTriggerStay), decltype(&Component::OnTriggerStay)> &&
                     std::same_as<decltype(&T::OnTriggerExit), decltype(&Component::OnTriggerExit)>;
    };

    enum class Tick { Fixed, Frame, Late };
    /// A tick that is not overridden takes the component off that tick's list.
    void Skip(Tick tick) { skippedTicks |= 1 << int(tick); }
    /// Brings the callbacks in line with the state of the object and the enabled flag.
    void Refresh();
    void Call(void (Component::*callback)(), const char* name);
    template <class F> void Guard(const char* name, F&& callback);

    GameObject* owner = nullptr;
    std::vector<RoutineHandle> routines;
    bool enabled = true;
    bool awake = false;
    bool live = false;
    bool started = false;
    bool dying = false;
    bool hearsTriggers = false;
    uint8_t skippedTicks = 0;
    uint8_t listedTicks = 0;
};
