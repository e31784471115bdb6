#pragma once

#include "framework/MonoSingleton.h"
#include "platform/device/Haptics.h"

/// The game's only user of the haptics device: the on/off switch, a preset for each event, and a few longer patterns.
class HapticManager : public MonoSingleton<HapticManager> {
public:
    using HapticType = HapticPreset;

    static void PlayHapticPreset(HapticType type);
    /// Switching on confirms with a bump unless `isSilent`.
    static void SetHaptic(bool value, bool isSilent = false);

    bool hapticsSupported() const;
    // A controller's two motors give all three of these.
    bool hapticsAdvanced() const { return hapticsSupported(); }
    bool amplitudeModulationSupported() const { return hapticsSupported(); }
    bool frequencyModulationSupported() const { return hapticsSupported(); }

    void PlayButtonClick() { PlayHapticPreset(HapticType::LightImpact); }
    void PlayShoot() { PlayHapticPreset(HapticType::LightImpact); }
    void PlayHitObstacle() { PlayHapticPreset(HapticType::MediumImpact); }
    void ArmMerge() { PlayHapticPreset(HapticType::MediumImpact); }
    void MergeFail() { PlayHapticPreset(HapticType::Failure); }
    void ArmPut() { PlayHapticPreset(HapticType::LightImpact); }
    void ArmHit() { PlayHapticPreset(HapticType::LightImpact); }
    void ArmDead() { PlayHapticPreset(HapticType::Failure); }
    void PlayBarricadeCrash() { PlayHapticPreset(HapticType::LightImpact); }
    void PlayBonusMoneyClaim() { PlayHapticPreset(HapticType::LightImpact); }
    void PlayHitUfo() { PlayHapticPreset(HapticType::LightImpact); }
    void PlayPeopleDie() { PlayHapticPreset(HapticType::LightImpact); }
    void PlayUfoSoundIn() { PlayHapticPreset(HapticType::LightImpact); }
    void PlayUfoSoundOut() { PlayHapticPreset(HapticType::LightImpact); }
    void PlayWallLanding() { PlayHapticPreset(HapticType::HeavyImpact); }
    void PlayConfetti() { PlayHapticPreset(HapticType::Success); }
    void PlayMoneyCollect() { PlayHapticPreset(HapticType::LightImpact); }
    void PlayPurchaseSuccess() { PlayHapticPreset(HapticType::Success); }
    void PlayPopUpCancel() { PlayHapticPreset(HapticType::MediumImpact); }
    void PlayAddLimb() { PlayHapticPreset(HapticType::MediumImpact); }
    void PlayAddSlot() { PlayHapticPreset(HapticType::MediumImpact); }
    void PlayRewardedAdSuccess() { PlayHapticPreset(HapticType::Success); }
    void PlayLevelEndMultiplier() { PlayHapticPreset(HapticType::LightImpact); }
    void PlayBodyTouch() { PlayHapticPreset(HapticType::LightImpact); }
    void PlaySlimeArmorHit() { PlayHapticPreset(HapticType::LightImpact); }
    void SampleVibration() { PlayHapticPreset(HapticType::MediumImpact); }

    /// A soft bump, with a short cooldown.
    void AlienHit();
    /// A fading flutter, which another pull starts afresh.
    void AlienPull();
    void PlayWallClimb() { Vibrate(VibrationLoop()); }
    void PlaySlimeWalk() { Vibrate(VibrationLoop()); }
    void StopWallClimb() { StopVibration(); }
    void StopSlimeWalk() { StopVibration(); }
    void StopVibration() { vibration.Stop(); }
    void SampleVibrationSequence() { Vibrate(SampleSequence()); }
    /// Plays one of each kind of vibration that the device offers.
    void InfoExamples() { Vibrate(Examples()); }

private:
    void Start() override;
    /// Only one vibration routine runs at a time.
    void Vibrate(Routine routine);
    Routine AlienHitCooldown();
    Routine PullSequence();
    static Routine VibrationLoop();
    static Routine SampleSequence();
    static Routine Examples();

    RoutineHandle vibration;
    RoutineHandle alienPullSequence;
    float alienPullSequenceTimer = 0;
    bool isAlienHitOnCooldown = false;
};
