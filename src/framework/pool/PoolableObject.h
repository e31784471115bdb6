#pragma once

#include <functional>

#include "platform/scene/GameObject.h"

/// The base of everything that is borrowed from the `ObjectPooler` and given back with `Deactivate`.
class PoolableObject : public Component {
public:
    /// When set, a scene change recalls the object only if it lies in the scene being left.
    bool dontCallbackToPool = false;
    /// Called when the object is next given back, then cleared. Wrap it in `Owned` if its caller may die first.
    std::function<void(PoolableObject&)> OnDeactivate;

    /// True while it is handed out.
    bool IsActive() const { return isActive; }
    void Activate();
    /// Gives it back. Every `Ref` to it that was handed out reads as empty from now on.
    void Deactivate();

protected:
    /// As it is handed out.
    virtual void Init() {}
    /// As it is given back.
    virtual void CleanUp() {}

private:
    bool isActive = false;
};
