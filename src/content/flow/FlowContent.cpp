/*
 * Creates the scene objects that carry the game's managers and fills them from the tuning assets.
 * Each manager gets an object of its own, and the numbers come from the asset functions in
 * `Tuning`, which read a file once and then share the result.
 */
#include "content/flow/FlowContent.h"

#include "content/devscenes/DevScenes.h"
#include "content/flow/Tuning.h"
#include "content/road/Road.h"
#include "framework/settings/RemoteSettings.h"
#include "framework/settings/SettingsManager.h"
#include "game/bonus/BonusLevelManager.h"
#include "game/flow/TransformHolder.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LevelPartDatabase.h"
#include "game/levels/LevelSheet.h"

namespace content {

SettingsManager& AddSettings(Scene& scene) {
    SettingsManager& settings = scene.CreateObject("SettingsManager").Add<SettingsManager>();
    settings.gameSettings = GameSettingsAsset();
    settings.hittableSettings = HittableSettingsAsset();
    settings.remoteSettings = std::make_shared<RemoteSettings>();
    settings.disableScreenSleep = true;
    settings.startDebugConsole = StartDeveloperMode;
    settings.versionText = "v1.0.0";
    return settings;
}

void AddBonusLevelManager(Scene& scene) {
    const auto tuning = SpecialEventAsset();
    BonusLevelManager& manager = scene.CreateObject("BonusLevelManager").Add<BonusLevelManager>();
    // The tuning's ranges were checked when it was read, so the values go in as they are.
    manager.bonusLevelStartLevel = tuning->startLevel;
    manager.bonusLevelCooldownHours = tuning->cooldownHours;
    manager.bonusLevelQuests = tuning->rounds;
}

void AddTransformHolder(Scene& scene) {
    // One root groups the parents under which objects made during play are sorted by kind.
    GameObject& root = scene.CreateObject("TransformHolder");
    TransformHolder& holder = root.Add<TransformHolder>();
    holder.ikTargetParent = root.CreateChild("IkTargets");
    holder.barrierParent = root.CreateChild("Barriers");
    holder.miscParent = root.CreateChild("Misc");
    // In the scene this object is called "Eggs", so a search by the field's name will not find it.
    holder.collectedPieceParent = root.CreateChild("Eggs");
}

// Takes the list by value and moves it into the database, so a caller can hand over its own
// without a copy.
void AddLevels(Scene& scene, std::vector<Template<>> levelParts) {
    scene.CreateObject("LevelPartDatabase").Add<LevelPartDatabase>().levelParts = std::move(levelParts);

    // This pointer keeps the campaign alive while its fields are read below.
    const auto campaign = CampaignAsset();
    LevelManager& manager = scene.CreateObject("LevelManager").Add<LevelManager>();
    manager.loopIndex = campaign->loopIndex;
    manager.repeatIndex = campaign->repeatIndex;
    manager.SetLevelDatas(campaign->allLevels);
    manager.SetBonusLevelDatas(campaign->bonusLevels);
    manager.levelTemplate = LevelTemplate();
}

}  // namespace content
