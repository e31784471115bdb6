#pragma once

#include <vector>

#include "framework/pool/PoolableObject.h"
#include "platform/scene/Layer.h"
#include "platform/tween/Tween.h"

class TrailRenderer;

/// A pooled bullet that flies level with the road and costs the alien arm health.
class HumanShooterBullet : public PoolableObject {
public:
    float damage = 0;
    float projectileSpeed = 0;
    float projectileRadius = 0;
    LayerMask hitMask;
    /// Spins in flight.
    Ref<GameObject> rotateRoot;
    std::vector<Ref<TrailRenderer>> trailRenderers;

    void Shoot(Vec3 startPoint, Vec3 direction, float range, bool isBoss);
    bool IsFlying() const { return flight.IsRunning(); }
    /// Whether the alien is on the line of its flight. Never so for a bullet that is back in the pool.
    bool HasPlayerAtMoveDirection() const;
    void CleanUp() override;

private:
    Routine Fly(Vec3 direction, float range);
    void RotateAmmo();
    void Strike(Collider& target);
    void OnHitCommon();

    RoutineHandle flight;
    Tween rotateTween;
    float distanceTravelled = 0;
};
