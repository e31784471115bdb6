#pragma once

#include <memory>
#include <vector>

#include "game/levels/LevelRecords.h"

/// What stands on one level's road, as read from its sheet.
struct LevelLayoutData {
    using Record = Tarvo::LevelParser::ParserBaseData;

    std::vector<Tarvo::LevelParser::ParserArmGateData> armGateData;
    std::vector<Tarvo::LevelParser::ParserLevelEndData> levelEndData;
    std::vector<Tarvo::LevelParser::ParserBoosterData> boosterData;
    std::vector<Tarvo::LevelParser::ParserHumanGroupData> humanGroupData;
    std::vector<Tarvo::LevelParser::ParserGateData> gateData;
    std::vector<Tarvo::LevelParser::ParserUfoData> ufoData;
    std::vector<Tarvo::LevelParser::ParserMoneyData> moneyData;
    std::vector<Tarvo::LevelParser::ParserObstacleData> obstacleData;
    std::vector<Tarvo::LevelParser::ParserWallData> wallData;

    /// The nine lists one after another, which is the order of building.
    std::vector<const Record*> GetAllData() const;
    /// Adds each record to the list of its type.
    void AddData(const std::vector<std::unique_ptr<Record>>& records);
};
