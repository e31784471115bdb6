#pragma once

#include "platform/core/Log.h"
#include "platform/core/TypeName.h"
#include "platform/scene/Scene.h"

/// The base of every manager: `T::Instance()` is the one live `T` in the loaded scenes.
/// A manager with an `Awake` of its own calls `MonoSingleton::Awake()` first.
template <class T> class MonoSingleton : public Component {
public:
    /// Searches the scenes, inactive objects included, when no `T` has woken yet. Finding none is an error.
    static Ref<T> Instance() {
        if (!Find()) Log::Error("Cannot find the instance of {}", FullTypeName(typeid(T)));
        return instance;
    }

    /// The same without the error, for callers that can do without: the game scene's managers come and go.
    static Ref<T> Find() {
        if (!instance) instance = FindComponent<T>(true);
        return instance;
    }

protected:
    void Awake() override {
        if (!instance) instance = static_cast<T*>(this);
        if (instance.Get() != this) Log::Error("Duplicate instance of {}", FullTypeName(typeid(T)));
    }

    void OnApplicationQuit() override { instance = nullptr; }

private:
    static inline Ref<T> instance;
};
