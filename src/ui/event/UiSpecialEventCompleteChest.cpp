/*
 * Plays the chest's opening as one routine: the chest pops up and rattles, the lid spins away
 * while shine and reward appear, and the claim button comes last. ResetChest puts everything back,
 * so the show can be run again from any point.
 */
#include "ui/event/UiSpecialEventCompleteChest.h"

#include "framework/extensions/TarvoUiExtensions.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasTweens.h"
#include "platform/canvas/RectTransform.h"
#include "ui/panels/UIManager.h"

namespace {

constexpr float StepSeconds = 0.25f;
constexpr float SlowSeconds = 1.5f;
constexpr int RattleVibrato = 25;
/// The lid takes `SlowSeconds` to the first height, and flies on to the second.
constexpr float LidPaceY = 1500;
constexpr float LidGoneY = 2000;

}  // namespace

void UiSpecialEventCompleteChest::Awake() {
    // Taken before any animation has moved the parts, since ResetChest returns them to these
    // places.
    topStart = top->AnchoredPosition();
    rewardStart = reward->AnchoredPosition();
}

void UiSpecialEventCompleteChest::ResetChest() {
    // The routine goes first, so that it cannot start new tweens. The tweens must be killed as
    // well, because the spin and the pulsing shine loop forever.
    StopAllRoutines();
    for (Ref<RectTransform> part : {chest, top, shine, reward}) tween::Kill(part->Owner());
    TKDeactivate(claimCg);
    reward->SetAnchoredPosition(rewardStart);
    top->SetAnchoredPosition(topStart).Owner().SetLocalRotation(NoRotation);
    for (Ref<RectTransform> part : {chest, shine, reward}) part->Owner().SetLocalScale(0);
}

void UiSpecialEventCompleteChest::OpenChest() {
    ResetChest();
    StartRoutine(OpenRoutine());
}

Routine UiSpecialEventCompleteChest::OpenRoutine() {
    co_await tween::Scale(chest->Owner(), 1, 0.5f).SetEase(Ease::OutBack);
    // Both shakes run together, but only the one of 1 s is awaited; the rotation is over after
    // 0.65 s.
    tween::ShakeRotation(chest->Owner(), 0.65f, Vec3(15), RattleVibrato);
    co_await tween::ShakeScale(chest->Owner(), 1, Vec3(0.15f), RattleVibrato);

    UIManager::PlayConfettiRainbow();
    tween::Scale(shine->Owner(), 1.02f, StepSeconds).SetEase(Ease::OutSine).OnComplete(this, [this] { RaiseReward(); });
    // Each loop adds another half turn to the last, so the lid keeps turning instead of jumping
    // back.
    const Tween spin = tween::LocalRotate(top->Owner(), {0, 0, -180}, SlowSeconds, RotateMode::Beyond360)
                           .SetLoops(Tween::Forever, Loop::Incremental);
    // The second number is a speed, not a time. A lid that starts at 300 gets (1500 - 300) / 1.5 =
    // 800 units a second, and so needs about 2.1 s for the 1700 units to 2000.
    co_await tween::AnchorMoveY(top, LidGoneY, (LidPaceY - top->AnchoredPosition().y) / SlowSeconds)
        .SetSpeedBased()
        .SetEase(Ease::OutExpo);
    TKActivate(claimCg, false, StepSeconds);
    spin.Kill();
}

void UiSpecialEventCompleteChest::RaiseReward() {
    // Swings between the 1.02 reached before and 0.98 until ResetChest kills it.
    tween::Scale(shine->Owner(), 0.98f, SlowSeconds).SetLoops(Tween::Forever, Loop::Yoyo);
    tween::LocalMove(reward->Owner(), vec::Zero, StepSeconds).SetEase(Ease::OutSine);
    tween::Scale(reward->Owner(), 1, StepSeconds).SetEase(Ease::OutSine);
}
