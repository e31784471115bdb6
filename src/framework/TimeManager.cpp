/*
 * Sets the engine's time scale, at once or through an unscaled tween, and turns a tap into a short
 * fast-forward that a routine ends by setting the scale back to 1.
 */
#include "framework/TimeManager.h"

#include "framework/input/InputManager.h"
#include "platform/core/Time.h"
#include "platform/tween/Tween.h"

void TimeManager::ChangeTimeScale(float scale) { Time::SetScale(scale); }

void TimeManager::ChangeTimeScale(float scale, float duration) { ChangeTimeScale(scale, duration, Ease::OutQuad); }

void TimeManager::ChangeTimeScale(float scale, float duration, Ease ease) {
    tween::To<float>(Instance(), Time::Scale, Time::SetScale, scale, duration).SetEase(ease).SetUnscaled();
}

void TimeManager::Update() {
    if (!canSpeedUp || !InputManager::ScreenTouchDown()) return;
    ChangeTimeScale(speedMultiplier);
    // An earlier tap's routine would otherwise still run: after taps at 0 and 1.5 seconds it would
    // end the second fast-forward at 2 seconds instead of 3.5.
    tapResumeRoutine.Stop();
    tapResumeRoutine = StartRoutine(ResumeAfterTap());
}

Routine TimeManager::ResumeAfterTap() {
    constexpr float FastForwardSeconds = 2;
    co_await RealSeconds(FastForwardSeconds);
    ResumeGame();
}
