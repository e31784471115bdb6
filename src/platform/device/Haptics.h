#pragma once

#include <memory>
#include <optional>

#include "platform/core/Event.h"
#include "platform/core/System.h"

enum class HapticPreset { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, RigidImpact, SoftImpact };

/// One vibration. Amplitude and frequency are 0..1.
struct HapticPulse {
    float amplitude = 0;
    float frequency = 0;
    float seconds = 0;
    std::optional<HapticPreset> preset = {};
};

/// Touch feedback. On a desktop it is the rumble of a game controller, if one is plugged in.
class Haptics : public System<Haptics> {
public:
    /// Raised for every vibration while haptics are enabled, whether or not a device can play it.
    Event<const HapticPulse&> OnPlay;

    Haptics();
    ~Haptics() override;

    /// Rumbles on a game controller from now on. Only a program with a window asks for this.
    void UseControllers();
    bool IsSupported() const;
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value) { enabled = value; }

    void PlayPreset(HapticPreset preset);
    void PlayEmphasis(float amplitude, float frequency);
    void Play(const HapticPulse& pulse);

private:
    class Rumble;

    std::unique_ptr<Rumble> rumble;
    bool enabled = true;
};
