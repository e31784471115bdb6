#include "game/flow/GameSettings.h"

#include "platform/core/DataFile.h"
#include "player/LimbTypes.h"

namespace {

constexpr float AboveZero = 0.001f;

Vec2 MinMax(const DataValue& value, float least) {
    const Vec2 range = value.AsVec2();
    if (range.x < least) value.Fail("the minimum is too small");
    if (range.y < range.x) value.Fail("the maximum is below the minimum");
    return range;
}

/// A gate would level up for ever on a requirement of nothing.
std::vector<float> Requirements(const DataValue& list) {
    std::vector<float> requirements;
    for (const DataValue& item : list.Items(1)) requirements.push_back(item.Float(AboveZero));
    return requirements;
}

}  // namespace

GameSettings GameSettings::Read(const DataValue& data) {
    GameSettings s;
    s.CharacterMovementSpeed = data["CharacterMovementSpeed"].Float(AboveZero);
    s.CharacterSideMovementSpeed = data["CharacterSideMovementSpeed"].Float(AboveZero);
    s.CharacterSideMovementSensitivity = data["CharacterSideMovementSensitivity"].Float(AboveZero);
    s.RoadHalfRange = data["RoadHalfRange"].Float(AboveZero);
    s.ArmPullDuration = data["ArmPullDuration"].Float(AboveZero);
    s.BossMinimumDistanceToPlayer = data["BossMinimumDistanceToPlayer"].Float(AboveZero);
    s.CharacterRotationSensitivity = data["CharacterRotationSensitivity"].Float(0);
    s.CharacterRotationFadeRate = data["CharacterRotationFadeRate"].Float(0);
    s.CharacterRotationAddRate = data["CharacterRotationAddRate"].Float(0);
    s.StartleDuration = data["StartleDuration"].Float(0);
    s.StartleDistance = data["StartleDistance"].Float(0);
    s.HumanEscapeTime = data["HumanEscapeTime"].Float(0);
    s.MoneyLoopBonus = data["MoneyLoopBonus"].Float(0);
    s.HumanPullYMovementMinMax = MinMax(data["HumanPullYMovementMinMax"], 0);

    s.FireRateMinLevel = data["FireRateMinLevel"].Float();
    s.FireRateMaxLevel = data["FireRateMaxLevel"].Float(s.FireRateMinLevel);
    s.FireRateMinMaxPower = MinMax(data["FireRateMinMaxPower"], AboveZero);
    s.FireRateCurve = data["FireRateCurve"].AsCurve();
    s.RangeMinLevel = data["RangeMinLevel"].Float();
    s.RangeMaxLevel = data["RangeMaxLevel"].Float(s.RangeMinLevel);
    s.RangeMinMaxPower = MinMax(data["RangeMinMaxPower"], AboveZero);
    s.RangeCurve = data["RangeCurve"].AsCurve();
    s.PowerMinLevel = data["PowerMinLevel"].Float();
    s.PowerMaxLevel = data["PowerMaxLevel"].Float(s.PowerMinLevel);
    s.PowerMinMaxPower = MinMax(data["PowerMinMaxPower"], AboveZero);
    s.PowerCurve = data["PowerCurve"].AsCurve();

    s.ArmGateSlotPodRequirements = Requirements(data["ArmGateSlotPodRequirements"]);
    s.ArmGateLevelHitRequirements = Requirements(data["ArmGateLevelHitRequirements"]);
    s.AddArmGateLevelHitRequirements = Requirements(data["AddArmGateLevelHitRequirements"]);

    s.AddLegsToOnlyBottomSlots = data["AddLegsToOnlyBottomSlots"].Bool();
    s.IgnoreFurtherSlotUnlocks = data["IgnoreFurtherSlotUnlocks"].Bool();
    s.BuyArmLevelUpFrequency = data["BuyArmLevelUpFrequency"].Int(1);
    s.BuyArmOfferLocalLevel = data["BuyArmOfferLocalLevel"].Int(1);
    s.First10thArmGiftLevel = data["First10thArmGiftLevel"].Int(1);
    s.MiniAlienStartLevel = data["MiniAlienStartLevel"].Int(1);
    s.Extra2ArmsStartLevel = data["Extra2ArmsStartLevel"].Int(1);
    for (const DataValue& level : data["InitialLevelLegs"].Items(1))
        s.InitialLevelLegs.push_back(LimbTypes(level.Int(0, int(LimbTypes::Type9))));
    return s;
}
