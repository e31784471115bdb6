#include "progression/upgrades/TarvoUpgrade.h"

#include "framework/extensions/TarvoMathExtensions.h"
#include "game/flow/SaveData.h"
#include "platform/core/DataFile.h"
#include "progression/currency/CurrencyManager.h"

namespace {

/// Level 1 has the base price and the base value.
int StepsAboveBase(int level) { return std::max(level, 1) - 1; }

void ReadPriceRule(TarvoUpgrade& upgrade, const DataValue& data) {
    upgrade.priceIncreaseType =
        PriceIncreaseType(data["priceIncreaseType"].OneOf({"Linear", "Exponential", "Selected", "Fixed", "Custom"}));
    switch (upgrade.priceIncreaseType) {
        case PriceIncreaseType::Linear: upgrade.linearPriceIncrease = data["linearPriceIncrease"].Double(); break;
        case PriceIncreaseType::Exponential: upgrade.exponentialPriceModifier = data["exponentialPriceModifier"].Double(); break;
        case PriceIncreaseType::Fixed: break;
        case PriceIncreaseType::Selected:
            for (const DataValue& price : data["levelPrices"].Items()) upgrade.levelPrices.push_back(price.Float(0));
            return;
        case PriceIncreaseType::Custom: upgrade.customPriceCurve = data["customPriceCurve"].AsCurve(); return;
    }
    upgrade.upgradeBasePrice = data["upgradeBasePrice"].Float(0);
}

TarvoUpgradeProperty ReadProperty(const DataValue& data) {
    TarvoUpgradeProperty property;
    property.propertyType = PropertyType(data["propertyType"].OneOf({"Power", "PropertySecond"}));
    property.valueIncreaseType = UpgradeIncreaseType(data["valueIncreaseType"].OneOf({"Linear", "Exponential", "Custom"}));
    switch (property.valueIncreaseType) {
        case UpgradeIncreaseType::Linear: property.linearValueIncrease = data["linearValueIncrease"].Float(); break;
        case UpgradeIncreaseType::Exponential:
            property.exponentialValueModifier = data["exponentialValueModifier"].Float();
            break;
        case UpgradeIncreaseType::Custom: property.customValueCurve = data["customValueCurve"].AsCurve(); return property;
    }
    property.upgradeBaseValue = data["upgradeBaseValue"].Float();
    return property;
}

}  // namespace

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
    upgrade.maxLevel = data["maxLevel"].Int(1);
    if (auto value = data.Find("isUnlockable")) upgrade.isUnlockable = value->Bool();
    if (auto value = data.Find("isResetable")) upgrade.isResetable = value->Bool();
    if (auto value = data.Find("availableAtLevel")) upgrade.availableAtLevel = value->Int(0);
    if (auto value = data.Find("rewardedAdsLimit")) upgrade.rewardedAdsLimit = value->Int(0);
    if (upgrade.isUnlockable) upgrade.unlockPrice = data["unlockPrice"].Float(0);
    ReadPriceRule(upgrade, data);
    for (const DataValue& property : data["properties"].Items(1)) upgrade.properties.push_back(ReadProperty(property));
    if (upgrade.properties.front().propertyType != PropertyType::Power)
        data["properties"].Fail("must begin with the Power property");
    return upgrade;
}

int TarvoUpgrade::CurrentLevel() const {
    const int startLevel = isUnlockable ? 0 : 1;
    if (isResetable && TKPlayerPrefs::GetInt(UpgradeLastSavedLevelKey + DataId(), 0) != SaveData::CurrentLevel())
        SetCurrentLevel(startLevel);
    return std::clamp(TKPlayerPrefs::GetInt(DataId(), startLevel), startLevel, maxLevel);
}

void TarvoUpgrade::SetCurrentLevel(int level) const {
    if (isResetable) TKPlayerPrefs::SetInt(UpgradeLastSavedLevelKey + DataId(), SaveData::CurrentLevel());
    TKPlayerPrefs::SetInt(DataId(), level);
}

int TarvoUpgrade::totalMaxLevel() const {
    if (type != UpgradeType::SlotCount) return maxLevel;
    return maxLevel - SaveData::BonusRoundSlotBonus() - SaveData::LevelEndReachSlotBonus();
}

bool TarvoUpgrade::IsAvailable() const { return SaveData::CurrentLevel() >= availableAtLevel; }

bool TarvoUpgrade::CanAfford() const { return CurrencyManager::GetAmount(currencyType) >= CurrentPrice(); }

double TarvoUpgrade::CalculateCurrentPrice() const {
    const int steps = StepsAboveBase(CurrentLevel());
    switch (priceIncreaseType) {
        case PriceIncreaseType::Linear: return upgradeBasePrice + linearPriceIncrease * steps;
        case PriceIncreaseType::Exponential: return upgradeBasePrice * Pow(exponentialPriceModifier, steps);
        case PriceIncreaseType::Selected:
            return levelPrices.empty() ? 0 : levelPrices[std::min(size_t(steps), levelPrices.size() - 1)];
        case PriceIncreaseType::Fixed: return upgradeBasePrice;
        case PriceIncreaseType::Custom: return customPriceCurve.Evaluate(float(CurrentLevel()));
    }
    return 0;
}

float TarvoUpgrade::CurrentPrice() const { return float(IsLocked() ? CalculateUnlockPrice() : CalculateCurrentPrice()); }

float TarvoUpgrade::GetPropertyCurrentValue(PropertyType propertyType) const {
    const auto property = std::ranges::find(properties, propertyType, &TarvoUpgradeProperty::propertyType);
    if (property == properties.end())
        throw std::out_of_range(fmt::format("The upgrade {} has no property {}", DataId(), int(propertyType)));
    return IsLocked() ? 0 : property->CalculateCurrentPower(CurrentLevel());
}
