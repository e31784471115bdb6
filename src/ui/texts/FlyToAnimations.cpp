/*
 * Flies an object to a target in two ways, each a routine that the public method starts after
 * calling onStart. The collecting flight bursts out at random, then chases the target's live
 * position frame by frame. The delivering flight fixes its way at the start and lays a sideways
 * and upward swing over it. Both shrink the object to nothing by the end, which is why they first
 * set its scale back to 1, and both call onComplete last.
 */
#include "ui/texts/FlyToAnimations.h"

#include "framework/EaseHelper.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/tween/Tween.h"

namespace {

float Within(float range) { return Random::Range(-range, range); }

void Tumble(GameObject& object, float seconds) {
    const Vec3 spin{Random::Range(0.f, 720.f), Random::Range(0.f, 720.f), Random::Range(0.f, 720.f)};
    tween::Rotate(object, spin, seconds).SetRelative().SetEase(Ease::OutSine);
}

}  // namespace

void TarvoCollectAnimation::CollectAnimation(Ref<GameObject> target, Action onComplete, Action onStart) {
    if (onStart) onStart();
    StartRoutine(Collect(target, std::move(onComplete)));
}

Routine TarvoCollectAnimation::Collect(Ref<GameObject> target, Action onComplete) {
    Owner().SetLocalScale(1);
    const Vec3 scatter{Within(scatterRangeHorizontal), Within(scatterRangeVertical), Within(scatterRangeHorizontal)};
    const float burstTime = Random::Range(0.25f, 0.55f), collectTime = Random::Range(0.25f, 0.55f);
    Tumble(Owner(), burstTime + collectTime);
    co_await tween::Move(Owner(), scatter, burstTime).SetRelative().SetEase(Ease::OutSine);

    // Read after the burst has ended, so the chase begins where the burst left the object.
    const Vec3 start = Owner().Position();
    // The delay and the shrinking add up to the whole chase: of 0.5 seconds, 0.3 are waited and
    // 0.2 spent shrinking.
    tween::Scale(Owner(), 0, 0.4f * collectTime).SetDelay(0.6f * collectTime).SetEase(Ease::InQuad);
    // A target that is null, or becomes so, ends the chase early, and onComplete still runs.
    for (float timer = Time::Delta(); target; timer += Time::Delta()) {
        Owner().SetPosition(Lerp(start, target->Position(), EaseHelper::Ease(timer / collectTime, Ease::InQuad)));
        // Tested after the move, so the frame that reaches the end still places the object.
        if (timer >= collectTime) break;
        co_await NextFrame();
    }
    if (onComplete) onComplete();
}

void TarvoDeliverAnimation::DeliverAnimation(Ref<GameObject> target, Action onComplete, Action onStart) {
    if (onStart) onStart();
    StartRoutine(Deliver(target->Position() - Owner().Position(), std::move(onComplete)));
}

Routine TarvoDeliverAnimation::Deliver(Vec3 way, Action onComplete) {
    Owner().SetLocalScale(1);
    const Vec3 up = vec::Up * Random::Range(verticalScatterRange.x, verticalScatterRange.y);
    // The cross product points level and across the way; the sign of the random factor picks the
    // side.
    const Vec3 swing = up + Cross(Normalized(way), vec::Up) * Within(horizontalScatterRange);
    const float seconds = Random::Range(animTimeRange.x, animTimeRange.y);
    Tumble(Owner(), seconds);
    // The travel lasts the whole flight, while the swing is added in its first half and taken back
    // in its second. Halfway the object is at way / 2 + swing, and at the end the swing has
    // cancelled out.
    tween::Move(Owner(), way, seconds).SetAdditive().SetEase(Ease::Linear);
    co_await tween::Move(Owner(), swing, seconds / 2).SetAdditive().SetEase(Ease::OutSine);
    // Started at half time, it ends with the flight: 0.5 + 0.3 + 0.2 = 1.
    tween::Scale(Owner(), 0, 0.2f * seconds).SetDelay(0.3f * seconds).SetEase(Ease::InQuad);
    co_await tween::Move(Owner(), -swing, seconds / 2).SetAdditive().SetEase(Ease::InSine);
    if (onComplete) onComplete();
}
