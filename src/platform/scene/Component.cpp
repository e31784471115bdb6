#include "platform/scene/Component.h"

#include "platform/scene/RoutineRunner.h"
#include "platform/scene/World.h"

void Component::SetEnabled(bool value) {
    enabled = value;
    if (awake) Refresh();
}

void Component::Refresh() {
    auto onActiveObject = [this] { return !dying && owner->IsActiveInHierarchy(); };
    if (!awake && onActiveObject()) {
        awake = true;
        Call(&Component::Awake, "Awake");
    }
    if (live == (enabled && onActiveObject())) return;
    live = !live;
    if (live) {
        World::Get().Enlist(*this);
        Call(&Component::OnEnable, "OnEnable");
    } else {
        Call(&Component::OnDisable, "OnDisable");
    }
}

Renewal Component::Renew() {
    if (dying) return {};
    const Renewal renewal = Object::Renew();
    // Its places on the tick lists and among the pending starts now read as empty, and go as they come up.
    listedTicks = 0;
    if (live) World::Get().Enlist(*this);
    return renewal;
}

void Component::Call(void (Component::*callback)(), const char* name) {
    Guard(name, [&] { (this->*callback)(); });
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (dying || !owner->IsActiveInHierarchy()) {
        Log::Warning("A routine of {} cannot start: {} is inactive", TypeName(typeid(*this)), owner->Path());
        return {};
    }
    std::erase_if(routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    // Listed before it runs, so that it stops even if its first step deactivates the object.
    auto task = RoutineRunner::Get().Add(*this, std::move(routine));
    routines.emplace_back(task);
    task->Resume();
    return RoutineHandle(task);
}

void Component::StopAllRoutines() {
    for (RoutineHandle& routine : routines) routine.Stop();
    routines.clear();
}
