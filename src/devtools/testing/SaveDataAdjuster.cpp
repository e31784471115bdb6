/*
 * Copies progress between presets and the live save: limbs in the slots, upgrade levels, money and
 * current level. Save writes out the preset it is given, while LoadAllData overwrites preset 0
 * with the present state. Both use one table for the upgrades, so a row added there works both
 * ways. The inspector needs a preset 0 and throws without one.
 */
#include "devtools/testing/SaveDataAdjuster.h"

#include "game/flow/SaveData.h"
#include "platform/overlay/Inspector.h"
#include "progression/currency/CurrencyManager.h"
#include "progression/upgrades/TarvoUpgradeManager.h"

namespace {

using PlayerData = SaveDataAdjuster::PlayerData;

constexpr std::pair<UpgradeType, int PlayerData::*> UpgradeLevels[] = {
    {UpgradeType::ArmSpeed, &PlayerData::ArmSpeedLevel},
    {UpgradeType::Range, &PlayerData::RangeLevel},
    {UpgradeType::SlotCount, &PlayerData::SlotLevel},
    {UpgradeType::LegCount, &PlayerData::LegCount},
};

}  // namespace

void SaveDataAdjuster::Save(int id) const {
    // An id without a preset throws here, before anything is written.
    const PlayerData& preset = playerDatas.at(size_t(id));
    std::vector<int> levels;
    for (LimbTypes limb : preset.LegData) levels.push_back(int(limb));
    SaveData::SetAllSlotsData(levels);
    for (auto [type, level] : UpgradeLevels) TarvoUpgradeManager::Require(type).SetCurrentLevel(preset.*level);
    // Brings the balance to 0 first, as CurrencyAdd works by difference: with 300 held and a
    // preset of 50, it adds -300 and then 50.
    CurrencyManager::CurrencyAdd(-CurrencyManager::GetAmount(CurrencyType::Money), CurrencyType::Money);
    CurrencyManager::CurrencyAdd(preset.Money, CurrencyType::Money);
    SaveData::SetCurrentLevel(preset.CurrentLevel);
}

void SaveDataAdjuster::LoadAllData() {
    PlayerData& preset = playerDatas.at(0);
    preset.LegData.clear();
    for (int level : SaveData::AllSlotsData()) preset.LegData.push_back(LimbTypes(level));
    for (auto [type, level] : UpgradeLevels) preset.*level = TarvoUpgradeManager::GetLevel(type);
    preset.Money = float(CurrencyManager::GetAmount(CurrencyType::Money));
    preset.CurrentLevel = SaveData::CurrentLevel();
}

void SaveDataAdjuster::Inspect(Inspector& inspector) {
    inspector.Field("Money", playerDatas.at(0).Money);
    inspector.Field("CurrentLevel", playerDatas[0].CurrentLevel);
    if (inspector.Button("SaveAllData")) SaveAllData();
    if (inspector.Button("LoadAllData")) LoadAllData();
    // The label counts levels from 1, so a stored 4 reads as level 5.
    for (size_t id = 0; id < playerDatas.size(); ++id)
        if (inspector.Button(fmt::format("ChangeMod {} (level {})", id, playerDatas[id].CurrentLevel + 1))) ChangeMod(int(id));
}
