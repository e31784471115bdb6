#include "game/levels/LevelSheet.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>

#include "framework/extensions/TarvoStringExtensions.h"
#include "game/levels/RowParsers.h"
#include "platform/core/Assets.h"
#include "platform/core/Culture.h"
#include "platform/core/DataFile.h"
#include "player/LimbTypes.h"

using namespace Tarvo::LevelParser;
using TarvoStringExtensions::Split;
using TarvoStringExtensions::Trim;

namespace {

using Record = std::unique_ptr<ParserBaseData>;

/// The distance and the lane come before the cells that the row parsers read.
constexpr size_t LeadingCells = 2;
/// Blocks. The scenery reaches no further.
constexpr float LongestRoad = 100;
constexpr float FastestHuman = 100;
/// Rows of things. A level of a minute offers a choice about every three seconds, and holds a few dozen.
constexpr size_t MostRows = 100;
/// Either side of 0. A gate's value adds to a stat's level, whose whole span is a thousand, and its label must fit across the
/// gate; a point of damage from the strongest arm is a few hundred. Armour is as much damage.
constexpr float MostGateValue = 1000;
constexpr float MostGateIncrease = 10;
constexpr float MostGateArmour = 10000;
/// An arm gate's hit list holds the damage that raises its arms from each limb level to the next.
constexpr size_t MostLimbLevelsGained = MaxLimbLevel - 1;
/// A portal to a deck sets the alien down on the road about 9 seconds on.
constexpr float DeckLength = 10;
/// After each loop of this many levels, money is worth more.
constexpr int MostLevelsInALoop = 10000;
/// Bytes. The biggest shipped sheet holds about a thousand, and 100 rows with a long comment on each need far less. Reading
/// a sheet takes time and memory with its size, which this keeps to a few milliseconds and megabytes.
constexpr size_t MostBytes = 256 * 1024;
/// Distances are compared in millionths of a block as the sheet wrote them; one with more decimals would be compared as
/// another. The least of them, a millionth, is still a float well above the least that the road can hold.
constexpr size_t MostDecimals = 6;
/// Spreadsheet programs begin their text with it.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

/// Requires every cell from `first` on to begin with one of the words.
void RequireWords(const Cells& cells, size_t first, const Cells& words) {
    for (size_t cell = first; cell < cells.size(); ++cell) {
        const std::string word = cells[cell].substr(0, cells[cell].find(' '));
        if (word.empty() || std::ranges::count(words, word) == 0)
            throw CellError(cell, fmt::format("\"{}\" means nothing here", cells[cell]));
    }
}

/// A row with at most one cell after its tag, holding one of the words.
template <class Parser> Record ReadWordRow(const Cells& cells, const Cells& words) {
    if (cells.size() > 1 && (cells[1].empty() || std::ranges::count(words, cells[1]) == 0)) RequireWords(cells, 1, {});
    RequireWords(cells, 2, {});
    return std::make_unique<decltype(Parser::Parse(cells))>(Parser::Parse(cells));
}

/// The words of a cell, however many blanks stand between them.
size_t CountWords(std::string_view text) {
    size_t words = 0;
    for (size_t at = text.find_first_not_of(' '); at != text.npos; at = text.find_first_not_of(' ', text.find(' ', at))) ++words;
    return words;
}

Record ReadArmGate(const Cells& cells) {
    RequireWords(cells, 1, {"Egg", "Hit"});
    for (size_t cell = 1; cell < cells.size(); ++cell) {
        // Counted before the numbers are read, which would take long for a list of millions.
        const bool isEggs = cells[cell].starts_with("Egg");
        const size_t most = isEggs ? MostArmsOfAnAlien : MostLimbLevelsGained;
        if (CountWords(cells[cell]) > most + 1)
            throw CellError(cell, fmt::format("an arm gate uses at most {} of these, one for each {}", most,
                                              isEggs ? "arm that an alien holds" : "limb level above the first"));
        const Cells tokens = Split(cells[cell], ' ');
        if (std::ranges::count(tokens, "") > 0) throw CellError(cell, "the numbers of a list are set apart by single blanks");
        const auto isRequirement = [](const std::string& token) { return ParseNumber(token).value_or(0) >= 0.001; };
        if (tokens.size() < 2 || !std::all_of(tokens.begin() + 1, tokens.end(), isRequirement))
            throw CellError(cell, "requirements must be numbers above 0");
        const auto isSameKind = [&](const std::string& earlier) { return earlier.starts_with(tokens[0]); };
        if (std::any_of(cells.begin(), cells.begin() + int(cell), isSameKind))
            throw CellError(cell, "the gate has these requirements already");
    }
    return std::make_unique<ParserArmGateData>(ArmGateParser::Parse(cells));
}

Record ReadGate(const Cells& cells) {
    const ParserGateData gate = GateParser::Parse(cells);
    RequireWords({cells[0], cells[1]}, 1, GateWords);
    RequireWords(cells, 2, {"S", "A", "AS"});
    if (std::abs(gate.BaseValue) > MostGateValue || std::abs(gate.IncreaseValue) > MostGateIncrease)
        throw CellError(1,
                        fmt::format("a gate's value lies within {0} either side of 0, and what a point of damage adds within {1}",
                                    MostGateValue, MostGateIncrease));
    for (size_t cell = 2; cell < cells.size(); ++cell) {
        const Cells tokens = Split(cells[cell], ' ');
        if (tokens[0] == "S") continue;
        // The parser has read it.
        const double armour = ParseNumber(tokens[1]).value_or(0);
        if (armour < 0 || armour > MostGateArmour) throw CellError(cell, fmt::format("armour is from 0 to {}", MostGateArmour));
    }
    return std::make_unique<ParserGateData>(gate);
}

Record ReadHumans(const Cells& cells) {
    const ParserHumanGroupData group = HumanGroupParser::Parse(cells);
    if (group.HumanTypes.empty() || std::ranges::count(group.HumanTypes, HumanParserTypes::Invalid) > 0)
        throw CellError(1, fmt::format("\"{}\" is not a list of humans", cells[1]));
    for (const std::string& piece : Split(cells[2], '-')) {
        const std::optional<double> speed = ParseNumber(piece);
        if (!speed || *speed > FastestHuman) throw CellError(2, "speeds are written as 4 or as 4-6");
    }
    RequireWords(cells, 3, {});
    return std::make_unique<ParserHumanGroupData>(group);
}

Record ReadRecord(const Cells& cells) {
    const std::string& tag = cells[0];
    if (tag == ParseConstants::LevelEnd) return ReadWordRow<LevelEndParser>(cells, {});
    if (tag == "AG") return ReadArmGate(cells);
    if (tag == "G" || tag == "SG") return ReadGate(cells);
    if (tag == "BST") return ReadWordRow<BoosterParser>(cells, BoosterWords);
    if (tag == "OBS") return ReadWordRow<ObstacleParser>(cells, ObstacleWords);
    if (tag == "UFO") return ReadWordRow<UfoParser>(cells, UfoWords);
    if (tag == "WALL") return ReadWordRow<WallParser>(cells, {"Short", "Wide"});
    if (tag == "MONEY") return ReadWordRow<MoneyParser>(cells, {});
    if (std::ranges::count(Cells{"HG", "BAR1", "BAR2", "BAR3", "CAR1", "CAR2"}, tag) > 0) return ReadHumans(cells);
    throw CellError(0, fmt::format("\"{}\" is no kind of row", tag));
}

/// How many decimals a number is written with, leaving out zeros at its end: 1 for "1.50", 4 for "125e-4" and 0 for "1000e-3".
size_t WrittenDecimals(std::string_view number) {
    if (number.starts_with('+') || number.starts_with('-')) number.remove_prefix(1);
    const size_t exponentAt = std::min(number.find_first_of("eE"), number.size());
    std::string_view exponentText = number.substr(std::min(exponentAt + 1, number.size()));
    if (exponentText.starts_with('+')) exponentText.remove_prefix(1);
    int exponent = 0;
    const char* end = exponentText.data() + exponentText.size();
    const auto [stop, error] = std::from_chars(exponentText.data(), end, exponent);
    if (!exponentText.empty() && (error != std::errc() || stop != end)) return std::numeric_limits<size_t>::max();

    const std::string_view mantissa = number.substr(0, exponentAt);
    const size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::string_view whole = mantissa.substr(0, point), fraction = mantissa.substr(std::min(point + 1, mantissa.size()));
    // The digits of the whole part and then of the fraction, up to the last that is not 0.
    size_t digits = 0;
    if (fraction.find_last_not_of('0') != fraction.npos)
        digits = whole.size() + fraction.find_last_not_of('0') + 1;
    else if (whole.find_last_not_of('0') != whole.npos)
        digits = whole.find_last_not_of('0') + 1;
    return size_t(std::max(int64_t(digits) - int64_t(whole.size()) - exponent, int64_t(0)));
}

Record ReadRow(std::string_view line, double& distance) {
    // Blank cells at the end of a row, which spreadsheet programs add to square a sheet, are left out before it is split.
    const size_t lastFilled = line.find_last_not_of(", \t\r");
    Cells cells = lastFilled == line.npos ? Cells{} : Split(line.substr(0, lastFilled + 1), ',');
    for (std::string& cell : cells) cell = std::string(Trim(cell));
    if (cells.size() <= LeadingCells) throw CellError(cells.size(), "a row needs a distance, a lane and a kind");

    const std::optional<double> time = ParseNumber(cells[0]);
    if (!time || *time <= 0 || *time > LongestRoad)
        throw CellError(0, fmt::format("the distance must be above 0 and at most {}", LongestRoad));
    if (WrittenDecimals(cells[0]) > MostDecimals)
        throw CellError(0, fmt::format("a distance is written with at most {} decimals", MostDecimals));
    const size_t lane = cells[1].size() == 1 ? std::string_view("LMRF").find(cells[1][0]) : std::string_view::npos;
    if (lane == std::string_view::npos) throw CellError(1, "the lane must be L, M, R or F");

    try {
        Record record = ReadRecord({cells.begin() + LeadingCells, cells.end()});
        record->Time = float(*time);
        distance = *time;
        record->RoadPosition = RoadPosition(lane);
        return record;
    } catch (CellError& error) {
        error.cell += LeadingCells;
        throw;
    }
}

void RequireSeats(const Record& record, const GroupSeats& seats) {
    const auto* group = dynamic_cast<const ParserHumanGroupData*>(record.get());
    if (!group) return;
    const auto room = seats.find(group->AttributeType);
    if (room != seats.end() && group->HumanTypes.size() > room->second)
        throw CellError(LeadingCells + 1, fmt::format("this group has room for at most {} humans", room->second));
}

/// What a whole sheet may hold, for the game to play it within its frame and for the alien to get through it in well under
/// three minutes. Each is half as much again as the busiest sheet holds or more, but for the tankers, 4 to its 3, and the portal.
struct SheetBound {
    std::string_view what;
    size_t most;
};
/// Each human is a body, and each egg of its catch one more thing on the road.
constexpr SheetBound HumansAndEggs{"humans, counting each egg that a catch gives as one more", 80};
/// They break into many bodies.
constexpr SheetBound VehiclesAndBarricades{"vehicles and barricades", 5};
/// The biggest things on the road.
constexpr SheetBound ArmGates{"arm gates", 6};
/// Each can hold the alien back for about a second.
constexpr SheetBound Hindrances{"obstacles, walls, barricades and slowing pads", 24};
/// A gate is drawn with its labels from far off, and armour adds a body for each plank.
constexpr SheetBound Gates{"gates", 16};
/// Each is drawn with thousands of triangles.
constexpr SheetBound Tankers{"tankers", 4};
/// Its deck is a whole second road.
constexpr SheetBound DeckPortals{"portal to a deck", 1};

/// What a sheet may draw, in hundreds of triangles as the road builds its things, each seen from near at hand: a crowd of plain
/// humans draws more than a boss who gives as many eggs, and a car more than a barricade. The heaviest sheet that these allow,
/// which holds its crowds in cars and its hindrances as slime pads, the kinds that cost the most in play, draws at most about
/// 146,000 triangles in a frame, of the 150,000 that a frame may draw.
struct DrawnBound {
    std::string_view what;
    size_t hundreds;
};
constexpr DrawnBound Drawn{"a sheet's things", 1370};
/// Humans run and vehicles drive ahead of the alien once it comes near, so that all of them can be in sight at once wherever
/// they stood.
constexpr DrawnBound DrawnCrowds{"a sheet's humans, with what holds them,", 373};
/// They stand close together where they hold the alien back, and goo flies from its limbs as it leaves each slime pad.
constexpr DrawnBound DrawnHindrances{"a sheet's obstacles, walls and slowing pads", 130};

/// What a thing draws, in hundreds of triangles, rounded up: a human of its kind and what holds it, or what stands there.
size_t DrawnHundreds(const ParserBaseData& record) {
    using enum HumanParserTypes;
    if (const auto* group = dynamic_cast<const ParserHumanGroupData*>(&record)) {
        static const std::map<HumanParserAttributeType, size_t> holders = {{HumanParserAttributeType::Barricade, 6},
                                                                           {HumanParserAttributeType::BarricadePolice, 5},
                                                                           {HumanParserAttributeType::BarricadeArmy, 10},
                                                                           {HumanParserAttributeType::HumanTruck, 16},
                                                                           {HumanParserAttributeType::DestructibleTruck, 27}};
        const auto holder = holders.find(group->AttributeType);
        size_t hundreds = holder == holders.end() ? 0 : holder->second;
        // Bosses are bigger, and shooters carry a weapon and fire bullets with their flashes, which the road does not build.
        for (HumanParserTypes type : group->HumanTypes) {
            const bool isShooter = type == Shooter1 || type == Shooter2 || type == BossShooter1 || type == BossShooter2;
            hundreds += isShooter ? 17 : type == Normal || type == Armored || type == Fat ? 12 : 14;
        }
        return hundreds;
    }
    if (const auto* obstacle = dynamic_cast<const ParserObstacleData*>(&record)) {
        // In the order of the obstacles: the barrier, both saws, the cone, both pins, the capsule and the spikes.
        constexpr size_t obstacles[] = {4, 4, 4, 3, 6, 11, 18, 3, 4, 5};
        return obstacles[std::min(size_t(obstacle->Type), std::size(obstacles) - 1)];
    }
    if (const auto* wall = dynamic_cast<const ParserWallData*>(&record)) return wall->IsShort ? 9 : wall->IsWide ? 25 : 14;
    if (const auto* booster = dynamic_cast<const ParserBoosterData*>(&record))
        return booster->Type == BoosterType::Slime ? 17 : 1;
    if (const auto* ufo = dynamic_cast<const ParserUfoData*>(&record))
        return ufo->Type >= UfoType::BonusR ? 299 : ufo->Type == UfoType::Invalid ? 0 : 53;
    if (dynamic_cast<const ParserArmGateData*>(&record)) return 7;
    if (dynamic_cast<const ParserGateData*>(&record)) return 4;
    if (dynamic_cast<const ParserMoneyData*>(&record)) return 5;
    return 0;
}

/// What a stretch of road may hold, wherever it begins: half as much again as a shipped sheet holds in a block, twice its gates,
/// and half as much again in ten blocks. Eight things in a block already cost the frame more than its time when drawn.
struct StretchBound {
    std::string_view what;
    size_t most;
    /// Blocks.
    float length;
};
/// What stands together comes within the alien's reach at once.
constexpr StretchBound ThingsInABlock{"things", 6, 1};
/// Two fit side by side, and of those at one distance only one can be taken.
constexpr StretchBound GatesInABlock{"gates", 4, 1};
/// About what the alien sees ahead of it.
constexpr StretchBound ThingsInTenBlocks{"things", 24, 10};

/// A distance as the sheet wrote it, in millionths of a block, so that two distances written with up to six decimals are
/// compared as written. In a float, 10.2 blocks less 10 lies below 0.2.
int64_t WrittenDistance(double distance) { return std::llround(distance * 1e6); }

/// Counts what the rows of a sheet hold, and refuses the cell that takes it past a bound.
class SheetLoad {
public:
    explicit SheetLoad(const CatchEggs& eggs) : eggs(eggs) {}

    /// `distance` is the record's as the sheet wrote it.
    void Add(const ParserBaseData& record, double distance) {
        if (!dynamic_cast<const ParserLevelEndData*>(&record)) {
            Place(ThingsInABlock, distance);
            Place(ThingsInTenBlocks, distance);
        }
        if (dynamic_cast<const ParserGateData*>(&record)) {
            Count(Gates, 1, LeadingCells);
            Place(GatesInABlock, distance);
        }
        if (const auto* ufo = dynamic_cast<const ParserUfoData*>(&record); ufo && ufo->Type != UfoType::Invalid)
            Count(ufo->Type >= UfoType::BonusR ? DeckPortals : Tankers, 1, LeadingCells + 1);
        if (const auto* group = dynamic_cast<const ParserHumanGroupData*>(&record)) {
            if (group->AttributeType != HumanParserAttributeType::Normal) Count(VehiclesAndBarricades, 1, LeadingCells);
            const bool isBarricade = group->AttributeType == HumanParserAttributeType::Barricade ||
                                     group->AttributeType == HumanParserAttributeType::BarricadePolice ||
                                     group->AttributeType == HumanParserAttributeType::BarricadeArmy;
            if (isBarricade) Count(Hindrances, 1, LeadingCells);
            size_t weight = 0;
            for (HumanParserTypes type : group->HumanTypes) {
                const auto found = eggs.find(type);
                weight += 1 + size_t(found == eggs.end() ? 0 : std::max(found->second, 0));
            }
            Count(HumansAndEggs, weight, LeadingCells + 1);
        } else if (dynamic_cast<const ParserArmGateData*>(&record)) {
            Count(ArmGates, 1, LeadingCells);
        } else if (dynamic_cast<const ParserObstacleData*>(&record) || dynamic_cast<const ParserWallData*>(&record)) {
            Count(Hindrances, 1, LeadingCells);
        } else if (const auto* booster = dynamic_cast<const ParserBoosterData*>(&record)) {
            if (booster->Type != BoosterType::Fast) Count(Hindrances, 1, LeadingCells);
        }
        // Last, so that a thing beyond the bound of its kind is refused as such.
        const bool isGroup = dynamic_cast<const ParserHumanGroupData*>(&record) != nullptr;
        const auto* pad = dynamic_cast<const ParserBoosterData*>(&record);
        if (isGroup) Count(DrawnCrowds, DrawnHundreds(record), LeadingCells + 1);
        if (dynamic_cast<const ParserObstacleData*>(&record) || dynamic_cast<const ParserWallData*>(&record) ||
            (pad && pad->Type != BoosterType::Fast))
            Count(DrawnHindrances, DrawnHundreds(record), LeadingCells);
        Count(Drawn, DrawnHundreds(record), LeadingCells + (isGroup ? 1 : 0));
    }

private:
    void Count(const SheetBound& bound, size_t amount, size_t cell) {
        size_t& count = counts[bound.what];
        count += amount;
        if (count > bound.most) throw CellError(cell, fmt::format("a sheet holds at most {} {}", bound.most, bound.what));
    }

    void Count(const DrawnBound& bound, size_t hundreds, size_t cell) {
        size_t& count = counts[bound.what];
        count += hundreds;
        if (count > bound.hundreds)
            throw CellError(cell, fmt::format("{} draw at most {} triangles together", bound.what, bound.hundreds * 100));
    }

    /// Refuses the distance that puts too many in a stretch: of the stretches that hold it, the fullest begins at a thing.
    void Place(const StretchBound& bound, double distance) {
        std::vector<int64_t>& times = places[bound.length][bound.what];
        const int64_t at = WrittenDistance(distance), length = WrittenDistance(bound.length);
        times.push_back(at);
        for (int64_t start : times) {
            if (start > at || start + length <= at) continue;
            const auto within = [&](int64_t t) { return start <= t && t < start + length; };
            if (size_t(std::ranges::count_if(times, within)) > bound.most) {
                const std::string stretch =
                    bound.length == 1 ? "one block of road holds" : fmt::format("{} blocks of road hold", bound.length);
                throw CellError(0, fmt::format("{} at most {} {}", stretch, bound.most, bound.what));
            }
        }
    }

    const CatchEggs& eggs;
    std::map<std::string_view, size_t> counts;
    /// The distances of the things that each bound counts, by the length of its stretch.
    std::map<float, std::map<std::string_view, std::vector<int64_t>>> places;
};

/// Where the last portal to a deck stands on the road.
struct Portal {
    size_t row = 0;
    int64_t distance = 0;
};

/// The sheets read so far, by their file.
using ReadSheets = std::map<std::string, std::shared_ptr<const LevelLayoutData>>;

LevelCampaign::Layouts ReadListed(const DataValue& names, const GroupSeats& seats, const CatchEggs& eggs, ReadSheets& read) {
    LevelCampaign::Layouts layouts;
    for (const DataValue& name : names.Items(1)) {
        if (!Assets::StaysInside(name.Text())) name.Fail("a sheet must lie inside the folder levels");
        const std::string file = "levels/" + name.Text();
        std::shared_ptr<const LevelLayoutData>& layout = read[std::filesystem::path(file).lexically_normal().generic_string()];
        if (!layout) layout = std::make_shared<LevelLayoutData>(ReadLevelSheet(Assets::ReadText(file), file, seats, eggs));
        layouts.push_back(layout);
    }
    return layouts;
}

}  // namespace

LevelLayoutData ReadLevelSheet(std::string_view text, std::string_view fileName, const GroupSeats& seats, const CatchEggs& eggs) {
    if (text.size() > MostBytes) throw AssetError(fmt::format("{}: a sheet holds at most {} bytes", fileName, MostBytes));
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    std::vector<Record> records;
    SheetLoad load(eggs);
    std::optional<Portal> lastPortal;
    // As the sheet wrote it, of all that stands on the road.
    int64_t farthest = 0;
    const auto refusal = [&](size_t row, const CellError& error) {
        return AssetError(fmt::format("{}: row {}, cell {}: {}", fileName, row + 1, error.cell + 1, error.what()));
    };
    const auto hasEnded = [&] { return !records.empty() && dynamic_cast<ParserLevelEndData*>(records.back().get()); };
    for (size_t row = 0, next = 0; next <= text.size(); ++row) {
        std::string_view line = text.substr(next, text.find('\n', next) - next);
        next += line.size() + 1;
        line = Trim(line.substr(0, line.find('#')));
        if (line.empty()) continue;
        try {
            if (hasEnded()) throw CellError(0, "nothing may follow the level's end");
            if (records.size() == MostRows) throw CellError(0, fmt::format("a sheet holds at most {} rows", MostRows));
            double distance = 0;
            records.push_back(ReadRow(line, distance));
            RequireSeats(records.back(), seats);
            load.Add(*records.back(), distance);
            if (const auto* ufo = dynamic_cast<const ParserUfoData*>(records.back().get());
                ufo && ufo->Type >= UfoType::BonusR && (!lastPortal || WrittenDistance(distance) > lastPortal->distance))
                lastPortal = Portal{row, WrittenDistance(distance)};
            if (hasEnded() && lastPortal && WrittenDistance(distance) - lastPortal->distance < WrittenDistance(DeckLength))
                throw refusal(
                    lastPortal->row,
                    CellError(0, fmt::format("a portal to a deck needs {} of road after it before the level's end", DeckLength)));
            if (hasEnded() && farthest > WrittenDistance(distance)) throw CellError(0, "something stands beyond the level's end");
            farthest = std::max(farthest, WrittenDistance(distance));
        } catch (const CellError& error) {
            throw refusal(row, error);
        }
    }
    if (!hasEnded()) throw AssetError(fmt::format("{}: the last row must be \"{}\"", fileName, ParseConstants::LevelEnd));

    LevelLayoutData layout;
    layout.AddData(records);
    return layout;
}

LevelCampaign LevelCampaign::Read(const DataValue& data, const GroupSeats& seats, const CatchEggs& eggs) {
    ReadSheets read;
    LevelCampaign campaign{.allLevels = ReadListed(data["allLevels"], seats, eggs, read),
                           .bonusLevels = ReadListed(data["bonusLevels"], seats, eggs, read)};
    campaign.loopIndex = data["loopIndex"].Int(0, MostLevelsInALoop);
    campaign.repeatIndex = data["repeatIndex"].Int(0, int(campaign.allLevels.size()) - 1);
    return campaign;
}
