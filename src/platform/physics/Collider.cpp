/*
 * Turns authored shapes into world volumes, each a box core grown by a radius, and tells the
 * physics world when a collider is switched or has moved.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"

Bounds Volume::WorldBounds() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    Vec3 reach(radius);
    // Adds up how far each turned half axis reaches along the world's axes.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(axes[axis]) * halfExtents[axis];
    return {center - reach, center + reach};
}

Ref<Rigidbody> Collider::AttachedRigidbody() const { return GetComponentInParent<Rigidbody>(); }

void Collider::OnEnable() {
    Owner().ReportMoves();
    PhysicsWorld::Get().Add(*this);
}

void Collider::OnDisable() { PhysicsWorld::Get().Remove(*this); }

void Collider::OnMoved() {
    if (proxy) PhysicsWorld::Get().MarkMoved(*proxy);
}

Volume BoxCollider::WorldVolume() const {
    return {Owner().TransformPoint(center), Owner().Rotation(), glm::abs(size * Owner().WorldScale()) / 2, 0};
}

Volume SphereCollider::WorldVolume() const {
    const Vec3 scale = glm::abs(Owner().WorldScale());
    // The largest scale counts, so the sphere stays round.
    return {Owner().TransformPoint(center), NoRotation, vec::Zero, radius * std::max({scale.x, scale.y, scale.z})};
}

Volume CapsuleCollider::WorldVolume() const {
    const Vec3 scale = glm::abs(Owner().WorldScale());
    const float worldRadius = radius * std::max(scale.x, scale.z);
    // The core leaves out the caps: height 2 and radius 0.5 give a half length of 0.5. A capsule
    // too short for its caps becomes a sphere.
    return {Owner().TransformPoint(center), Owner().Rotation(), vec::Up * std::max(height * scale.y / 2 - worldRadius, 0.f),
            worldRadius};
}
