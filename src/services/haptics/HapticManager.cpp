/*
 * Sends presets and emphasis pulses to the haptics device, either at once or from routines that
 * spread them over time. The alien hit and the alien pull each keep their own state, while the
 * looping and sample patterns share one handle, so starting one of those ends the one before it.
 * The saved switch is applied at start, without a bump.
 */
#include "services/haptics/HapticManager.h"

#include "framework/extensions/TarvoTimeExtensions.h"
#include "game/flow/SaveData.h"

namespace {

constexpr float HitCooldown = 0.125f;
constexpr float PullDuration = 0.5f, PullStep = 0.125f, PullAmplitude = 0.1f;
constexpr float MinLoopPause = 0.25f, MaxLoopPause = 0.5f;

}  // namespace

void HapticManager::Start() { SetHaptic(SaveData::Haptic(), true); }

void HapticManager::PlayHapticPreset(HapticType type) { Haptics::Get().PlayPreset(type); }

void HapticManager::SetHaptic(bool value, bool isSilent) {
    // The device is switched first, so the confirming bump comes when it is already on.
    Haptics::Get().SetEnabled(value);
    if (value && !isSilent) PlayHapticPreset(HapticType::MediumImpact);
}

bool HapticManager::hapticsSupported() const { return Haptics::Get().IsSupported(); }

void HapticManager::AlienHit() {
    if (isAlienHitOnCooldown) return;
    PlayHapticPreset(HapticType::SoftImpact);
    StartRoutine(AlienHitCooldown());
}

Routine HapticManager::AlienHitCooldown() {
    isAlienHitOnCooldown = true;
    co_await Seconds(HitCooldown);
    isAlienHitOnCooldown = false;
}

void HapticManager::AlienPull() {
    // Resetting the timer is what restarts the fade: a running sequence reads it every frame and
    // carries on from near full strength, so no second routine is needed.
    alienPullSequenceTimer = 0;
    if (!alienPullSequence.IsRunning()) alienPullSequence = StartRoutine(PullSequence());
}

Routine HapticManager::PullSequence() {
    float stepTimer = 0;
    while (alienPullSequenceTimer < PullDuration) {
        alienPullSequenceTimer += Time::Delta();
        stepTimer += Time::Delta();
        if (stepTimer >= PullStep) {
            // Subtracting the step keeps the leftover frame time, so the pulses do not drift. At
            // 0.25 s the amplitude is 0.05, halfway from 0.1 to 0.
            stepTimer -= PullStep;
            Haptics::Get().PlayEmphasis(Lerp(PullAmplitude, 0, alienPullSequenceTimer / PullDuration), 0);
        }
        co_await NextFrame();
    }
}

void HapticManager::Vibrate(Routine routine) {
    StopVibration();
    vibration = StartRoutine(std::move(routine));
}

Routine HapticManager::VibrationLoop() {
    while (true) {
        PlayHapticPreset(HapticType::LightImpact);
        co_await GetWaitRandom(MinLoopPause, MaxLoopPause);
    }
}

Routine HapticManager::SampleSequence() {
    for (int i = 0; i < 3; ++i) {
        PlayHapticPreset(HapticType::LightImpact);
        co_await Seconds(1);
    }
}

Routine HapticManager::Examples() {
    Haptics::Get().PlayEmphasis(0.85f, 0.05f);
    co_await Seconds(1);
    Haptics::Get().Play({.amplitude = 0.5f, .frequency = 0.5f, .seconds = 0.6f});
    for (int preset = 0; preset <= int(HapticType::SoftImpact); ++preset) {
        co_await Seconds(1);
        PlayHapticPreset(HapticType(preset));
    }
}
