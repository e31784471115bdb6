/*
 * Spawns the end road for the stored level, or the bonus one, and keeps its feature before
 * initialising it. `Init` must come before any refresh of the boards, which goes through that
 * feature.
 */
#include "game/endroad/EndRoadHandler.h"

#include "game/endroad/EndRoadFeature.h"
#include "game/flow/GameManager.h"
#include "game/flow/SaveData.h"
#include "game/road/RoadPartHandler.h"

void EndRoadHandler::Init() {
    // With 5 templates, a stored level of 7 picks index 4.
    const int chapter = std::clamp(SaveData::EndRoadLevel(), 0, int(endRoadTemplates.size()) - 1);
    const Template<RoadPartHandler>& road =
        GameManager::IsBonusLevel() ? bonusEndRoadTemplate : endRoadTemplates[size_t(chapter)];
    currentEndRoad = Instantiate(road, endRoadSpawnPoint->Position(), endRoadSpawnPoint->Rotation(), Owner());
    endRoadFeature = currentEndRoad->Feature().As<::EndRoadFeature>();
    currentEndRoad->Init();
}

void EndRoadHandler::UpdateHighScoreLevelEnd() { endRoadFeature->UpdateHighScoreLevelEnd(); }
