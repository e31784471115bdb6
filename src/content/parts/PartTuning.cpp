/*
 * Loads the tuning numbers from JSON into one cached object. Each number is fetched by its key
 * together with the table of ranges, which the top level and the end roads share. A new number
 * therefore needs a field, a row in the table and a line in the matching reader.
 */
#include "content/parts/PartTuning.h"

#include "platform/core/Assets.h"
#include "platform/core/DataFile.h"

namespace content {
namespace {

/// What the game can play. Factors are on the alien's speed, speeds in units a second, money for each pile.
constexpr FieldRange Ranges[] = {
    {"speedUpFactor", 1, 3},  {"speedDownFactor", 0.1f, 1}, {"slimeFactor", 0.1f, 1},  {"gateSlideSpeed", 0.1f, 10},
    {"eggSpeed", 1, 60},      {"roadMoney", 0, 1e6f},       {"capsuleMoney", 0, 1e6f}, {"rowSpacing", 4, 30},
    {"rows", 2, 40},          {"firstHealth", 1, 1e7f},     {"lastHealth", 1, 1e7f},   {"firstMoney", 0, 1e6f},
    {"moneyPerRow", 0, 1e5f},
};

// Serves the listed end roads and the bonus one alike, so both have the same keys and limits. The
// colour has no row in the table.
PartTuning::EndRoad ReadEndRoad(const DataValue& data) {
    return {.rows = data.Int("rows", Ranges),
            .firstHealth = data.Float("firstHealth", Ranges),
            .lastHealth = data.Float("lastHealth", Ranges),
            .firstMoney = data.Float("firstMoney", Ranges),
            .moneyPerRow = data.Float("moneyPerRow", Ranges),
            .color = data["color"].AsColor()};
}

PartTuning Read(const DataValue& data) {
    PartTuning tuning{.speedUpFactor = data.Float("speedUpFactor", Ranges),
                      .speedDownFactor = data.Float("speedDownFactor", Ranges),
                      .slimeFactor = data.Float("slimeFactor", Ranges),
                      .gateSlideSpeed = data.Float("gateSlideSpeed", Ranges),
                      .eggSpeed = data.Float("eggSpeed", Ranges),
                      .roadMoney = data.Float("roadMoney", Ranges),
                      .capsuleMoney = data.Float("capsuleMoney", Ranges),
                      .rowSpacing = data.Float("rowSpacing", Ranges),
                      .bonusEndRoad = ReadEndRoad(data["bonusEndRoad"])};
    // The list can't be filled inside the braces above, so it is appended here, in the order of
    // the file.
    for (const DataValue& road : data["endRoads"].Items(1)) tuning.endRoads.push_back(ReadEndRoad(road));
    return tuning;
}

}  // namespace

// The file is read on the first call, and later calls share the cached result.
const PartTuning& PartTuning::Get() {
    return *Assets::Cached<PartTuning>("RoadParts", [] { return Read(DataValue::Load("tuning/RoadParts.json")); });
}

}  // namespace content
