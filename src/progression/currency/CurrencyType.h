#pragma once

#include <array>
#include <string_view>

enum class CurrencyType { Money, Coin, Diamond, Skipit };

inline constexpr std::array<std::string_view, 4> CurrencyTypeNames{"Money", "Coin", "Diamond", "Skipit"};

constexpr std::string_view ToString(CurrencyType type) { return CurrencyTypeNames.at(size_t(type)); }

/// What carries an amount from its sender to the counter.
enum class CurrencyFlowObjectType {
    UiSprite,  ///< a pooled coin on the canvas
    Object,    ///< the sender's own `CurrencyFlowObject`
    Particle,  ///< the sender's own `CurrencyFlowParticle`
};
