#pragma once

#include <memory>
#include <vector>

#include "game/bonus/Quests.h"

struct GameSettings;
struct HittableSettings;
struct LevelCampaign;

namespace content {

/// What the `BonusLevelManager` is authored with.
struct SpecialEventTuning {
    int startLevel = 0;
    float cooldownHours = 0;
    std::vector<BonusQuests> rounds;
};

/// Reads all of the assets below. Each is read once, and throws an `AssetError` when it is bad.
void LoadTuning();

std::shared_ptr<GameSettings> GameSettingsAsset();
std::shared_ptr<HittableSettings> HittableSettingsAsset();
std::shared_ptr<LevelCampaign> CampaignAsset();
std::shared_ptr<SpecialEventTuning> SpecialEventAsset();

}  // namespace content
