#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class Rigidbody;

/// A convex form in world space: a box, which may be flat, a line or a point, grown by a radius.
struct Volume {
    Vec3 center;
    Quat rotation = NoRotation;
    Vec3 halfExtents;
    float radius = 0;

    Bounds WorldBounds() const;
    bool operator==(const Volume&) const = default;
};

/// A shape that follows its object's pose and scale, lies on its layer, and is switched with `SetEnabled`.
///
/// Two colliders make trigger contact when at least one is a trigger, at least one has a body, and they do not share it.
/// Enter, then stay in every step from that one on, then exit go to each collider's object and to its body's, in the order in
/// which the colliders were made. A collider that is switched off reports nothing more, not even an exit.
class Collider : public Component {
public:
    bool isTrigger = false;
    Vec3 center;

    /// The body on this object or the nearest above it; may be empty.
    Ref<Rigidbody> AttachedRigidbody() const;
    /// The authored fields are read when the collider is enabled and whenever its object moves.
    virtual Volume WorldVolume() const = 0;
    Bounds WorldBounds() const { return WorldVolume().WorldBounds(); }

private:
    friend class PhysicsWorld;

    void OnEnable() final;
    void OnDisable() final;
    void OnMoved() final;

    struct ColliderProxy* proxy = nullptr;
};

class BoxCollider final : public Collider {
public:
    Vec3 size = vec::One;

    Volume WorldVolume() const override;
};

class SphereCollider final : public Collider {
public:
    float radius = 0.5f;

    Volume WorldVolume() const override;
};

/// Upright in its object; `height` includes the caps.
class CapsuleCollider final : public Collider {
public:
    float radius = 0.5f;
    float height = 2;

    Volume WorldVolume() const override;
};
