#pragma once

#include <array>

#include "platform/core/Color.h"

/// The colours that the whole game shares. Green and blue things help, red things hurt, money is gold.
namespace palette {

/// Outlines, and text on cards.
inline constexpr Color Ink = Color::Hex(0x23203A);
inline constexpr Color Card = Color::Hex(0xFFF7E8);
inline constexpr Color Go = Color::Hex(0x5BD13F);
/// Ads and skip-its.
inline constexpr Color Ad = Color::Hex(0x38A1F3);
inline constexpr Color Money = Color::Hex(0xFFC629);
inline constexpr Color Warning = Color::Hex(0xFF5A5F);
inline constexpr Color Offer = Color::Hex(0x8E5CF7);

inline constexpr std::array<Color, 9> LimbLevels = {
    Color::Hex(0x7BD84A), Color::Hex(0x2FD0B5), Color::Hex(0x38A1F3), Color::Hex(0x7A5CF5), Color::Hex(0xE255D9),
    Color::Hex(0xFF5A5F), Color::Hex(0xFF9F1C), Color::Hex(0xFFD93D), Color::Hex(0x23203A),
};
/// The glow of a top-level limb.
inline constexpr Color LimbGlow = Color::Hex(0x3DF5FF);
inline constexpr Color Slime = LimbLevels[0];

/// The colour of a limb of level 1 to 9.
constexpr Color Limb(int level) { return LimbLevels[size_t(std::clamp(level, 1, int(LimbLevels.size())) - 1)]; }

}  // namespace palette
