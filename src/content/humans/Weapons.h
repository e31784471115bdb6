#pragma once

#include "platform/scene/Template.h"

class HumanShooterBullet;
class HumanShooterWeaponSystem;

namespace content {

/// Puts the five guns in a figure's hand, lying along its forearm.
HumanShooterWeaponSystem& AddWeapons(GameObject& hand);
Template<HumanShooterBullet> BulletTemplate();

}  // namespace content
