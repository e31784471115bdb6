#pragma once

#include <memory>
#include <thread>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Event.h"
#include "platform/core/Roster.h"
#include "platform/core/System.h"

class AudioOutput;
class AudioSource;

/// Keeps the playing sources in time and, once a program has opened an output, makes them heard.
class Audio : public System<Audio> {
public:
    /// Raised whenever a source starts.
    Event<const AudioSource&> OnPlay;

    Audio();
    ~Audio() override;

    /// Plays through the default sound device from now on. Without one it warns, and the game goes on in silence.
    bool OpenDevice();
    /// Mixes into `Recording` from now on, a frame's worth with every frame.
    bool OpenLoopback();
    bool HasOutput() const { return output != nullptr; }
    /// The stereo mix since `OpenLoopback`.
    const AudioData& Recording() const { return recording; }
    /// Has these clips made in the background, in this order, if there is an output that will want them.
    void Prepare(std::vector<std::shared_ptr<const AudioClip>> clips);

    void Run(Phase phase) override;
    void OnApplicationPause(bool paused) override;

private:
    friend class AudioSource;

    void Begin(AudioSource& source);
    void End(AudioSource& source);
    void Advance(AudioSource& source, double seconds);

    Roster<AudioSource> sources;
    std::unique_ptr<AudioOutput> output;
    AudioData recording{.channels = 2};
    double recordedSeconds = 0;
    std::vector<std::jthread> preparers;
};
