#pragma once

#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"

/// Spins a saucer.
class Ufo : public Component {
public:
    /// Degrees a second.
    float rotationSpeed = 100;

private:
    void Update() override { Owner().Rotate(vec::Up * (rotationSpeed * Time::Delta())); }
};
