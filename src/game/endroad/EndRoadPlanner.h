#pragma once

#include <vector>

#include "platform/core/Curve.h"
#include "platform/scene/Template.h"

class EndRoadBlockGroup;
class RoadPartHandler;

enum class EndRoadBlockOrderingType { Linear, Exponential, Curve };

/// The rows of capsules on an end road, and the rule by which a template lays them out.
class EndRoadPlanner : public Component {
public:
    /// From the start of the end road.
    std::vector<Ref<EndRoadBlockGroup>> endRoadBlockGroups;

    EndRoadBlockOrderingType orderingType = EndRoadBlockOrderingType::Linear;
    float linearHealthStart = 1;
    float linearHealthIncrease = 1;
    float exponentialHealthStart = 1;
    float exponentialHealthMultiplier = 2;
    /// The health from the first row, at 0, to the last, at 1.
    Curve healthCurve = Curve::EaseInOut();
    int groupCount = 3;
    float groupSpacing = 10;
    /// The least road behind the last row.
    float roadEndPadding = 10;
    Ref<RoadPartHandler> roadPartHandler;
    Template<EndRoadBlockGroup> groupTemplate;

    /// Builds the rows, the first on its own origin, and makes the road long enough. For a template, before it wakes.
    void Plan();
    /// The world position of a row, or of the nearest that there is.
    Vec3 GiveRoadBlockTransform(int index) const;
    void Close();

private:
    float HealthOfRow(int index) const;
};
