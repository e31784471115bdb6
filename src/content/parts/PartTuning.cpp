#include "content/parts/PartTuning.h"

#include "platform/core/Assets.h"
#include "platform/core/DataFile.h"

namespace content {
namespace {

PartTuning::EndRoad ReadEndRoad(const DataValue& data) {
    return {.rows = data["rows"].Int(2, 40),
            .firstHealth = data["firstHealth"].Float(1),
            .lastHealth = data["lastHealth"].Float(1),
            .firstMoney = data["firstMoney"].Float(0),
            .moneyPerRow = data["moneyPerRow"].Float(0),
            .color = data["color"].AsColor()};
}

PartTuning Read(const DataValue& data) {
    PartTuning tuning{.speedUpFactor = data["speedUpFactor"].Float(1, 3),
                      .speedDownFactor = data["speedDownFactor"].Float(0.1f, 1),
                      .slimeFactor = data["slimeFactor"].Float(0.1f, 1),
                      .gateSlideSpeed = data["gateSlideSpeed"].Float(0.1f, 10),
                      .eggSpeed = data["eggSpeed"].Float(1, 60),
                      .roadMoney = data["roadMoney"].Float(0),
                      .capsuleMoney = data["capsuleMoney"].Float(0),
                      .rowSpacing = data["rowSpacing"].Float(4, 30),
                      .bonusEndRoad = ReadEndRoad(data["bonusEndRoad"])};
    for (const DataValue& road : data["endRoads"].Items(1)) tuning.endRoads.push_back(ReadEndRoad(road));
    return tuning;
}

}  // namespace

const PartTuning& PartTuning::Get() {
    return *Assets::Cached<PartTuning>("RoadParts", [] { return Read(DataValue::Load("tuning/RoadParts.json")); });
}

}  // namespace content
