#pragma once

#include <memory>

#include "game/road/RoadFeatures.h"

class Material;
class MeshRenderer;

/// Ten units of road, running forward from its origin.
class RoadBlock : public Component {
public:
    static constexpr float roadLength = 10;

    RoadTypes roadType = RoadTypes::None;
    float roadWidth = 9;
    Ref<GameObject> leftLimit;
    Ref<GameObject> rightLimit;
    Ref<GameObject> visualBase;
    Ref<MeshRenderer> roadRenderer;

    RoadTypes RoadType() const { return roadType; }
    Ref<GameObject> LeftLimit() const { return leftLimit; }
    Ref<GameObject> RightLimit() const { return rightLimit; }

    /// A block of the main road takes the environment's road material.
    void Initialize();
    void UpdateRoadMaterial(std::shared_ptr<Material> material);

private:
    /// The main road is in view from the merge area, so it must not change its look as the run starts.
    void Start() override { Initialize(); }
};
