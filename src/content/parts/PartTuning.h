#pragma once

#include <vector>

#include "platform/core/Color.h"

namespace content {

/// The numbers of the things on the road. assets/tuning/RoadParts.json explains them.
struct PartTuning {
    struct EndRoad {
        int rows = 0;
        float firstHealth = 0;
        float lastHealth = 0;
        float firstMoney = 0;
        float moneyPerRow = 0;
        Color color;
    };

    float speedUpFactor = 1;
    float speedDownFactor = 1;
    float slimeFactor = 1;
    float gateSlideSpeed = 1;
    float eggSpeed = 1;
    float roadMoney = 1;
    float capsuleMoney = 1;
    float rowSpacing = 1;
    std::vector<EndRoad> endRoads;
    EndRoad bonusEndRoad;

    /// Read once; throws an `AssetError` when the file is bad.
    static const PartTuning& Get();
};

}  // namespace content
