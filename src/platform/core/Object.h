#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

/// Thrown when an empty `Ref` is used.
class EmptyRefError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace detail {
/// The current generation of every slot. Slot 0 belongs to no object.
extern uint32_t* slotGenerations;
[[noreturn]] void ThrowEmptyRef(const char* signature);
}  // namespace detail

/// What `Object::Renew` changed, for whoever renewed the object to keep its own references with `Ref::Follow`.
struct Renewal {
    uint32_t slot = 0;
    uint32_t before = 0;
    uint32_t after = 0;
};

/// Anything that a `Ref` can point at, and that can own a subscription or a tween.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Unique within an application, and rising in order of creation.
    int InstanceId() const { return instanceId; }
    /// False from the moment that its destruction takes effect.
    bool IsAlive() const { return detail::slotGenerations[slot] == generation; }

    static void RestartInstanceIds();

protected:
    /// Empties every `Ref` to this object ahead of its destructor.
    void Expire();
    /// Empties every `Ref` taken to this object so far, and whatever it owns dies as with its destruction, while the object
    /// itself lives on: a `Ref` taken from now on works. Nothing changes on an object that is gone.
    Renewal Renew();

private:
    template <class> friend class Ref;

    uint32_t slot;
    uint32_t generation;
    int instanceId;
};

/// A non-owning pointer that reads as empty once its target is destroyed. `T` may be incomplete.
/// It converts to a plain pointer, which is how it is tested and compared.
template <class T> class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* object) : target(object) {
        if (!object) return;
        slot = static_cast<const Object*>(object)->slot;
        generation = static_cast<const Object*>(object)->generation;
    }

    template <class U>
        requires std::derived_from<U, Object> && std::convertible_to<U*, T*>
    Ref(U& object) : Ref(&object) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : target(other.Get()), slot(other.slot), generation(other.generation) {}

    T* Get() const { return target && detail::slotGenerations[slot] == generation ? target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (T* object = Get()) [[likely]]
            return object;
        detail::ThrowEmptyRef(__PRETTY_FUNCTION__);
    }

    /// Keeps this reference to an object that its holder has just renewed.
    void Follow(const Renewal& renewal) {
        if (slot == renewal.slot && generation == renewal.before) generation = renewal.after;
    }

    /// The same target as another type; empty when it is not one.
    template <class U> Ref<U> As() const { return dynamic_cast<U*>(Get()); }

    /// No order may depend on an address: sort by `InstanceId` instead.
    void operator<(const Ref&) const = delete;

private:
    template <class> friend class Ref;

    T* target = nullptr;
    uint32_t slot = 0;
    uint32_t generation = 0;
};
