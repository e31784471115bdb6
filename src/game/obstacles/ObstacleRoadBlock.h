#pragma once

#include "game/capsules/GlassCapsule.h"

class Obstacle;

/// A glass capsule on the main road: an obstacle until the arms have broken it.
class ObstacleRoadBlock : public GlassCapsule {
public:
    Ref<Obstacle> obstacle;

private:
    void Start() override;
    float CollapseSeconds() const override { return 0.5f; }
};
