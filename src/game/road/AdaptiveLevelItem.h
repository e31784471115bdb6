#pragma once

#include "platform/scene/Component.h"

/// Keeps an object at its relative place along a road part that is stretched for the alien's speed.
class AdaptiveLevelItem : public Component {
public:
    /// Its length stretches too.
    bool isAdaptiveBooster = false;

    void SetOldBlockCount(int count) { beforeRoadCalculationBlockCount = count; }
    void SetNewBlockCount(int count) { afterRoadCalculationBlockCount = count; }
    void Init();
    static float basePlayerSpeed();

private:
    int beforeRoadCalculationBlockCount = 0;
    int afterRoadCalculationBlockCount = 0;
};
