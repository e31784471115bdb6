#pragma once

#include <array>
#include <string_view>

/// A limb's level. `None` is an empty place.
enum class LimbTypes { None, Type1, Type2, Type3, Type4, Type5, Type6, Type7, Type8, Type9 };

inline constexpr int MaxLimbLevel = int(LimbTypes::Type9);

/// The kind of a limb.
enum class LimbType { Leg, Arm, EventLeg };

inline constexpr std::array<std::string_view, 10> LimbTypeNames{"None",  "Type1", "Type2", "Type3", "Type4",
                                                                "Type5", "Type6", "Type7", "Type8", "Type9"};
