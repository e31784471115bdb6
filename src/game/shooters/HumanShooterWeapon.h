#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class HumanShooterBullet;
class ParticleSystem;

enum class WeaponType { Famas, Ak47, Galil, M4A1, Benelli };

/// One gun model.
class HumanShooterWeapon : public Component {
public:
    Ref<GameObject> shootTip;
    Ref<ParticleSystem> bulletFireEffect;

    Ref<HumanShooterBullet> Shoot(Vec3 direction, float range, bool isBoss);
};

/// The guns that a shooter may carry, of which it shows and fires one.
class HumanShooterWeaponSystem : public Component {
public:
    /// In the order of `WeaponType`.
    std::vector<Ref<HumanShooterWeapon>> weapons;

    static int GetRandomWeaponType();

    void Init(bool forBoss);
    /// A boss fires a fan of three. Returns the middle bullet.
    Ref<HumanShooterBullet> Shoot(Vec3 direction, float range);

private:
    Ref<HumanShooterWeapon> currentWeapon;
    bool isBoss = false;
};
