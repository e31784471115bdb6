#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Object.h"

using Action = std::function<void()>;

/// A list of listeners, each of which dies with its owner. Listeners may come and go while it is being raised:
/// one that is added then waits for the next time, one that is removed is not called.
template <class... Args> class Event {
public:
    void Add(Ref<Object> owner, std::function<void(Args...)> callback) {
        std::erase_if(listeners, [](const auto& listener) { return !listener->owner; });
        listeners.push_back(std::make_shared<Listener>(Listener{owner, std::move(callback)}));
    }

    template <class T, class Base, class... Params> void Add(T* owner, void (Base::*method)(Params...)) {
        Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    /// Removes every listener of this owner.
    void Remove(const Object* owner) {
        for (const auto& listener : listeners)
            if (listener->owner.Get() == owner) listener->owner = nullptr;
    }

    void Clear() {
        for (const auto& listener : listeners) listener->owner = nullptr;
        listeners.clear();
    }

    /// Calls the listeners in the order in which they were added.
    void Raise(Args... args) const {
        for (const auto& listener : std::vector(listeners))
            if (listener->owner) Guarded("an event listener", [&] { listener->callback(args...); });
    }

private:
    struct Listener {
        Ref<Object> owner;
        std::function<void(Args...)> callback;
    };

    std::vector<std::shared_ptr<Listener>> listeners;
};

/// A single callback that dies with its owner, for handing to something that may outlive the caller.
template <class F> auto Owned(Ref<Object> owner, F callback) {
    return [owner, callback = std::move(callback)](auto&&... args) mutable {
        if (owner) callback(std::forward<decltype(args)>(args)...);
    };
}
