#pragma once

#include <map>
#include <string_view>

#include "game/levels/LevelLayoutData.h"

class DataValue;

/// The most humans that a group of each kind has room for, from its template. A kind that is not listed is not limited here.
using GroupSeats = std::map<Tarvo::LevelParser::HumanParserAttributeType, size_t>;
/// The eggs that the catch of each kind of human gives, from the tuning. A kind that is not listed gives none here.
using CatchEggs = std::map<Tarvo::LevelParser::HumanParserTypes, int>;

/// The most arms that an alien holds, one in each of its arm places. An arm gate gives no more, so its list of eggs for each arm
/// needs no more entries.
inline constexpr size_t MostArmsOfAnAlien = 16;

/// Reads a level sheet, as assets/levels/README.md describes it. The row parsers forgive unknown words; this does not,
/// and throws an `AssetError` that names the file, the row and the cell.
LevelLayoutData ReadLevelSheet(std::string_view text, std::string_view fileName, const GroupSeats& seats = {},
                               const CatchEggs& eggs = {});

/// Every level of the game, in order of play.
struct LevelCampaign {
    using Layouts = std::vector<std::shared_ptr<const LevelLayoutData>>;

    int loopIndex = 0;
    int repeatIndex = 0;
    Layouts allLevels;
    Layouts bonusLevels;

    /// Reads the list, and each sheet under assets/levels that it names. A sheet that is named more than once is read once, and
    /// its levels share its layout.
    static LevelCampaign Read(const DataValue& data, const GroupSeats& seats = {}, const CatchEggs& eggs = {});
};
