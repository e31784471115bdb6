/*
 * Links the road parts into a chain and fills the main one from the level's data. Each record
 * becomes an object placed by its time and lane, except the end record, which sets the main road's
 * length. Every part starts at the end point of the one before, so a change in one part's length
 * means that the chain must be laid again.
 */
#include "game/road/RoadManager.h"

#include <map>

#include "game/endroad/EndRoadHandler.h"
#include "game/gates/Gate.h"
#include "game/levels/LevelLayoutData.h"
#include "game/road/RoadPartHandler.h"

using namespace Tarvo::LevelParser;

namespace {

// The x comes from marker objects on the part, and gates have markers of their own. Any position
// but left or right counts as the middle.
float LaneX(const RoadPartHandler& part, const ParserBaseData& record) {
    const auto lane = [&](Ref<GameObject> left, Ref<GameObject> middle, Ref<GameObject> right) {
        const RoadPosition position = record.RoadPosition;
        return (position == RoadPosition::Left ? left : position == RoadPosition::Right ? right : middle)->LocalPosition().x;
    };
    if (dynamic_cast<const ParserGateData*>(&record)) return lane(part.gatePointLeft, part.gatePointMid, part.gatePointRight);
    return lane(part.levelElementPointLeft, part.levelElementPointMid, part.levelElementPointRight);
}

/// Of gates that stand side by side, only one can be taken.
void GroupGates(const std::vector<Ref<GameObject>>& placed) {
    // The key is the rounded z, so gates at 29.8 and 30.1 fall into the same row, 30. Arm gates
    // join no row.
    std::map<int, std::vector<Ref<Gate>>> rows;
    for (Ref<GameObject> object : placed) {
        Ref<Gate> gate = object->GetComponent<Gate>();
        if (gate && !gate->IsArmGate()) rows[RoundToInt(object->LocalPosition().z)].push_back(gate);
    }
    for (const auto& [z, gates] : rows) {
        if (gates.size() < 2) continue;
        for (Ref<Gate> gate : gates) gate->SetGroupGates(gates);
    }
}

}  // namespace

void RoadManager::GenerateFromData(const LevelLayoutData& layout) {
    RoadPartHandler& main = *MainRoad();
    std::vector<Ref<GameObject>> placed;
    for (const ParserBaseData* record : layout.GetAllData()) {
        if (dynamic_cast<const ParserLevelEndData*>(record)) {
            // Time counts blocks along the road, so an end at 42.3 needs 43 blocks to reach under
            // it.
            main.SetRoadBlockCount(CeilToInt(record->Time));
            main.UpdateVisualBase();
            // Only the main part has changed its length, so the others needn't rebuild their
            // blocks.
            JustRearrangeRoads();
            continue;
        }
        const Placement placement{main.levelItemsRoot, RoadPartHandler::ElementPosition(record->Time, LaneX(main, *record))};
        if (Ref<GameObject> object = record->CreateObjectRuntime(placement)) placed.push_back(object);
    }
    GroupGates(placed);
    // Comes last, because the list holds only the items that are there when it is taken.
    main.FillAdaptiveItems();
}

void RoadManager::Init() {
    for (Ref<RoadPartHandler> part : roadParts) part->Init();
    // An adaptive part lays the whole chain again in its Init, so the end road waits until the
    // parts have their final places.
    EndRoadHandler::Instance()->Init();
}

Ref<RoadPartHandler> RoadManager::FirstRoad() const {
    const auto first =
        std::ranges::find_if(roadParts, [](Ref<RoadPartHandler> part) { return part->RoadType() != RoadTypes::None; });
    // Parts without a feature have no type and are passed over; if none is left, the result is
    // null.
    return first == roadParts.end() ? nullptr : *first;
}

Ref<RoadPartHandler> RoadManager::MainRoad() const {
    const auto main =
        std::ranges::find_if(roadParts, [](Ref<RoadPartHandler> part) { return part->RoadType() == RoadTypes::Main; });
    return main == roadParts.end() ? nullptr : *main;
}

// Needs at least one part, and an up-to-date chain, as it reads the last part's world position.
float RoadManager::RoadLength() const { return roadParts.back()->RoadLength() + roadParts.back()->Owner().Position().z; }

void RoadManager::RearrangeRoads() {
    // This moves the end points to fit the block counts, and the chain is laid from those points.
    for (Ref<RoadPartHandler> part : roadParts) part->UpdateVisualBase();
    JustRearrangeRoads();
}

void RoadManager::JustRearrangeRoads() {
    Ref<RoadPartHandler> previous;
    for (Ref<RoadPartHandler> part : roadParts) {
        // The first part stands at the manager itself. The previous part must already be in its
        // place, since its end point moves with it.
        const GameObject& start = previous ? *previous->EndPoint() : Owner();
        part->Owner().SetPosition(start.Position()).SetRotation(start.Rotation());
        // Cleared for each part, so that the last one keeps no link from an earlier order.
        part->UpdateNextRoad(nullptr);
        if (previous) previous->UpdateNextRoad(part);
        previous = part;
    }
}

void RoadManager::FindRoads() { roadParts = GetComponentsInChildren<RoadPartHandler>(); }
