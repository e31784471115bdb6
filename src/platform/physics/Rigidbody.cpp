/*
 * The setters store the new motion and raise `disturbed`; nothing is simulated here. `Release`
 * hands over a body that is loose, either when it is enabled or when it stops being kinematic
 * while enabled.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/Time.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"

void Rigidbody::SetKinematic(bool value) {
    if (kinematic == value) return;
    kinematic = value;
    disturbed = true;
    // A disabled body is not released here, since `OnEnable` does it later.
    if (kinematic)
        velocity = angularVelocity = vec::Zero;
    else if (IsActiveAndEnabled())
        PhysicsWorld::Get().dynamics.Release(*this);
}

void Rigidbody::SetUseGravity(bool value) {
    useGravity = value;
    disturbed = true;
}

void Rigidbody::SetVelocity(Vec3 value) {
    velocity = value;
    disturbed = true;
}

void Rigidbody::SetAngularVelocity(Vec3 value) {
    angularVelocity = value;
    disturbed = true;
}

void Rigidbody::AddForce(Vec3 force) {
    // With a step of 0.02, a force of 10 on a mass of 2 adds 0.1.
    if (!kinematic) SetVelocity(velocity + force * (Time::FixedDelta / mass));
}

void Rigidbody::OnEnable() {
    // The colliders below may have stood still as parts of another body, or of none.
    Owner().LookForContactsAgain();
    if (!kinematic) PhysicsWorld::Get().dynamics.Release(*this);
}

void Rigidbody::OnDisable() { Owner().LookForContactsAgain(); }
