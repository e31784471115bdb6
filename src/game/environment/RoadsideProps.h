#pragma once

#include <vector>

#include "platform/scene/Component.h"

enum class RoadTypes;

/// A group of roadside props, which it thins out, pushes back, turns and scales at random.
class RoadEnvironment : public Component {
public:
    bool canRandom = false;
    std::vector<RoadTypes> roadTypes;
    std::vector<Ref<GameObject>> environmentItems;

    bool ContainsRoadType(RoadTypes roadType) const;

private:
    void Start() override;
};

/// Turns a palm and sinks it into the ground, so that no two look alike.
class EnvPalmController : public Component {
public:
    /// The palm's base, which stays on the ground.
    Ref<GameObject> palmUnder;

private:
    void OnEnable() override;
};
