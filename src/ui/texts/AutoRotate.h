#pragma once

#include "platform/scene/GameObject.h"

/// Turns its object to face the way it moves.
class AutoRotate : public Component {
public:
    /// How far it must move before it turns again.
    float moveThreshold = 0.1f;
    bool willEase = false;
    float easeSpeed = 1;
    /// A 0 leaves that axis of the movement out.
    Vec3 includedDirectionAxes = vec::One;
    Vec3 upVector = vec::Up;

private:
    void Start() override;
    void Update() override;

    Quat targetRotation = NoRotation;
    Vec3 prevPos;
};
