#pragma once

#include <memory>
#include <vector>

#include "framework/MonoSingleton.h"
#include "platform/core/Event.h"
#include "progression/upgrades/TarvoUpgrade.h"

/// Finds upgrades by type and raises their levels. All but `GetUpgrade` throw for a type without an asset.
class TarvoUpgradeManager : public MonoSingleton<TarvoUpgradeManager> {
public:
    std::vector<std::shared_ptr<const TarvoUpgrade>> upgrades;

    /// Raised after a level was raised.
    static inline Event<UpgradeType> OnUpgrade;

    static const TarvoUpgrade* GetUpgrade(UpgradeType type);
    static const TarvoUpgrade& Require(UpgradeType type);
    static float GetPrice(UpgradeType type);
    static int GetLevel(UpgradeType type);
    static float GetPropertyValue(UpgradeType type, PropertyType propertyType);
    static float GetPower(UpgradeType type);

    /// Spends `price` on the next level. `onRaised` runs just before `OnUpgrade`.
    static void Buy(UpgradeType type, float price, const Action& onRaised = {});
    /// The next level for a rewarded ad or a skip-it.
    static void GrantReward(UpgradeType type, const Action& onRaised = {});
    /// The next level as part of some other grant, which does its own analytics.
    static void RaiseLevel(UpgradeType type);
};
