#pragma once

#include <memory>
#include <string>

#include "platform/core/Object.h"

class AudioClip;
class AudioSource;
struct AudioMixerGroup;

/// What the players of sounds and of music share: an audio source, its clip and channel, and the fade-out.
class SourcePlayer {
public:
    Ref<AudioSource> source;

    std::shared_ptr<const AudioClip> Clip() const;
    void SetClip(std::shared_ptr<const AudioClip> clip);
    std::shared_ptr<AudioMixerGroup> Mixer() const;
    void SetMixer(std::shared_ptr<AudioMixerGroup> group);

    void Stop();
    /// Fades a parameter of the source's mixer to `endValue` dB, then stops the source and puts the parameter back.
    void StopWithVolumeDown(std::string parameterName, float endValue, float duration);
    /// Sets the parameter of the last fade, in dB.
    void SetVolume(float volume);

private:
    std::string _paramName;
};
