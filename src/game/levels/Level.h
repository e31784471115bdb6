#pragma once

#include <memory>

#include "platform/scene/Component.h"

class RoadManager;
class UfoBonus;
struct LevelLayoutData;

/// One level: a road, and what its layout puts on it.
class Level : public Component {
public:
    Ref<::RoadManager> roadManager;

    Ref<::RoadManager> RoadManager() const { return roadManager; }
    float RoadLength() const;
    /// Builds the road in the next frame.
    void GenerateFromData(std::shared_ptr<const LevelLayoutData> layout);
    bool IsGenerated() const { return isGenerated; }
    /// Fits the road to the alien's speed and adds the end road, as the first main run starts.
    void Initialize();
    /// Empty in a level without a UFO section.
    Ref<UfoBonus> GetUfoBonus() const;

private:
    Routine Generate(std::shared_ptr<const LevelLayoutData> layout);

    bool isGenerated = false;
};
