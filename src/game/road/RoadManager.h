#pragma once

#include <vector>

#include "platform/scene/Component.h"

class RoadPartHandler;
struct LevelLayoutData;

/// The chain of road parts of one level.
class RoadManager : public Component {
public:
    std::vector<Ref<RoadPartHandler>> roadParts;

    /// Sets the main part's length and places every record on it.
    void GenerateFromData(const LevelLayoutData& layout);
    /// Readies every part, then the end road, as the first main run starts.
    void Init();

    /// Where the alien starts: the first part that has a road type.
    Ref<RoadPartHandler> FirstRoad() const;
    Ref<RoadPartHandler> MainRoad() const;
    /// The world z at which the last part ends.
    float RoadLength() const;
    const std::vector<Ref<RoadPartHandler>>& RoadParts() const { return roadParts; }

    /// Rebuilds every part's blocks, and lays the parts end to end.
    void RearrangeRoads();
    void JustRearrangeRoads();
    /// Takes every part below this object, in order.
    void FindRoads();
};
