/*
 * Turns the tuning data into a GameSettings, holding its numbers to limits as they are read. Most
 * fields find their limits in Ranges under their own name, while stat levels, stat curves and gate
 * requirements each share one row among several fields. A value that fails its check throws, so a
 * caller gets complete settings or none.
 */
#include "game/flow/GameSettings.h"

#include <fmt/format.h>

#include "platform/core/DataFile.h"
#include "player/LimbTypes.h"

namespace {

/// What the game can play. Speeds are in units a second, times in seconds, distances in units; levels are game levels.
constexpr FieldRange Ranges[] = {
    {"CharacterMovementSpeed", 1, 50},
    {"CharacterSideMovementSpeed", 0.1f, 100},
    {"CharacterSideMovementSensitivity", 0.01f, 20},
    {"CharacterRotationSensitivity", 0, 30},
    {"CharacterRotationFadeRate", 0, 100},
    {"CharacterRotationAddRate", 0, 100},
    {"RoadHalfRange", 0.5f, 10},
    {"ArmPullDuration", 0.05f, 5},
    {"BossMinimumDistanceToPlayer", 0.1f, 100},
    {"StartleDuration", 0, 10},
    {"StartleDistance", 0, 100},
    {"HumanEscapeTime", 0, 60},
    {"HumanPullYMovementMinMax", 0, 20},
    {"MoneyLoopBonus", 0, 10},
    // A stat's level, which grows with a gate's worth of damage taken.
    {"StatLevel", -10000, 1000000},
    {"FireRateMinMaxPower", 0.1f, 1000},
    {"RangeMinMaxPower", 0.1f, 200},
    {"PowerMinMaxPower", 0.001f, 10000},
    // A curve gives the share of the way from the least power to the most.
    {"StatCurve", 0, 1},
    // Eggs or damage. A gate would level up for ever on a requirement of nothing.
    {"Requirement", 0.001f, 1e9f},
    {"BuyArmLevelUpFrequency", 1, 10000},
    {"BuyArmOfferLocalLevel", 1, 10000},
    {"First10thArmGiftLevel", 1, 10000},
    {"MiniAlienStartLevel", 1, 10000},
    {"Extra2ArmsStartLevel", 1, 10000},
};

/// The least and the most level of a stat, which its curve spans.
Vec2 LevelSpan(const DataValue& data, std::string_view stat) {
    // The three stats share this row, so Ranges has no entry for PowerMinLevel or its like.
    const FieldRange& range = RangeOf(Ranges, "StatLevel");
    // The stat's name makes the keys: "Power" reads PowerMinLevel here and PowerMaxLevel below.
    const float least = data[fmt::format("{}MinLevel", stat)].Float(range.least, range.most);
    // The least level just read is the lower limit for the most, so the span cannot run backwards:
    // after a least of 20, a most of 10 is refused.
    return {least, data[fmt::format("{}MaxLevel", stat)].Float(least, range.most)};
}

// The 1 demands at least one entry, so an empty list is refused, and every entry is held to the
// same limits.
std::vector<float> Requirements(const DataValue& list) { return list.Floats(1, RangeOf(Ranges, "Requirement")); }

}  // namespace

GameSettings GameSettings::Read(const DataValue& data) {
    GameSettings s;
    // The name finds both the value in the data and its row in Ranges, so a new field read this
    // way needs a row there as well.
    s.CharacterMovementSpeed = data.Float("CharacterMovementSpeed", Ranges);
    s.CharacterSideMovementSpeed = data.Float("CharacterSideMovementSpeed", Ranges);
    s.CharacterSideMovementSensitivity = data.Float("CharacterSideMovementSensitivity", Ranges);
    s.RoadHalfRange = data.Float("RoadHalfRange", Ranges);
    s.ArmPullDuration = data.Float("ArmPullDuration", Ranges);
    s.BossMinimumDistanceToPlayer = data.Float("BossMinimumDistanceToPlayer", Ranges);
    s.CharacterRotationSensitivity = data.Float("CharacterRotationSensitivity", Ranges);
    s.CharacterRotationFadeRate = data.Float("CharacterRotationFadeRate", Ranges);
    s.CharacterRotationAddRate = data.Float("CharacterRotationAddRate", Ranges);
    s.StartleDuration = data.Float("StartleDuration", Ranges);
    s.StartleDistance = data.Float("StartleDistance", Ranges);
    s.HumanEscapeTime = data.Float("HumanEscapeTime", Ranges);
    s.MoneyLoopBonus = data.Float("MoneyLoopBonus", Ranges);
    s.HumanPullYMovementMinMax = data.MinMax("HumanPullYMovementMinMax", Ranges);

    // Curve values are shares, not powers: 0.25 between powers of 2 and 10 stands for 4.
    const FieldRange& curve = RangeOf(Ranges, "StatCurve");
    // The span comes back with the least level in x and the most in y.
    const Vec2 fireRateLevels = LevelSpan(data, "FireRate");
    s.FireRateMinLevel = fireRateLevels.x;
    s.FireRateMaxLevel = fireRateLevels.y;
    s.FireRateMinMaxPower = data.MinMax("FireRateMinMaxPower", Ranges);
    s.FireRateCurve = data["FireRateCurve"].AsCurve(curve);
    const Vec2 rangeLevels = LevelSpan(data, "Range");
    s.RangeMinLevel = rangeLevels.x;
    s.RangeMaxLevel = rangeLevels.y;
    s.RangeMinMaxPower = data.MinMax("RangeMinMaxPower", Ranges);
    s.RangeCurve = data["RangeCurve"].AsCurve(curve);
    const Vec2 powerLevels = LevelSpan(data, "Power");
    s.PowerMinLevel = powerLevels.x;
    s.PowerMaxLevel = powerLevels.y;
    s.PowerMinMaxPower = data.MinMax("PowerMinMaxPower", Ranges);
    s.PowerCurve = data["PowerCurve"].AsCurve(curve);

    s.ArmGateSlotPodRequirements = Requirements(data["ArmGateSlotPodRequirements"]);
    s.ArmGateLevelHitRequirements = Requirements(data["ArmGateLevelHitRequirements"]);
    s.AddArmGateLevelHitRequirements = Requirements(data["AddArmGateLevelHitRequirements"]);

    s.AddLegsToOnlyBottomSlots = data["AddLegsToOnlyBottomSlots"].Bool();
    s.IgnoreFurtherSlotUnlocks = data["IgnoreFurtherSlotUnlocks"].Bool();
    s.BuyArmLevelUpFrequency = data.Int("BuyArmLevelUpFrequency", Ranges);
    s.BuyArmOfferLocalLevel = data.Int("BuyArmOfferLocalLevel", Ranges);
    s.First10thArmGiftLevel = data.Int("First10thArmGiftLevel", Ranges);
    s.MiniAlienStartLevel = data.Int("MiniAlienStartLevel", Ranges);
    s.Extra2ArmsStartLevel = data.Int("Extra2ArmsStartLevel", Ranges);
    // Each number is cast straight to a limb type, so the limits must follow the enum: a type
    // added after Type9 is refused until the upper one is raised. The list's order is kept, as
    // each entry belongs to a slot.
    for (const DataValue& level : data["InitialLevelLegs"].Items(1))
        s.InitialLevelLegs.push_back(LimbTypes(level.Int(0, int(LimbTypes::Type9))));
    // ProjectileSpeed, StartYear and BossHealth are among the fields not set above, and go out as
    // the struct initialises them.
    return s;
}
