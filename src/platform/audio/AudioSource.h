#pragma once

#include <memory>

#include "platform/scene/Component.h"

class AudioClip;
struct AudioMixerGroup;

/// Plays a clip, on unscaled time. Whether it is playing follows the engine's clock, with or without an output.
class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    std::shared_ptr<AudioMixerGroup> output;
    bool loop = false;
    float pitch = 1;
    float volume = 1;

    /// From the start of the clip. Does nothing without a clip, or while the source is not active and enabled.
    void Play();
    void Stop();
    bool IsPlaying() const { return playing != nullptr; }
    /// Seconds into the clip.
    double Position() const { return position; }

private:
    friend class Audio;

    void OnDisable() override { Stop(); }

    std::shared_ptr<const AudioClip> playing;
    double position = 0;
};
