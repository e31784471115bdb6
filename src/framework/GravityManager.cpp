/*
 * Sets the gravity of the physics world, at once or by a tween between two remembered vectors.
 * Awake must run before the first change, since resets return to the gravity it finds.
 */
#include "framework/GravityManager.h"

#include "platform/physics/Physics.h"

void GravityManager::Awake() {
    MonoSingleton::Awake();
    defaultGravity = physics::Gravity();
}

void GravityManager::ChangeGravity(Vec3 gravityValue, bool isInstant, float duration) {
    // A tween left running would overwrite an instant change at its next step.
    KillGravityTween();
    if (isInstant)
        physics::SetGravity(gravityValue);
    else
        ChangeGravity(physics::Gravity(), gravityValue, duration);
}

void GravityManager::ChangeGravity(Vec3 current, Vec3 target, float duration) {
    KillGravityTween();
    startGravity = current;
    targetGravity = target;
    gravityTween = tween::Value(this, 0, 1, duration, [this](float t) { DoChangeGravity(t); });
}

void GravityManager::DoChangeGravity(float t) { physics::SetGravity(Lerp(startGravity, targetGravity, t)); }
