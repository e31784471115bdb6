#pragma once

#include <vector>

#include "game/road/RoadFeatures.h"
#include "platform/scene/Template.h"

class AdaptiveLevelItem;
class RoadBlock;
class RoadManager;

/// One stretch of the road: a row of blocks, what stands on them, and the feature that says what it is for.
class RoadPartHandler : public Component {
public:
    static constexpr float RoadBlockLength = 10;

    Ref<RoadPartHandler> nextPart;
    float roadWidth = 4;
    int roadBlockCount = 4;
    /// Its blocks lie behind its origin, where it ends.
    bool isStartRoad = false;
    Template<RoadBlock> roadBlockTemplate;
    /// It is stretched so that each of its blocks takes the alien a second.
    bool isAdaptiveRoad = false;
    Ref<GameObject> endPoint;
    Ref<GameObject> levelElementPointLeft, levelElementPointMid, levelElementPointRight;
    Ref<GameObject> gatePointLeft, gatePointMid, gatePointRight;
    /// The parent of the blocks.
    Ref<GameObject> visualBase;
    Ref<BaseRoadFeature> roadFeature;
    Ref<RoadManager> roadManager;
    Ref<GameObject> levelItemsRoot;

    /// Readies the part and its gates as the main run starts.
    void Init();
    void AddLevelElement(Ref<AdaptiveLevelItem> item, float time, float sidePosition);
    static Vec3 ElementPosition(float time, float sidePosition) { return {sidePosition, 0, time * RoadBlockLength}; }
    void FillAdaptiveItems();
    /// Adds or removes blocks until there are `roadBlockCount`.
    void UpdateVisualBase();
    void UpdateLength(float length);
    void UpdateVisualBaseSpeed2();
    void SetRoadBlockCount(int count) { roadBlockCount = count; }
    void UpdateNextRoad(Ref<RoadPartHandler> part) { nextPart = part; }
    void OnPlayerEnter();
    void OnPlayerExit();

    RoadTypes RoadType() const { return roadFeature ? roadFeature->RoadType() : RoadTypes::None; }
    float RoadLength() const { return float(roadBlockCount) * RoadBlockLength; }
    float RoadWidth() const { return roadWidth; }
    /// The side markers of the first block; empty without one.
    Ref<GameObject> LeftLimit() const;
    Ref<GameObject> RightLimit() const;
    Ref<GameObject> EndPoint() const { return endPoint; }
    Ref<RoadPartHandler> NextPart() const { return nextPart; }
    Ref<BaseRoadFeature> Feature() const { return roadFeature; }
    const std::vector<Ref<RoadBlock>>& RoadBlocks() const { return roadBlocks; }

private:
    /// A template holds no blocks, only their count.
    void Awake() override { UpdateVisualBase(); }
    void CalculateRoadSize();

    std::vector<Ref<RoadBlock>> roadBlocks;
    std::vector<Ref<AdaptiveLevelItem>> adaptiveLevelItems;
    float timeToFinish = 0;
};
