#pragma once

#include "platform/scene/GameObject.h"

/// Breathes and turns its object by the real-time clock, so that neither a pause nor a level reload stops it.
class UiIdleMotion : public Component {
public:
    /// The largest scale of a breath; 1 leaves the scale alone.
    float pulseScale = 1;
    float pulseSeconds = 1;
    /// Degrees a second, anticlockwise.
    float spinSpeed = 0;

private:
    void Update() override;

    float phase = 0;
};
