/*
 * Lists the upgrades and turns each one into its text key by position.
 */
#pragma once

#include <array>
#include <string_view>

// The values run from 0 without gaps and index UpgradeTypeNames, so both lists must keep the same
// order and length. LegCount is 8, for example, and finds the ninth name. Inserting an entry in
// one list alone would shift the keys of those after it.
enum class UpgradeType {
    ArmSpeed,
    Range,
    Health,
    Income,
    WeaponYear,
    CarYear,
    Power,
    SlotCount,
    LegCount,
    PermanentGateArmBaseLevel,
    PermanentNewLegBaseLevel,
};

/// The names are stored keys.
inline constexpr std::array<std::string_view, 11> UpgradeTypeNames{"ArmSpeed",
                                                                   "Range",
                                                                   "Health",
                                                                   "Income",
                                                                   "WeaponYear",
                                                                   "CarYear",
                                                                   "Power",
                                                                   "SlotCount",
                                                                   "LegCount",
                                                                   "PermanentGateArmBaseLevel",
                                                                   "PermanentNewLegBaseLevel"};

// The lookup is checked: a value above 10 throws instead of reading past the array.
constexpr std::string_view ToString(UpgradeType type) { return UpgradeTypeNames.at(size_t(type)); }
