/*
 * Picks a regular or bonus layout from the saved progress, builds one level from it, then waits in
 * a routine for road and scenery before it reports the level as loaded.
 */
#include "game/levels/LevelManager.h"

#include "game/environment/EnvironmentManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/SaveData.h"
#include "game/levels/Level.h"
#include "game/ufo/UfoBonus.h"
#include "services/notifications/NotificationManager.h"

int LevelManager::SelectLevel(int currentLevel, int size) const {
    // With 10 layouts and a repeatIndex of 4, levels 10 to 15 play layouts 4 to 9, and 16 starts
    // at 4 again. repeatIndex must be below size, or the remainder has no valid divisor.
    return currentLevel < size ? std::max(currentLevel, 0) : repeatIndex + (currentLevel - size) % (size - repeatIndex);
}

int LevelManager::LoopCount() const { return loopIndex == 0 ? 0 : SaveData::CurrentLevel() / loopIndex; }

void LevelManager::Create() {
    if (!loadedLevel) {
        levelIndex = SelectLevel(SaveData::CurrentLevel(), levelCount());
        // Past the last bonus layout, that one is played again.
        const int bonusIndex = std::clamp(SaveData::BonusRoundLevel(), 0, int(bonusLevels.size()) - 1);
        loadedLevel = Instantiate(levelTemplate, Owner());
        loadedLevel->GenerateFromData(GameManager::IsBonusLevel() ? bonusLevels.at(size_t(bonusIndex))
                                                                  : allLevels.at(size_t(levelIndex)));
    }
    StartRoutine(AfterLoad());
}

void LevelManager::InitializeLoadedLevel() { loadedLevel->Initialize(); }

Routine LevelManager::AfterLoad() {
    constexpr float SettleSeconds = 1;
    EnvironmentManager::Instance()->Initialize();
    co_await Until([this] { return EnvironmentManager::IsReady() && loadedLevel->IsGenerated(); });
    // Looked up only after the wait, as the section comes into being with the road.
    Ref<UfoBonus> ufo = loadedLevel->GetUfoBonus();
    EnvironmentManager::Instance()->InitUfo(ufo ? ufo->directionType : UfoDirectionType::None);
    co_await Seconds(SettleSeconds);
    isLevelLoaded = true;
    NotificationManager::Instance()->Init();
}
