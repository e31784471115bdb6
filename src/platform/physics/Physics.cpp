/*
 * Answers casts and overlaps from the physics world's collider proxies in two stages. A cast
 * searches by bounding boxes, runs the exact sweep on those its path crosses and reports each hit
 * with its collider; the callers keep the nearest or all, and add the body. Overlaps search by the
 * sphere's bounds and then test exactly. Ordering by instance id keeps results independent of the
 * order of the search.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/Geometry.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"

namespace {

/// What an unlimited cast comes to: far beyond any scene, yet a number to calculate with.
constexpr float LongestCast = 1e5f;

bool IsOn(const ColliderProxy& proxy, LayerMask mask) { return mask.Contains(proxy.collider->Owner().GetLayer()); }

// Equal distances fall back on the id, so the same collider wins each time.
bool IsNearer(const CastHit& a, const CastHit& b) {
    return a.distance != b.distance ? a.distance < b.distance : a.collider->InstanceId() < b.collider->InstanceId();
}

/// Whether a point that moves `length` along the ray comes inside the box.
bool Crosses(const Ray& ray, float length, const Bounds& box) {
    // Narrows the stretch of the ray that lies inside the box, axis by axis. From x 0 along +x, a
    // box from 2 to 3 gives 2 to 3 for length 10, but enter 2 and leave 1 for length 1, a miss.
    float enter = 0, leave = length;
    for (int axis = 0; axis < 3; ++axis) {
        const float low = box.min[axis] - ray.origin[axis], high = box.max[axis] - ray.origin[axis], pace = ray.direction[axis];
        // A ray parallel to these two sides is between them all the way or not at all, and
        // dividing by 0 is avoided.
        if (pace == 0) {
            if (low > 0 || high < 0) return false;
            continue;
        }
        enter = std::max(enter, (pace > 0 ? low : high) / pace);
        leave = std::min(leave, (pace > 0 ? high : low) / pace);
    }
    return enter <= leave;
}

template <class Report> void Cast(const Volume& shape, Vec3 direction, float length, LayerMask mask, const Report& report) {
    const Ray ray{shape.center, Normalized(direction)};
    // Written as a negation so that a length that is not a number is turned away too.
    if (ray.direction == vec::Zero || !(length > 0)) return;
    length = std::min(length, LongestCast);
    // Growing each box by the shape's half size lets its centre be tested as a point: with a
    // sphere of radius 0.5, a side from 2 to 3 becomes 1.5 to 3.5. Near corners this lets too much
    // through, which the sweep then rejects.
    const Vec3 reach = shape.WorldBounds().Size() / 2;
    PhysicsWorld::Get().Search(
        [&](const Bounds& box) {
            return Crosses(ray, length, {box.min - reach, box.max + reach});
        },
        [&](const ColliderProxy& proxy) {
            if (!IsOn(proxy, mask)) return;
            std::optional<CastHit> hit = geometry::Sweep(shape, ray.direction, length, proxy.volume);
            if (!hit) return;
            hit->collider = proxy.collider;
            report(*hit);
        });
}

std::optional<CastHit> CastToNearest(const Volume& shape, Vec3 direction, float length, LayerMask mask) {
    std::optional<CastHit> nearest;
    Cast(shape, direction, length, mask, [&](const CastHit& hit) {
        if (!nearest || IsNearer(hit, *nearest)) nearest = hit;
    });
    // Looked up once for the winner, not for each hit on the way.
    if (nearest) nearest->body = nearest->collider->AttachedRigidbody();
    return nearest;
}

}  // namespace

namespace physics {

std::optional<CastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float length, LayerMask mask) {
    return CastToNearest({.center = origin, .radius = radius}, direction, length, mask);
}

std::vector<CastHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction, float length, LayerMask mask) {
    std::vector<CastHit> hits;
    Cast({.center = origin, .radius = radius}, direction, length, mask,
         [&](const CastHit& hit) { hits.emplace_back(hit).body = hit.collider->AttachedRigidbody(); });
    std::ranges::sort(hits, IsNearer);
    return hits;
}

std::optional<CastHit> BoxCast(Vec3 center, Vec3 halfExtents, Vec3 direction, Quat rotation, float length, LayerMask mask) {
    return CastToNearest({center, rotation, halfExtents}, direction, length, mask);
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask) {
    const Volume sphere{.center = center, .radius = radius};
    std::vector<Ref<Collider>> found;
    PhysicsWorld::Get().SearchBounds(sphere.WorldBounds(), [&](const ColliderProxy& proxy) {
        if (IsOn(proxy, mask) && geometry::Overlap(sphere, proxy.volume)) found.push_back(proxy.collider);
    });
    std::ranges::sort(found, {}, [](const Ref<Collider>& collider) { return collider->InstanceId(); });
    return found;
}

std::span<Ref<Collider>> OverlapSphere(Vec3 center, float radius, std::span<Ref<Collider>> buffer, LayerMask mask) {
    // Collects and sorts everything before cutting, so a buffer of 2 for 5 finds gets the two
    // lowest ids.
    const std::vector<Ref<Collider>> found = OverlapSphere(center, radius, mask);
    const size_t count = std::min(found.size(), buffer.size());
    std::copy_n(found.begin(), count, buffer.begin());
    return buffer.first(count);
}

Vec3 Gravity() { return PhysicsWorld::Get().dynamics.Gravity(); }
void SetGravity(Vec3 gravity) { PhysicsWorld::Get().dynamics.SetGravity(gravity); }

}  // namespace physics
