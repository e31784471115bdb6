#pragma once

#include "framework/MonoSingleton.h"
#include "player/LimbTypeData.h"

/// The catalogue of limb levels for those who have no alien at hand.
class LegTypeDatabase : public MonoSingleton<LegTypeDatabase> {
public:
    std::vector<LimbData> legTypeDatas;

    static LimbData GetData(LimbTypes legType) { return FindLimbData(Instance()->legTypeDatas, legType); }
};
