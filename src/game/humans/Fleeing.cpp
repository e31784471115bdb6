/*
 * Movement and effects shared by whatever flees from the alien. The functions keep no state of
 * their own: callers pass in the object and its speed, and call `Advance` once per frame. The
 * remaining effects are started once and then run on tweens, physics or a routine.
 */
#include "game/humans/Fleeing.h"

#include "framework/extensions/TarvoVectorExtensions.h"
#include "framework/settings/SettingsManager.h"
#include "game/flow/GameSettings.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tween.h"
#include "player/Player.h"

namespace fleeing {
namespace {

constexpr float ClosestMultiplier = 3;
constexpr float TurnRate = 5;
constexpr float ShrinkSeconds = 1;
constexpr float SignPopSeconds = 0.25f;
constexpr float SignShakeSeconds = 0.5f;
constexpr float SignHoldSeconds = 1;

}  // namespace

Vec3 AlienPosition() { return Player::Instance()->CharacterPos()->Position(); }

float NearAlienMultiplier(float distance) {
    const float nearDistance = SettingsManager::GameSettings().BossMinimumDistanceToPlayer;
    // At half the near distance the multiplier is 2. A near distance of 0 gives 1 for any distance
    // from 0 up, before the division is reached.
    return distance >= nearDistance ? 1 : Lerp(ClosestMultiplier, 1, distance / nearDistance);
}

float NearAlienMultiplier(const GameObject& runner) {
    return NearAlienMultiplier(std::abs(runner.Position().z - AlienPosition().z));
}

void Advance(GameObject& runner, GameObject& body, float speed) {
    runner.Translate(vec::Forward * (speed * Time::Delta()));
    // Taken after the step forward and put back after the turn, so that turning the runner does
    // not swing the body sideways.
    const Vec3 bodyPosition = body.Position();
    runner.SetRotation(Lerp(runner.Rotation(), NoRotation, Time::Delta() * TurnRate));
    body.SetPosition(bodyPosition);
}

void ShrinkAndDestroy(GameObject& runner) {
    tween::Scale(runner, 0.f, ShrinkSeconds).SetEase(Ease::InSine).OnComplete(runner, [&runner] {
        Destroy(Ref<GameObject>(runner));
    });
}

void Toss(Rigidbody& body, Vec2 speedX, Vec2 speedY, Vec2 speedZ, float maxSpin) {
    body.SetKinematic(false);
    body.SetVelocity({MinMaxRandom(speedX), MinMaxRandom(speedY), MinMaxRandom(speedZ)});
    body.SetAngularVelocity(RandomMinus(Vec3(maxSpin)));
}

Routine FlashSign(Ref<GameObject> sign) {
    // Not awaited: the pop and the shake start together, and the sign begins to shrink about 1.5
    // seconds later.
    tween::Scale(sign, 1.f, SignPopSeconds).SetEase(Ease::OutBack);
    co_await tween::PunchRotation(sign, {0, 0, 10}, SignShakeSeconds, 30, 1).SetEase(Ease::Linear);
    co_await Seconds(SignHoldSeconds);
    tween::Scale(sign, 0.f, SignPopSeconds).SetEase(Ease::InQuad);
}

}  // namespace fleeing
