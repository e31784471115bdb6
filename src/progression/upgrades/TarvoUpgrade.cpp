/*
 * Reads upgrade assets, checks their numbers, and works out level, price and value. `Read` rejects
 * data outside the allowed ranges, so the later calculations need no checks of their own. The
 * level is fetched from the store on each request, and price and value follow from it. For an
 * unlockable upgrade, level 0 means locked: it costs the unlock price and its value is 0. Linear
 * and exponential rules count steps above level 1, while curves are evaluated at the level itself.
 */
#include "progression/upgrades/TarvoUpgrade.h"

#include <fmt/format.h>

#include "framework/extensions/TarvoMathExtensions.h"
#include "game/flow/SaveData.h"
#include "platform/core/DataFile.h"
#include "player/LimbTypes.h"
#include "progression/currency/CurrencyManager.h"

namespace {

/// What the game can play. Prices are in the upgrade's currency; a value is what the upgrade adds, or a limb level.
constexpr FieldRange Ranges[] = {
    {"maxLevel", 1, 100000},
    {"availableAtLevel", 0, 10000},
    {"rewardedAdsLimit", 0, 1000},
    {"Price", 0, 1e9f},
    {"exponentialPriceModifier", 1, 10},
    {"Value", -100000, 100000},
    {"exponentialValueModifier", 0.01f, 10},
    {"BaseLevel", 1, float(MaxLimbLevel)},
};

/// Level 1 has the base price and the base value.
int StepsAboveBase(int level) { return std::max(level, 1) - 1; }

// The price paid at `level` to reach the next one. With a base of 100, level 3 is two steps up: a
// linear increase of 20 gives 140, and an exponential modifier of 1.5 gives 225.
double PriceAt(const TarvoUpgrade& upgrade, int level) {
    const int steps = StepsAboveBase(level);
    switch (upgrade.priceIncreaseType) {
        case PriceIncreaseType::Linear: return upgrade.upgradeBasePrice + upgrade.linearPriceIncrease * steps;
        case PriceIncreaseType::Exponential: return upgrade.upgradeBasePrice * Pow(upgrade.exponentialPriceModifier, steps);
        case PriceIncreaseType::Selected:
            // Levels past the end of the list keep its last price: with three prices, level 5 has
            // 4 steps and takes index 2. The empty case comes first because `size() - 1` would
            // wrap around.
            return upgrade.levelPrices.empty() ? 0 : upgrade.levelPrices[std::min(size_t(steps), upgrade.levelPrices.size() - 1)];
        case PriceIncreaseType::Fixed: return upgrade.upgradeBasePrice;
        case PriceIncreaseType::Custom: return upgrade.customPriceCurve.Evaluate(float(level));
    }
    return 0;
}

// Reads only the fields that the chosen rule uses, and needs `maxLevel` to be set already.
// `Selected` and `Custom` return early: they have no base price, and their prices are bounded as
// they are read. The others are checked at the top level: a base of 100 that doubles passes with
// 24 levels (about 839 million) but fails with 25 (about 1.68 billion).
void ReadPriceRule(TarvoUpgrade& upgrade, const DataValue& data) {
    const FieldRange& price = RangeOf(Ranges, "Price");
    upgrade.priceIncreaseType =
        PriceIncreaseType(data["priceIncreaseType"].OneOf({"Linear", "Exponential", "Selected", "Fixed", "Custom"}));
    switch (upgrade.priceIncreaseType) {
        case PriceIncreaseType::Linear:
            upgrade.linearPriceIncrease = data["linearPriceIncrease"].Float(price.least, price.most);
            break;
        case PriceIncreaseType::Exponential:
            upgrade.exponentialPriceModifier = data.Float("exponentialPriceModifier", Ranges);
            break;
        case PriceIncreaseType::Fixed: break;
        case PriceIncreaseType::Selected:
            std::ranges::copy(data["levelPrices"].Floats(0, price), std::back_inserter(upgrade.levelPrices));
            return;
        case PriceIncreaseType::Custom: upgrade.customPriceCurve = data["customPriceCurve"].AsCurve(price); return;
    }
    upgrade.upgradeBasePrice = data["upgradeBasePrice"].Float(price.least, price.most);
    // Both rules grow with the level, so the top level has the highest price.
    if (PriceAt(upgrade, upgrade.maxLevel) > price.most)
        data["maxLevel"].Fail(fmt::format("the price at this level must be at most {}", price.most));
}

TarvoUpgradeProperty ReadProperty(const DataValue& data) {
    const FieldRange& value = RangeOf(Ranges, "Value");
    TarvoUpgradeProperty property;
    // The result of `OneOf` is cast to the enum, so the names must stay in the enum's order.
    property.propertyType = PropertyType(data["propertyType"].OneOf({"Power", "PropertySecond"}));
    property.valueIncreaseType = UpgradeIncreaseType(data["valueIncreaseType"].OneOf({"Linear", "Exponential", "Custom"}));
    switch (property.valueIncreaseType) {
        case UpgradeIncreaseType::Linear:
            property.linearValueIncrease = data["linearValueIncrease"].Float(value.least, value.most);
            break;
        case UpgradeIncreaseType::Exponential:
            property.exponentialValueModifier = data.Float("exponentialValueModifier", Ranges);
            break;
        case UpgradeIncreaseType::Custom: property.customValueCurve = data["customValueCurve"].AsCurve(value); return property;
    }
    property.upgradeBaseValue = data["upgradeBaseValue"].Float(value.least, value.most);
    return property;
}

/// A linear or exponential value moves one way, so the first and the top level bound all others; a curve's points are bounded
/// as it is read.
void RequireValues(const TarvoUpgrade& upgrade, const DataValue& data) {
    // The value of these two types is a limb level, so it must lie between 1 and `MaxLimbLevel`.
    const bool isBaseLevel =
        upgrade.type == UpgradeType::PermanentGateArmBaseLevel || upgrade.type == UpgradeType::PermanentNewLegBaseLevel;
    const FieldRange& range = RangeOf(Ranges, isBaseLevel ? "BaseLevel" : "Value");
    for (size_t i = 0; i < upgrade.properties.size(); ++i) {
        // With a base of 10, an increase of -3 and 5 levels, the ends are 10 and -2, and 7, 4 and
        // 1 lie between them.
        for (int level : {1, upgrade.maxLevel}) {
            const float value = upgrade.properties[i].CalculateCurrentPower(level);
            // Written as a negated test so that NaN, which fails every comparison, is rejected
            // too.
            if (!(value >= range.least && value <= range.most))
                data["properties"].Items()[i].Fail(
                    fmt::format("the value at level {} must lie between {} and {}", level, range.least, range.most));
        }
    }
}

}  // namespace

// A modifier below 1 shrinks the value: a base of 8 with 0.5 gives 2 at level 3. Level 0 gives the
// same as level 1 in the linear and exponential rules, so callers must handle a locked upgrade
// themselves.
float TarvoUpgradeProperty::CalculateCurrentPower(int level) const {
    switch (valueIncreaseType) {
        case UpgradeIncreaseType::Linear: return upgradeBaseValue + linearValueIncrease * float(StepsAboveBase(level));
        case UpgradeIncreaseType::Exponential: return Pow(exponentialValueModifier, StepsAboveBase(level)) * upgradeBaseValue;
        case UpgradeIncreaseType::Custom: return customValueCurve.Evaluate(float(level));
    }
    return 0;
}

TarvoUpgrade TarvoUpgrade::Read(const DataValue& data) {
    TarvoUpgrade upgrade;
    upgrade.type = UpgradeType(data["type"].OneOf({UpgradeTypeNames.begin(), UpgradeTypeNames.end()}));
    upgrade.currencyType = CurrencyType(data["currencyType"].OneOf({CurrencyTypeNames.begin(), CurrencyTypeNames.end()}));
    upgrade.upgradeId = data["upgradeId"].Text();
    // Must come before the price rule and the value check, which both calculate at the top level.
    upgrade.maxLevel = data.Int("maxLevel", Ranges);
    if (auto value = data.Find("isUnlockable")) upgrade.isUnlockable = value->Bool();
    if (auto value = data.Find("isResetable")) upgrade.isResetable = value->Bool();
    if (data.Find("availableAtLevel")) upgrade.availableAtLevel = data.Int("availableAtLevel", Ranges);
    if (data.Find("rewardedAdsLimit")) upgrade.rewardedAdsLimit = data.Int("rewardedAdsLimit", Ranges);
    const FieldRange& price = RangeOf(Ranges, "Price");
    if (upgrade.isUnlockable) upgrade.unlockPrice = data["unlockPrice"].Float(price.least, price.most);
    ReadPriceRule(upgrade, data);
    for (const DataValue& property : data["properties"].Items(1)) upgrade.properties.push_back(ReadProperty(property));
    // `CurrentPower` looks this property up and would throw without it.
    if (upgrade.properties.front().propertyType != PropertyType::Power)
        data["properties"].Fail("must begin with the Power property");
    RequireValues(upgrade, data);
    return upgrade;
}

// Can write to the store although it is const. A resetable upgrade whose level was saved in
// another game level falls back to its start: raised to 4 in game level 7, it reads as 1 in game
// level 8, or 0 if it is unlockable.
int TarvoUpgrade::CurrentLevel() const {
    const int startLevel = isUnlockable ? 0 : 1;
    if (isResetable && TKPlayerPrefs::GetInt(UpgradeLastSavedLevelKey + DataId(), 0) != SaveData::CurrentLevel())
        SetCurrentLevel(startLevel);
    // A stored level above the asset's maximum reads as the maximum. `Read` keeps `maxLevel` at 1
    // or more, so the bounds are never reversed.
    return std::clamp(TKPlayerPrefs::GetInt(DataId(), startLevel), startLevel, maxLevel);
}

void TarvoUpgrade::SetCurrentLevel(int level) const {
    // Without this mark of the game level, the next `CurrentLevel` could take the new level for an
    // old one and reset it.
    if (isResetable) TKPlayerPrefs::SetInt(UpgradeLastSavedLevelKey + DataId(), SaveData::CurrentLevel());
    TKPlayerPrefs::SetInt(DataId(), level);
}

// With a `maxLevel` of 6 and one bonus slot from each source, buying stops at level 4.
// `CurrentLevel` still clamps to the full `maxLevel`.
int TarvoUpgrade::totalMaxLevel() const {
    if (type != UpgradeType::SlotCount) return maxLevel;
    return maxLevel - SaveData::BonusRoundSlotBonus() - SaveData::LevelEndReachSlotBonus();
}

bool TarvoUpgrade::IsAvailable() const { return SaveData::CurrentLevel() >= availableAtLevel; }

bool TarvoUpgrade::CanAfford() const { return CurrencyManager::GetAmount(currencyType) >= CurrentPrice(); }

double TarvoUpgrade::CalculateCurrentPrice() const { return PriceAt(*this, CurrentLevel()); }

float TarvoUpgrade::CurrentPrice() const { return float(IsLocked() ? CalculateUnlockPrice() : CalculateCurrentPrice()); }

// The property is looked up before the lock is tested, so one that is missing throws even while
// the upgrade is locked.
float TarvoUpgrade::GetPropertyCurrentValue(PropertyType propertyType) const {
    const auto property = std::ranges::find(properties, propertyType, &TarvoUpgradeProperty::propertyType);
    if (property == properties.end())
        throw std::out_of_range(fmt::format("The upgrade {} has no property {}", DataId(), int(propertyType)));
    // Without the lock test, level 0 would count as level 1 and already give the base value.
    return IsLocked() ? 0 : property->CalculateCurrentPower(CurrentLevel());
}
