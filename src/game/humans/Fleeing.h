#pragma once

#include "platform/scene/GameObject.h"

class Rigidbody;

/// What the humans and vehicles that flee from the alien have in common.
namespace fleeing {

/// Units a second that an escape gains each second.
inline constexpr float EscapeAcceleration = 4;

Vec3 AlienPosition();
/// 1 from `BossMinimumDistanceToPlayer` on, rising to 3 as the alien's distance falls to nothing.
float NearAlienMultiplier(float distance);
/// The same for the distance along the road.
float NearAlienMultiplier(const GameObject& runner);
/// One frame's way down the road, turning to face along it. The turn is about `body`, which may have woven aside.
void Advance(GameObject& runner, GameObject& body, float speed);
void ShrinkAndDestroy(GameObject& runner);
/// Throws a loose piece with a speed drawn from a range for each axis, and a spin of up to `maxSpin` radians a second.
void Toss(Rigidbody& body, Vec2 speedX, Vec2 speedY, Vec2 speedZ, float maxSpin);
/// Pops a sign up, shakes it and takes it away again.
Routine FlashSign(Ref<GameObject> sign);

}  // namespace fleeing
