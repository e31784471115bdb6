#pragma once

class GameObject;

/// Turns a body towards where it is being steered, and straightens it when the steering stops.
class SteeringTilt {
public:
    /// One frame, in which the sideways target has moved by `xDiff`.
    void Turn(GameObject& rotateRoot, float xDiff);

private:
    static constexpr float RotationDirZ = 2;

    float rotationDirX = 0;
};
