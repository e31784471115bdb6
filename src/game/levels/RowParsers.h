#pragma once

#include <stdexcept>

#include "game/levels/LevelRecords.h"

/// Each parser turns the cells of one row of a level sheet into a record, all but its lane and distance.
/// Numbers have "." for their point in every locale, since the sheets ship with the game.
namespace Tarvo::LevelParser {

using Cells = std::vector<std::string>;

struct ParseConstants {
    static constexpr std::string_view LevelEnd = "Level End";
};

/// A cell that is missing, or that holds something other than the number it should.
class CellError : public std::runtime_error {
public:
    size_t cell;

    CellError(size_t cell, const std::string& fault) : std::runtime_error(fault), cell(cell) {}
};

// The words that the parsers know, in the order of their enums. Any other word reads as the first.
extern const Cells BoosterWords, GateWords, ObstacleWords, UfoWords;

struct ArmGateParser {
    static ParserArmGateData Parse(const Cells& cells);
};
struct BoosterParser {
    static ParserBoosterData Parse(const Cells& cells);
};
struct GateParser {
    static ParserGateData Parse(const Cells& cells);
};
struct HumanGroupParser {
    static ParserHumanGroupData Parse(const Cells& cells);
};
struct LevelEndParser {
    static ParserLevelEndData Parse(const Cells&) { return {}; }
};
struct MoneyParser {
    static ParserMoneyData Parse(const Cells&) { return {}; }
};
struct ObstacleParser {
    static ParserObstacleData Parse(const Cells& cells);
};
struct UfoParser {
    static ParserUfoData Parse(const Cells& cells);
};
struct WallParser {
    static ParserWallData Parse(const Cells& cells);
};

}  // namespace Tarvo::LevelParser
