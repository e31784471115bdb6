/*
 * Plays sources through a fixed pool of OpenAL voices. Start takes a voice, Update copies the
 * source's settings to it every frame, and Stop or Release detaches it from its source. A detached
 * voice keeps its clip until it has faded or played out, when Update frees it. Clips are uploaded
 * once and their buffers kept until the output is destroyed.
 */
#include "platform/audio/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"

namespace {

/// OpenAL smooths a change of gain over one mixing period, which is shorter than this many frames.
constexpr int FadeUpdates = 3;

std::unique_ptr<AudioOutput> Open(ALCdevice* device, std::vector<ALCint> attributes, bool isLoopback) {
    if (!device) return nullptr;
    // The closing 0 ends the attribute list, so these must come after the caller's own.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    // From here the AudioOutput owns the device and the context, and closes both.
    return std::make_unique<AudioOutput>(device, context, isLoopback);
}

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::OpenDevice() { return Open(alcOpenDevice(nullptr), {}, false); }

std::unique_ptr<AudioOutput> AudioOutput::OpenLoopback() {
    return Open(
        alcLoopbackOpenDeviceSOFT(nullptr),
        {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, AudioData::SampleRate},
        true);
}

AudioOutput::AudioOutput(ALCdevice* device, ALCcontext* context, bool isLoopback)
    : device(device), context(context), isLoopback(isLoopback), voices(VoiceCount) {
    alcMakeContextCurrent(context);
    for (Voice& voice : voices) {
        alGenSources(1, &voice.id);
        alSourcei(voice.id, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }
}

AudioOutput::~AudioOutput() {
    // Sources go before buffers, since OpenAL refuses to delete a buffer that a source still uses.
    for (Voice& voice : voices) alDeleteSources(1, &voice.id);
    for (Buffer& buffer : buffers) alDeleteBuffers(1, &buffer.id);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

ALuint AudioOutput::BufferOf(const std::shared_ptr<const AudioClip>& clip) {
    // Holding the clip keeps its address from being reused by another, which this search and the
    // voices' bare clip pointers rely on.
    if (auto known = std::ranges::find(buffers, clip, &Buffer::clip); known != buffers.end()) return known->id;
    const AudioData& data = clip->Data();
    std::vector<int16_t> pcm = data.ToPcm();
    ALuint id = 0;
    alGenBuffers(1, &id);
    alBufferData(id, data.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm.data(), ALsizei(std::span(pcm).size_bytes()),
                 AudioData::SampleRate);
    buffers.push_back({clip, id});
    return id;
}

// Gives a free voice, or else the oldest that does not loop. The result is null when the clip
// already has a voice from this frame, or when every voice loops.
AudioOutput::Voice* AudioOutput::TakeVoice(const AudioClip& clip) {
    auto keepOldest = [](Voice*& oldest, Voice& voice) {
        if (!voice.loops && (!oldest || voice.startFrame < oldest->startFrame)) oldest = &voice;
    };
    Voice *unused = nullptr, *oldest = nullptr, *oldestCopy = nullptr;
    int copies = 0;
    for (Voice& voice : voices) {
        if (!voice.clip) unused = &voice;
        keepOldest(oldest, voice);
        // Copies that are fading out no longer count towards the limit.
        if (voice.clip != &clip || voice.fadeLeft > 0) continue;
        // Two copies that start together are one sound, twice as loud.
        if (voice.startFrame == Time::Frame() && !voice.loops) return nullptr;
        ++copies;
        keepOldest(oldestCopy, voice);
    }
    // With four copies sounding, a fifth start fades out the oldest one that does not loop.
    if (copies >= MaxVoicesPerClip && oldestCopy) FadeOut(*oldestCopy);
    return unused ? unused : oldest;
}

void AudioOutput::Start(AudioSource& source) {
    Voice* voice = TakeVoice(*source.clip);
    if (!voice) return;
    *voice = {.id = voice->id, .source = source, .clip = source.clip.get(), .startFrame = Time::Frame()};
    // A voice taken from another sound may still be playing, and OpenAL does not let a playing
    // source change its buffer.
    alSourceStop(voice->id);
    alSourcei(voice->id, AL_BUFFER, ALint(BufferOf(source.clip)));
    // Sets gain and pitch before the first sample is heard.
    Follow(*voice);
    alSourcePlay(voice->id);
}

void AudioOutput::Stop(const AudioSource& source) {
    for (Voice& voice : voices)
        if (voice.source == &source) FadeOut(voice);
}

void AudioOutput::Release(const AudioSource& source) {
    for (Voice& voice : voices) {
        if (voice.source != &source) continue;
        // The last settings are copied now, as nothing follows the source once it is detached.
        Follow(voice);
        voice.source = nullptr;
    }
}

void AudioOutput::Follow(Voice& voice) {
    const AudioSource& source = *voice.source;
    voice.loops = source.loop;
    alSourcei(voice.id, AL_LOOPING, source.loop);
    alSourcef(voice.id, AL_PITCH, std::max(source.pitch, 0.f));
    alSourcef(voice.id, AL_GAIN, std::max(source.volume, 0.f) * (source.output ? source.output->Gain() : 1));
}

void AudioOutput::FadeOut(Voice& voice) {
    // Without a source, Update cannot raise the gain again. Clearing `loops` lets TakeVoice reuse
    // the voice before the fade is over.
    voice.source = nullptr;
    voice.loops = false;
    voice.fadeLeft = FadeUpdates;
    alSourcef(voice.id, AL_GAIN, 0);
}

void AudioOutput::Update() {
    for (Voice& voice : voices) {
        if (!voice.clip) continue;
        if (voice.source) Follow(voice);
        // A fade set to 3 stops the voice on the third update, once the mixer has had time to
        // smooth the gain down to zero.
        if (voice.fadeLeft > 0 && --voice.fadeLeft == 0) alSourceStop(voice.id);
        ALint state = AL_STOPPED;
        alGetSourcei(voice.id, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING) voice = {.id = voice.id};
    }
}

void AudioOutput::SetPaused(bool paused) {
    if (isLoopback) return;
    if (paused)
        alcDevicePauseSOFT(device);
    else
        alcDeviceResumeSOFT(device);
}

// OpenAL counts in frames, and a stereo frame is two floats.
void AudioOutput::Render(std::span<float> samples) { alcRenderSamplesSOFT(device, samples.data(), ALCsizei(samples.size() / 2)); }
