#pragma once

#include <memory>

#include "platform/physics/Physics.h"

/// Moves the loose bodies. Private to this room.
class Dynamics {
public:
    Dynamics();
    ~Dynamics();

    /// The body joins at the next step, and leaves by itself when it is kinematic again, switched off or destroyed.
    void Release(Rigidbody& body);
    /// Something for loose bodies to land on, known by its collider's id.
    void PlaceScenery(int id, const Volume& volume);
    void RemoveScenery(int id);

    Vec3 Gravity() const { return gravity; }
    void SetGravity(Vec3 value);
    void Step();

private:
    struct Simulation;
    struct LooseBody;

    std::unique_ptr<Simulation> simulation;
    Vec3 gravity{0, -9.81f, 0};
};
