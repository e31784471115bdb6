#pragma once

#include <memory>

struct GameSettings;
struct HittableSettings;
struct LevelCampaign;
class BonusLevelManager;

namespace content {

/// Reads all of the assets below. Each is read once, and throws an `AssetError` when it is bad.
void LoadTuning();

std::shared_ptr<GameSettings> GameSettingsAsset();
std::shared_ptr<HittableSettings> HittableSettingsAsset();
std::shared_ptr<LevelCampaign> CampaignAsset();
void ConfigureBonusLevels(BonusLevelManager& manager);

}  // namespace content
