/*
 * Plays vibrations on an SDL game controller and announces them to listeners. Presets and emphases
 * become a `HapticPulse` and end in `Haptics::Play`, which drops them while haptics are disabled,
 * hands them to `Rumble` if `UseControllers` has made one, and then raises `OnPlay`. The
 * controller is looked up again at each use, so one may be plugged in or pulled out between two
 * pulses.
 */
#include "platform/device/Haptics.h"

#include <SDL.h>

#include <utility>

#include "platform/core/Math.h"

/// The first game controller that can rumble.
class Haptics::Rumble {
public:
    Rumble() : started(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {}
    ~Rumble() {
        // SDL closes the controller with its subsystem, which may have gone already with the window.
        if (started && SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    Rumble(const Rumble&) = delete;

    /// Controllers come and go while the game runs; null when there is none.
    SDL_GameController* Controller() {
        // A detached controller is closed first, so the search below starts only when none is
        // open. `Close` also nulls one that cannot rumble, which lets the loop go on to the next
        // index.
        if (controller && !SDL_GameControllerGetAttached(controller)) Close();
        for (int i = 0; started && !controller && i < SDL_NumJoysticks(); ++i) {
            controller = SDL_IsGameController(i) ? SDL_GameControllerOpen(i) : nullptr;
            if (controller && !SDL_GameControllerHasRumble(controller)) Close();
        }
        return controller;
    }

    /// The frequency shares the amplitude out between the heavy motor and the light one.
    void Play(const HapticPulse& pulse) {
        if (!Controller()) return;
        // Success, with amplitude 0.6 and frequency 0.7, has a strength of 39321: 11796 for the
        // heavy motor and 27524 for the light one, over 200 ms.
        float strength = Clamp01(pulse.amplitude) * UINT16_MAX, light = Clamp01(pulse.frequency);
        SDL_GameControllerRumble(controller, Uint16(strength * (1 - light)), Uint16(strength * light),
                                 Uint32(pulse.seconds * 1000));
    }

private:
    void Close() { SDL_GameControllerClose(std::exchange(controller, nullptr)); }

    bool started;
    SDL_GameController* controller = nullptr;
};

namespace {

constexpr float EmphasisSeconds = 0.05f;

HapticPulse PulseOf(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Selection: return {0.25f, 0.8f, 0.03f, preset};
        case HapticPreset::Success: return {0.6f, 0.7f, 0.2f, preset};
        case HapticPreset::Warning: return {0.7f, 0.4f, 0.24f, preset};
        case HapticPreset::Failure: return {0.9f, 0.15f, 0.32f, preset};
        case HapticPreset::LightImpact: return {0.35f, 0.7f, 0.05f, preset};
        case HapticPreset::MediumImpact: return {0.6f, 0.5f, 0.08f, preset};
        case HapticPreset::HeavyImpact: return {1, 0.2f, 0.16f, preset};
        case HapticPreset::RigidImpact: return {0.9f, 1, 0.04f, preset};
        case HapticPreset::SoftImpact: return {0.25f, 0.1f, 0.1f, preset};
    }
    // A value outside the enum gives a pulse with no strength, length or preset.
    return {};
}

}  // namespace

Haptics::Haptics() = default;
Haptics::~Haptics() = default;

void Haptics::UseControllers() {
    if (!rumble) rumble = std::make_unique<Rumble>();
}

// Although const, this may open or close a controller, as the search runs here too.
bool Haptics::IsSupported() const { return rumble && rumble->Controller(); }

void Haptics::PlayPreset(HapticPreset preset) { Play(PulseOf(preset)); }

void Haptics::PlayEmphasis(float amplitude, float frequency) { Play({amplitude, frequency, EmphasisSeconds}); }

void Haptics::Play(const HapticPulse& pulse) {
    if (!enabled) return;
    if (rumble) rumble->Play(pulse);
    OnPlay.Raise(pulse);
}
