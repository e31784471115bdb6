#pragma once

#include "platform/scene/GameObject.h"

/// Keeps its object at one world x, whatever lane a level puts it in: for what spans the road or stands on the conveyor.
class FixedLane : public Component {
public:
    float x = 0;

private:
    void Start() override { Owner().Translate(vec::Right * (x - Owner().Position().x)); }
};
