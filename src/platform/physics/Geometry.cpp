#include "platform/physics/Geometry.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "platform/physics/BulletMath.h"

namespace {

/// A sweep has arrived when the gap is this small.
constexpr float TouchGap = 1e-3f;
constexpr int MaxSweepSteps = 32;

struct Separation {
    /// Between the surfaces; not above 0 when they overlap.
    float gap = 0;
    /// On the surface of the second volume, and away from it.
    Vec3 point;
    Vec3 normal;
};

std::optional<Separation> BetweenCores(const Volume& a, const Volume& b) {
    if (a.halfExtents == vec::Zero) {
        const Vec3 nearest =
            b.center + b.rotation * glm::clamp(Inverse(b.rotation) * (a.center - b.center), -b.halfExtents, b.halfExtents);
        const float distance = Distance(a.center, nearest);
        if (distance <= 0) return std::nullopt;
        return Separation{distance, nearest, (a.center - nearest) / distance};
    }
    btBoxShape coreA(ToBullet(a.halfExtents)), coreB(ToBullet(b.halfExtents));
    coreA.setMargin(0);
    coreB.setMargin(0);
    // About `b`, since far down the road a float has few digits to spare.
    const Vec3 offset = a.center - b.center;
    btGjkEpaSolver2::sResults result;
    if (!btGjkEpaSolver2::Distance(&coreA, ToBullet(offset, a.rotation), &coreB, ToBullet(vec::Zero, b.rotation),
                                   ToBullet(offset), result))
        return std::nullopt;
    return Separation{result.distance, b.center + FromBullet(result.witnesses[1]),
                      Normalized(FromBullet(result.witnesses[0] - result.witnesses[1]))};
}

std::optional<Separation> Between(const Volume& a, const Volume& b) {
    std::optional<Separation> separation = BetweenCores(a, b);
    if (separation) {
        separation->gap -= a.radius + b.radius;
        separation->point += separation->normal * b.radius;
    }
    return separation;
}

}  // namespace

bool geometry::Overlap(const Volume& a, const Volume& b) {
    const std::optional<Separation> separation = Between(a, b);
    return !separation || separation->gap <= 0;
}

std::optional<CastHit> geometry::Sweep(Volume moving, Vec3 direction, float length, const Volume& still) {
    std::optional<Separation> separation = Between(moving, still);
    if (!separation || separation->gap <= 0) return std::nullopt;

    // Each step goes as far as the plane that parts the two, so it can never pass through.
    const Vec3 origin = moving.center;
    float distance = 0;
    for (int step = 0; step < MaxSweepSteps; ++step) {
        const float closing = -Dot(direction, separation->normal);
        if (closing <= 1e-6f) return std::nullopt;
        distance += separation->gap / closing;
        if (distance > length) return std::nullopt;
        moving.center = origin + direction * distance;
        const std::optional<Separation> next = Between(moving, still);
        if (next && next->gap > TouchGap) {
            separation = next;
            continue;
        }
        // Cores that touch have no line between them; the step before still knows the side.
        if (next && next->normal != vec::Zero && moving.radius + still.radius > TouchGap)
            separation = next;
        else if (moving.halfExtents == vec::Zero)
            separation->point = moving.center;
        return CastHit{.point = separation->point, .normal = separation->normal, .distance = distance};
    }
    return std::nullopt;
}
