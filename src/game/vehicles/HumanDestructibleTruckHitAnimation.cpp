/*
 * Plays a car's damage: PlayHit may break a window and rocks the body, and PlayFly throws off the
 * panels.
 */
#include "game/vehicles/HumanDestructibleTruckHitAnimation.h"

#include "framework/extensions/TarvoVectorExtensions.h"
#include "game/flow/TransformHolder.h"
#include "game/humans/Fleeing.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tween.h"

void HumanDestructibleTruckFlyPart::FlyOff() {
    Owner().SetParent(nullptr);
    fleeing::Toss(*rb, flySpeedXMinMax, flySpeedYMinMax, flySpeedZMinMax, minMaxAngularVelocity);
}

void HumanDestructibleTruckWindow::Shatter() {
    // Handed over before the window is switched off, since a particle still under it would vanish
    // too.
    TransformHolder::Instance()->AddTransform(glassShatterParticle->Owner());
    glassShatterParticle->Play();
    Owner().SetActive(false);
}

void HumanDestructibleTruckHitAnimation::PlayHit(float healthRatio) {
    ShatterWindowsBasedOnHealthRatio(healthRatio);
    // Hits during a rock or the pause after it do not restart the motion, though they can still
    // break a window.
    if (!hitRoutine.IsRunning()) hitRoutine = StartRoutine(HitRoutine());
}

void HumanDestructibleTruckHitAnimation::PlayFly() {
    for (Ref<HumanDestructibleTruckFlyPart> part : flyParts) part->FlyOff();
}

void HumanDestructibleTruckHitAnimation::ShatterWindowsBasedOnHealthRatio(float healthRatio) {
    const int next = lastBrokenWindowIndex + 1;
    const int count = int(windows.size());
    // With four windows the first breaks below a ratio of 0.75, the second below 0.5, the third
    // below 0.25. The last would need less than 0. An empty list returns before the division.
    if (next >= count || 1 - float(next + 1) / float(count) <= healthRatio) return;
    windows[size_t(next)]->Shatter();
    lastBrokenWindowIndex = next;
}

Routine HumanDestructibleTruckHitAnimation::HitRoutine() {
    const Vec3 tilt{MinMaxRandom(hitAngleMinMax), 0, 0};
    co_await tween::LocalRotate(hitMoveRoot, tilt, MinMaxRandom(hitMoveDurationMinMax)).SetLoops(2, Loop::Yoyo);
    co_await Seconds(MinMaxRandom(hitDelayMinMax));
}
