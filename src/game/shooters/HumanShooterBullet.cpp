/*
 * Carries a bullet from the muzzle to a hit or to the end of its range. Shoot places it, starts
 * its spin and begins the Fly routine, which tests for contact, sweeps the next step and then
 * moves, once a frame. A hit ends in Strike and a spent range does not, but both deactivate the
 * bullet. CleanUp undoes what a flight leaves behind.
 */
#include "game/shooters/HumanShooterBullet.h"

#include <array>

#include "platform/core/Time.h"
#include "platform/particles/TrailRenderer.h"
#include "platform/physics/Physics.h"
#include "player/Player.h"
#include "player/effects/HitEffect.h"
#include "services/feedback/FeedbackManager.h"

namespace {

constexpr float FlightHeight = 0.5f;
// Each loop adds half a turn to the last, so a full turn takes 0.4 seconds.
constexpr float HalfSpinSeconds = 0.2f;
/// The line of flight counts as clear with this much room on either side.
constexpr float ClearanceRadius = 1;

}  // namespace

void HumanShooterBullet::Shoot(Vec3 startPoint, Vec3 direction, float range, bool) {
    FeedbackManager::PlayBulletShoot();
    RotateAmmo();
    Owner().SetPosition({startPoint.x, FlightHeight, startPoint.z}).SetRotation(LookRotation(direction));
    distanceTravelled = 0;
    // A flight still running would move the bullet alongside the new one.
    flight.Stop();
    flight = StartRoutine(Fly(Normalized(direction), range));
}

void HumanShooterBullet::RotateAmmo() {
    rotateTween.Kill();
    rotateTween = tween::LocalRotate(rotateRoot, Vec3(0, 0, 180), HalfSpinSeconds)
                      .SetRelative()
                      .SetEase(Ease::Linear)
                      .SetLoops(Tween::Forever, Loop::Incremental);
}

Routine HumanShooterBullet::Fly(Vec3 direction, float range) {
    co_await NextFrame();
    while (distanceTravelled < range) {
        // A cast misses what it starts inside, and the alien may have run into the bullet since the last frame.
        std::array<Ref<Collider>, 1> touched;
        if (!physics::OverlapSphere(Owner().Position(), projectileRadius, touched, hitMask).empty())
            co_return Strike(*touched[0]);

        const float step = projectileSpeed * Time::Delta();
        if (auto hit = physics::SphereCast(Owner().Position(), projectileRadius, direction, step, hitMask)) {
            Owner().SetPosition(hit->point);
            co_return Strike(*hit->collider);
        }
        Owner().Translate(direction * step);
        // The last step is not cut short: with a range of 10 and steps of 3, the bullet stops at
        // 12.
        distanceTravelled += step;
        co_await NextFrame();
    }
    Deactivate();
}

void HumanShooterBullet::Strike(Collider& target) {
    const Ref<Rigidbody> body = target.AttachedRigidbody();
    OnHitCommon();
    if (body && body->Owner().HasTag("Player")) Player::Instance()->HitArmWithBullet(damage);
}

void HumanShooterBullet::OnHitCommon() {
    HitEffect::HitEffectAt(Owner().Position());
    Deactivate();
}

bool HumanShooterBullet::HasPlayerAtMoveDirection() const {
    // The sweep has no length limit, so the range that the bullet has left plays no part.
    return IsActive() && physics::SphereCast(Owner().Position(), ClearanceRadius, Owner().Forward(), physics::Unlimited, hitMask);
}

void HumanShooterBullet::CleanUp() {
    PoolableObject::CleanUp();
    flight.Stop();
    // The spin loops forever and ends only when killed.
    rotateTween.Kill();
    rotateRoot->SetLocalRotation(NoRotation);
    for (Ref<TrailRenderer> trail : trailRenderers) trail->Clear();
}
