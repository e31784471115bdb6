#include "game/levels/Level.h"

#include "game/levels/LevelPartDatabase.h"
#include "game/road/RoadManager.h"
#include "game/ufo/UfoBonus.h"

float Level::RoadLength() const { return roadManager->RoadLength(); }

void Level::GenerateFromData(std::shared_ptr<const LevelLayoutData> layout) { StartRoutine(Generate(std::move(layout))); }

Routine Level::Generate(std::shared_ptr<const LevelLayoutData> layout) {
    // What stands on the road may count on the rest of the scene having started.
    co_await NextFrame();
    co_await Until(LevelPartDatabase::IsReady);
    roadManager->GenerateFromData(*layout);
    isGenerated = true;
}

void Level::Initialize() { roadManager->Init(); }

Ref<UfoBonus> Level::GetUfoBonus() const { return GetComponentInChildren<UfoBonus>(); }
