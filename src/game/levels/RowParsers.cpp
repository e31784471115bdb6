/*
 * Turns the cells of one sheet row into typed records, one parser for each kind of row. Cell 0
 * holds the row's tag, so the parsers read their values from cell 1 on. They share small helpers
 * that fetch a cell, match a word to an enum, or read a number. Missing required cells and bad
 * gate numbers throw a `CellError`, while unknown words and human letters fall back to a default
 * value, in some cases with a log line.
 */
#include "game/levels/RowParsers.h"

#include <fmt/format.h>

#include <limits>

#include "framework/extensions/TarvoStringExtensions.h"
#include "platform/core/Culture.h"
#include "platform/core/Log.h"

namespace Tarvo::LevelParser {

const Cells BoosterWords = {"Slow", "Fast", "Slime"};
const Cells GateWords = {"Range", "Speed", "Power", "AddArm"};
const Cells ObstacleWords = {"Barrier", "SawH", "SawV", "Cone", "Inout1", "Inout2", "Pod", "Spike3", "Spike6", "Spike9"};
const Cells UfoWords = {"", "TankerL", "TankerR", "BonusR", "BonusL", "BonusU"};

namespace {

using TarvoStringExtensions::Split;

const std::string& CellAt(const Cells& cells, size_t cell) {
    if (cell >= cells.size()) throw CellError(cell, "the cell is missing");
    return cells[cell];
}

// The position of the word becomes the enum's value, so "Cone" in `ObstacleWords` gives
// `ObstacleType(3)`. A word put in the middle of a list shifts all those after it, and the enum
// must shift with it.
template <class Enum> Enum FromWord(const Cells& words, const std::string& word) {
    const auto found = std::ranges::find(words, word);
    return found == words.end() ? Enum{} : Enum(found - words.begin());
}

// `index` picks the token, while `cell` serves only to place the error in the row.
float Number(const Cells& tokens, size_t index, size_t cell) {
    if (index >= tokens.size()) throw CellError(cell, "a number is missing");
    const std::optional<double> number = ParseNumber(tokens[index]);
    // The range is checked before the cast, since a double too large for a float has no defined
    // result.
    if (!number || std::abs(*number) > std::numeric_limits<float>::max())
        throw CellError(cell, '"' + tokens[index] + "\" is not a number");
    return float(*number);
}

HumanParserAttributeType GroupType(const std::string& tag) {
    const auto type = FromWord<HumanParserAttributeType>({"", "HG", "BAR1", "BAR2", "BAR3", "CAR1", "CAR2"}, tag);
    if (type != HumanParserAttributeType::Invalid) return type;
    if (tag.find("BAR") != tag.npos)
        Log::Info("INVALID BARRICADE TYPE: {}", tag);
    else if (tag.find("CAR") != tag.npos)
        Log::Info("INVALID VEHICLE TYPE: {}", tag);
    return type;
}

/// Reads the type letters of a group, one human at a time.
class HumanLetters {
public:
    explicit HumanLetters(std::string_view letters) : letters(letters) {}

    bool AtEnd() const { return next >= letters.size(); }

    // Takes one to three letters for each human, so "NS2BS1" gives Normal, Shooter2 and
    // BossShooter1. Call it only while `AtEnd()` is false.
    HumanParserTypes Read() {
        switch (letters[next++]) {
            case 'N': return HumanParserTypes::Normal;
            case 'A': return HumanParserTypes::Armored;
            case 'F': return HumanParserTypes::Fat;
            case 'S': return ReadNumbered(HumanParserTypes::Shooter1, '2', "SHOOTER");
            case 'B':
                return !AtEnd() && letters[next] == 'S' ? ReadBossShooter() : ReadNumbered(HumanParserTypes::Boss1, '4', "BOSS");
            default: Log::Error("UNKNOWN HUMAN TYPE: {}", letters); return HumanParserTypes::Invalid;
        }
    }

private:
    HumanParserTypes ReadNumbered(HumanParserTypes first, char lastDigit, std::string_view family) {
        if (AtEnd()) {
            Log::Error("MISSING {} TYPE: {}", family, letters);
            return HumanParserTypes::Invalid;
        }
        const char digit = letters[next++];
        // Counts up from `first`, so the enum must keep each family's values in a row: '2' after
        // 'S' gives Shooter1 + 1. A wrong character is used up too, so "S7N" gives Invalid, then
        // Normal.
        return digit >= '1' && digit <= lastDigit ? HumanParserTypes(int(first) + digit - '1') : Refuse(family, digit);
    }

    HumanParserTypes ReadBossShooter() {
        const std::string_view digit = letters.substr(next + 1, 1);
        // When the digit is missing this steps one past the end, which is why `AtEnd` tests with
        // `>=`.
        next += 2;
        if (digit == "1") return HumanParserTypes::BossShooter1;
        if (digit == "2") return HumanParserTypes::BossShooter2;
        Log::Error("MISSING BOSS SHOOTER TYPE: {}", letters);
        return Refuse("BOSS", 'S');
    }

    HumanParserTypes Refuse(std::string_view family, char letter) const {
        Log::Error("INVALID {} TYPE: {} at index: {} in data: {}", family, letter, next - 1, letters);
        return HumanParserTypes::Invalid;
    }

    std::string_view letters;
    size_t next = 0;
};

}  // namespace

ParserArmGateData ArmGateParser::Parse(const Cells& cells) {
    ParserArmGateData gate;
    for (size_t cell = 1; cell < cells.size(); ++cell) {
        const Cells tokens = Split(cells[cell], ' ');
        if (tokens[0] != "Egg" && tokens[0] != "Hit") continue;
        std::vector<float>& list = tokens[0] == "Egg" ? gate.EggRequirements : gate.HitRequirements;
        // The first filled list wins; a later cell of the same kind is logged and skipped.
        if (!list.empty()) {
            Log::Error("Multiple {} requirements found in the same gate data: {}", tokens[0], fmt::join(cells, " "));
            continue;
        }
        for (size_t i = 1; i < tokens.size(); ++i) list.push_back(Number(tokens, i, cell));
    }
    return gate;
}

ParserBoosterData BoosterParser::Parse(const Cells& cells) {
    ParserBoosterData booster;
    booster.Type = FromWord<BoosterType>(BoosterWords, CellAt(cells, 1));
    return booster;
}

ParserGateData GateParser::Parse(const Cells& cells) {
    ParserGateData gate;
    const Cells values = Split(CellAt(cells, 1), ' ');
    // `cells[0]` needs no check of its own, because `CellAt(cells, 1)` above has already thrown
    // for a shorter row.
    gate.IsStaminaGate = cells[0] == "SG";
    gate.Type = FromWord<GateType>(GateWords, values[0]);
    if (!gate.IsStaminaGate) {
        gate.BaseValue = Number(values, 1, 1);
        gate.IncreaseValue = Number(values, 2, 1);
    }
    // The optional cells may come in any order. "AS 30" sets both the slime armor and an amount of
    // 30, while "A 30" sets the amount alone.
    for (size_t cell = 2; cell < cells.size(); ++cell) {
        const Cells tokens = Split(cells[cell], ' ');
        if (tokens[0] == "S") gate.IsSliding = true;
        if (tokens[0] == "AS") gate.IsSlimeArmor = true;
        if (tokens[0] == "A" || tokens[0] == "AS") gate.ArmorAmount = Number(tokens, 1, cell);
    }
    return gate;
}

ParserHumanGroupData HumanGroupParser::Parse(const Cells& cells) {
    ParserHumanGroupData group;
    group.AttributeType = GroupType(CellAt(cells, 0));
    // Unknown letters stay in the list as Invalid humans, so they still count towards the group's
    // size.
    for (HumanLetters letters(CellAt(cells, 1)); !letters.AtEnd();) group.HumanTypes.push_back(letters.Read());
    Cells speeds = Split(CellAt(cells, 2), '-');
    // Makes both speeds safe to index, however many parts the cell has; "3-5" gives 3 and 5.
    speeds.resize(2);
    // Unlike `Number`, a speed that can't be read becomes 0 and does not throw.
    group.MoveSpeed1 = float(ParseNumber(speeds[0]).value_or(0));
    group.MoveSpeed2 = float(ParseNumber(speeds[1]).value_or(0));
    return group;
}

ParserObstacleData ObstacleParser::Parse(const Cells& cells) {
    ParserObstacleData obstacle;
    obstacle.Type = FromWord<ObstacleType>(ObstacleWords, CellAt(cells, 1));
    return obstacle;
}

ParserUfoData UfoParser::Parse(const Cells& cells) {
    ParserUfoData ufo;
    ufo.Type = FromWord<UfoType>(UfoWords, CellAt(cells, 1));
    return ufo;
}

// The words count in whichever cell they stand, but must match the whole cell. Both may be set,
// and a row with neither leaves both false.
ParserWallData WallParser::Parse(const Cells& cells) {
    ParserWallData wall;
    wall.IsShort = std::ranges::count(cells, "Short") > 0;
    wall.IsWide = std::ranges::count(cells, "Wide") > 0;
    return wall;
}

}  // namespace Tarvo::LevelParser
