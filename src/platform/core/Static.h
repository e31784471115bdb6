#pragma once

#include <utility>

/// What all `Static` values share: a place in the list of those to reset.
class StaticBase {
public:
    static void ResetAll();

protected:
    StaticBase();
    ~StaticBase();
    StaticBase(const StaticBase&) = delete;

private:
    virtual void Reset() = 0;
};

/// A global or static field that goes back to its first value when the application ends.
/// Static `Event`s and `Ref`s need no such wrapper: they empty themselves as their objects die.
template <class T> class Static final : public StaticBase {
public:
    Static() = default;
    Static(T initial) : initial(initial), value(std::move(initial)) {}

    Static& operator=(T newValue) {
        value = std::move(newValue);
        return *this;
    }
    operator T&() { return value; }
    T& operator*() { return value; }
    T* operator->() { return &value; }

private:
    void Reset() override { value = initial; }

    const T initial{};
    T value{};
};
