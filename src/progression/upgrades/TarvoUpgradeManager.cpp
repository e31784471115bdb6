/*
 * Finds upgrades by type and moves their stored level up one step at a time. The three ways to
 * raise a level share `StoreNextLevel` and differ in payment and analytics. Each raises
 * `OnUpgrade` last, so listeners already read the new level, price and power.
 */
#include "progression/upgrades/TarvoUpgradeManager.h"

#include "progression/currency/CurrencyManager.h"
#include "services/analytics/TarvoAnalytics.h"

namespace {

// Takes a locked upgrade from 0 to 1, which unlocks it. The maximum is not tested here, so callers
// ask `CanUpgrade` first.
int StoreNextLevel(UpgradeType type) {
    const TarvoUpgrade& upgrade = TarvoUpgradeManager::Require(type);
    const int level = upgrade.CurrentLevel() + 1;
    upgrade.SetCurrentLevel(level);
    return level;
}

}  // namespace

const TarvoUpgrade* TarvoUpgradeManager::GetUpgrade(UpgradeType type) {
    for (const auto& upgrade : Instance()->upgrades)
        if (upgrade->type == type) return upgrade.get();
    return nullptr;
}

const TarvoUpgrade& TarvoUpgradeManager::Require(UpgradeType type) {
    if (const TarvoUpgrade* upgrade = GetUpgrade(type)) return *upgrade;
    throw std::out_of_range(fmt::format("There is no upgrade of type {}", ToString(type)));
}

float TarvoUpgradeManager::GetPrice(UpgradeType type) { return Require(type).CurrentPrice(); }
int TarvoUpgradeManager::GetLevel(UpgradeType type) { return Require(type).CurrentLevel(); }
float TarvoUpgradeManager::GetPower(UpgradeType type) { return Require(type).CurrentPower(); }

float TarvoUpgradeManager::GetPropertyValue(UpgradeType type, PropertyType propertyType) {
    return Require(type).GetPropertyCurrentValue(propertyType);
}

// The caller reads `price` before the call, because once the level is stored `GetPrice` gives the
// price of the following one. Whether the player can afford it is not tested here.
void TarvoUpgradeManager::Buy(UpgradeType type, float price, const Action& onRaised) {
    const std::string name(ToString(type));
    CurrencyManager::CurrencyAdd(-price, Require(type).currencyType);
    TarvoAnalytics::UpgradeEvent(name, StoreNextLevel(type));
    TarvoAnalytics::ResourceEvent(-price, "Money", float(CurrencyManager::GetAmount(CurrencyType::Money)), name, name);
    if (onRaised) onRaised();
    OnUpgrade.Raise(type);
}

void TarvoUpgradeManager::GrantReward(UpgradeType type, const Action& onRaised) {
    TarvoAnalytics::UpgradeEvent(std::string(ToString(type)), StoreNextLevel(type));
    if (onRaised) onRaised();
    OnUpgrade.Raise(type);
}

void TarvoUpgradeManager::RaiseLevel(UpgradeType type) {
    StoreNextLevel(type);
    OnUpgrade.Raise(type);
}
