#pragma once

#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Layer.h"

/// Where a cast met a collider.
struct CastHit {
    Ref<Collider> collider;
    /// Empty when the collider has no body.
    Ref<Rigidbody> body;
    /// On the collider's surface.
    Vec3 point;
    Vec3 normal;
    /// How far the cast shape had moved.
    float distance = 0;
};

/// Queries see enabled colliders, triggers too, as they stand now. A cast ignores a collider that it starts inside; an overlap
/// finds it. Directions need not be of unit length.
namespace physics {

inline constexpr float Unlimited = std::numeric_limits<float>::infinity();

std::optional<CastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float length = Unlimited,
                                  LayerMask mask = LayerMask::All());
/// Every hit, nearest first.
std::vector<CastHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction, float length = Unlimited,
                                   LayerMask mask = LayerMask::All());
std::optional<CastHit> BoxCast(Vec3 center, Vec3 halfExtents, Vec3 direction, Quat rotation, float length = Unlimited,
                               LayerMask mask = LayerMask::All());

/// Fills `buffer` as far as it goes, oldest collider first, and returns the filled part.
std::span<Ref<Collider>> OverlapSphere(Vec3 center, float radius, std::span<Ref<Collider>> buffer,
                                       LayerMask mask = LayerMask::All());
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask = LayerMask::All());

Vec3 Gravity();
void SetGravity(Vec3 gravity);

}  // namespace physics
