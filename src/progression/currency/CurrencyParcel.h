#pragma once

#include <utility>

#include "progression/currency/CurrencyType.h"

/// A part of what the player is owed, in the hands of whatever carries it. It can be moved and split but not copied,
/// so it is credited at most once. One that is never delivered is credited when the game next starts.
class CurrencyParcel {
public:
    CurrencyParcel() = default;
    CurrencyParcel(CurrencyParcel&& other) noexcept : type(other.type), amount(std::exchange(other.amount, 0)) {}
    /// Delivers what this one still held.
    CurrencyParcel& operator=(CurrencyParcel&& other);

    explicit operator bool() const { return amount != 0; }
    double Amount() const { return amount; }
    CurrencyType Type() const { return type; }

    /// Takes out `share`, or all that is left if that is less.
    CurrencyParcel Split(double share);
    /// Credits all that it holds, and leaves it empty.
    void Deliver();

private:
    friend class CurrencyManager;
    CurrencyParcel(CurrencyType type, double amount) : type(type), amount(amount) {}

    CurrencyType type = CurrencyType::Money;
    double amount = 0;
};
