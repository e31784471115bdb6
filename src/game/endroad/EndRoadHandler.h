#pragma once

#include <vector>

#include "framework/MonoSingleton.h"
#include "platform/scene/Template.h"

class EndRoadFeature;
class RoadPartHandler;

/// Adds the end road of the current chapter, or of the bonus level, once the main road has its final length.
class EndRoadHandler : public MonoSingleton<EndRoadHandler> {
public:
    Ref<GameObject> endRoadSpawnPoint;
    /// By the stored end-road level; the last one repeats.
    std::vector<Template<RoadPartHandler>> endRoadTemplates;
    Template<RoadPartHandler> bonusEndRoadTemplate;

    void Init();
    void UpdateHighScoreLevelEnd();
    /// Both are empty until `Init`.
    Ref<::EndRoadFeature> EndRoadFeature() const { return endRoadFeature; }
    Ref<RoadPartHandler> CurrentEndRoad() const { return currentEndRoad; }

private:
    Ref<RoadPartHandler> currentEndRoad;
    Ref<::EndRoadFeature> endRoadFeature;
};
