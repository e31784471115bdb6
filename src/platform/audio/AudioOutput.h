#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/Object.h"

class AudioClip;
class AudioSource;

/// An OpenAL device with a fixed number of voices and a limiter on the mix. Private to the audio room.
class AudioOutput {
public:
    static constexpr int VoiceCount = 24;
    /// More copies of one clip than this only add up to noise.
    static constexpr int MaxVoicesPerClip = 4;

    /// Both give null on failure.
    static std::unique_ptr<AudioOutput> OpenDevice();
    static std::unique_ptr<AudioOutput> OpenLoopback();

    AudioOutput(ALCdevice* device, ALCcontext* context, bool isLoopback);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;

    /// Gives the source a voice, if need be the oldest one that does not loop.
    void Start(AudioSource& source);
    /// Fades the source's voice out.
    void Stop(const AudioSource& source);
    /// Lets the source's voice play to its end, as the device runs a little behind the frames.
    void Release(const AudioSource& source);
    /// Once a frame: follows the sources' settings, and frees the voices that have ended.
    void Update();
    void SetPaused(bool paused);

    bool IsLoopback() const { return isLoopback; }
    /// Loopback only: mixes the next stereo samples.
    void Render(std::span<float> samples);

private:
    struct Voice {
        ALuint id = 0;
        Ref<AudioSource> source;
        /// Null while the voice is free.
        const AudioClip* clip = nullptr;
        int64_t startFrame = 0;
        bool loops = false;
        /// Updates until a voice that is fading out is stopped; 0 when it is not fading.
        int fadeLeft = 0;
    };

    struct Buffer {
        std::shared_ptr<const AudioClip> clip;
        ALuint id = 0;
    };

    ALuint BufferOf(const std::shared_ptr<const AudioClip>& clip);
    Voice* TakeVoice(const AudioClip& clip);
    static void Follow(Voice& voice);
    static void FadeOut(Voice& voice);

    ALCdevice* device;
    ALCcontext* context;
    bool isLoopback;
    std::vector<Voice> voices;
    std::vector<Buffer> buffers;
};
