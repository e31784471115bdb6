/*
 * Picks one gun, hides the others and fires pooled bullets from the tip of the chosen one. Init
 * must run before the system's Shoot, which needs the current weapon.
 */
#include "game/shooters/HumanShooterWeapon.h"

#include "framework/pool/ObjectPooler.h"
#include "game/shooters/HumanShooterBullet.h"
#include "platform/core/Random.h"
#include "platform/particles/ParticleSystem.h"

namespace {

/// Degrees between the middle bullet of a boss's fan and each of the other two.
constexpr Vec2 FanAngle{5, 7.5f};

}  // namespace

Ref<HumanShooterBullet> HumanShooterWeapon::Shoot(Vec3 direction, float range, bool) {
    bulletFireEffect->Play();
    Ref<HumanShooterBullet> bullet = ObjectPooler::GetPooledObject<HumanShooterBullet>();
    // An empty result from the pool is passed on to the caller; the muzzle effect has played by
    // then.
    if (bullet) bullet->Shoot(shootTip->Position(), direction, range, false);
    return bullet;
}

int HumanShooterWeaponSystem::GetRandomWeaponType() { return Random::Range(0, int(WeaponType::Benelli) + 1); }

void HumanShooterWeaponSystem::Init(bool forBoss) {
    isBoss = forBoss;
    currentWeapon = weapons.at(size_t(isBoss ? int(WeaponType::Benelli) : GetRandomWeaponType()));
    for (Ref<HumanShooterWeapon> weapon : weapons) weapon->Owner().SetActive(weapon == currentWeapon);
}

Ref<HumanShooterBullet> HumanShooterWeaponSystem::Shoot(Vec3 direction, float range) {
    if (isBoss) {
        const float angle = Random::Range(FanAngle.x, FanAngle.y);
        // Both sides share one angle, so a draw of 6 turns them by 6 and -6 degrees.
        for (float turn : {angle, -angle}) currentWeapon->Shoot(AngleAxis(turn, vec::Up) * direction, range, isBoss);
    }
    return currentWeapon->Shoot(direction, range, isBoss);
}
