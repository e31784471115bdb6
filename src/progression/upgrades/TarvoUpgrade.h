#pragma once

#include <string>
#include <vector>

#include "platform/core/Curve.h"
#include "progression/currency/CurrencyType.h"
#include "progression/upgrades/UpgradeType.h"

class DataValue;

enum class PriceIncreaseType { Linear, Exponential, Selected, Fixed, Custom };
enum class PropertyType { Power, PropertySecond };
enum class UpgradeIncreaseType { Linear, Exponential, Custom };

/// A rule that gives one value of an upgrade at each level.
struct TarvoUpgradeProperty {
    PropertyType propertyType = PropertyType::Power;
    UpgradeIncreaseType valueIncreaseType = UpgradeIncreaseType::Linear;
    float linearValueIncrease = 0;
    float exponentialValueModifier = 1;
    Curve customValueCurve = {};
    float upgradeBaseValue = 0;

    float CalculateCurrentPower(int level) const;
};

/// The asset of one permanent upgrade: its price and value rules. Its level lives in the store and is never cached.
struct TarvoUpgrade {
    static constexpr const char* UpgradeLastSavedLevelKey = "UpgradeLastSavedLevelKey";

    UpgradeType type = UpgradeType::ArmSpeed;
    CurrencyType currencyType = CurrencyType::Money;
    /// Ends the name of its rewarded-ad placement.
    std::string upgradeId = {};
    /// Starts locked, at level 0.
    bool isUnlockable = false;
    /// Holds its level for one game level only.
    bool isResetable = false;
    int maxLevel = 1;
    /// The 0-based game level from which it can be bought.
    int availableAtLevel = 0;
    int rewardedAdsLimit = 0;
    PriceIncreaseType priceIncreaseType = PriceIncreaseType::Linear;
    double upgradeBasePrice = 0;
    double linearPriceIncrease = 0;
    double exponentialPriceModifier = 1;
    Curve customPriceCurve = {};
    std::vector<double> levelPrices = {};
    double unlockPrice = 0;
    std::vector<TarvoUpgradeProperty> properties = {};

    /// Throws `AssetError` for data that breaks a rule.
    static TarvoUpgrade Read(const DataValue& data);

    std::string DataId() const { return std::string(ToString(type)); }
    int CurrentLevel() const;
    void SetCurrentLevel(int level) const;
    /// Slots that were opened for free count against the slot upgrade's maximum.
    int totalMaxLevel() const;

    bool IsAvailable() const;
    bool CanUpgrade() const { return CurrentLevel() < totalMaxLevel(); }
    bool CanAfford() const;
    double CalculateUnlockPrice() const { return unlockPrice; }
    double CalculateCurrentPrice() const;
    float CurrentPrice() const;
    float CurrentPower() const { return GetPropertyCurrentValue(PropertyType::Power); }
    /// 0 while locked. Throws for a property that the asset lacks.
    float GetPropertyCurrentValue(PropertyType propertyType) const;

private:
    bool IsLocked() const { return isUnlockable && CurrentLevel() == 0; }
};
