#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

/// Gathers the colliders on and below its object into one thing, which the game knows by that object's tag and components.
///
/// It starts kinematic: only its object's pose moves it. Otherwise it is loose: it flies and tumbles, and its solid colliders
/// land on the ground, y = 0, and on solid colliders that have no body. Loose bodies pass through all other bodies, so pieces
/// that start out overlapping never blow apart.
class Rigidbody final : public Component {
public:
    float mass = 1;

    bool IsKinematic() const { return kinematic; }
    /// Making it kinematic also stops it.
    void SetKinematic(bool value);
    void SetUseGravity(bool value);

    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 value);
    /// Radians a second about the world's axes.
    void SetAngularVelocity(Vec3 value);
    /// Pushes a loose body for the length of one physics step.
    void AddForce(Vec3 force);

private:
    friend class Dynamics;

    void OnEnable() override;
    void OnDisable() override;

    bool kinematic = true;
    bool useGravity = true;
    /// The game has changed the motion since the last step.
    bool disturbed = false;
    Vec3 velocity;
    Vec3 angularVelocity;
};
