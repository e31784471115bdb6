/*
 * Keeps time for the playing sources and passes their starts and ends to the output, if there is
 * one. Positions advance by the engine's clock, so sources finish on time in silence too. With a
 * loopback output, every frame also appends its share of the mix to the recording.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"

Audio::Audio() = default;
Audio::~Audio() = default;

bool Audio::OpenDevice() {
    output.reset();
    output = AudioOutput::OpenDevice();
    if (!output) Log::Warning("No sound device: the game will be silent.");
    return output != nullptr;
}

bool Audio::OpenLoopback() {
    output.reset();
    output = AudioOutput::OpenLoopback();
    recording.samples.clear();
    recordedSeconds = 0;
    return output != nullptr;
}

void Audio::Prepare(std::vector<std::shared_ptr<const AudioClip>> clips) {
    if (!output || output->IsLoopback()) return;
    // The thread owns its list of clips, and a stop request takes effect between two clips.
    preparers.emplace_back([clips = std::move(clips)](std::stop_token stop) {
        for (const auto& clip : clips)
            if (!stop.stop_requested()) clip->Data();
    });
}

void Audio::Begin(AudioSource& source) {
    sources.Add(source);
    if (output) output->Start(source);
    OnPlay.Raise(source);
}

void Audio::End(AudioSource& source) {
    sources.Remove(source);
    if (output) output->Stop(source);
}

void Audio::Advance(AudioSource& source, double seconds) {
    double length = source.playing->Length();
    source.position += seconds * std::max(source.pitch, 0.f);
    if (source.position < length) return;
    if (source.loop && length > 0) {
        // Keeps the overshoot: 2.1 seconds into a 2-second loop becomes 0.1.
        source.position = std::fmod(source.position, length);
        return;
    }
    // Release detaches the voice first; otherwise Stop would reach it through End and fade out the
    // clip's last moments.
    if (output) output->Release(source);
    source.Stop();
}

void Audio::Run(Phase phase) {
    if (phase != Phase::Effects) return;
    sources.ForEach([&](AudioSource& source) { Advance(source, Time::UnscaledDelta()); });
    if (!output) return;
    output->Update();
    if (!output->IsLoopback()) return;

    size_t recorded = recording.samples.size();
    recordedSeconds += Time::UnscaledDelta();
    // Sizing from the running total keeps the rounding of single frames from adding up.
    recording.samples.resize(AudioData::FramesIn(recordedSeconds) * size_t(recording.channels));
    output->Render(std::span(recording.samples).subspan(recorded));
}

void Audio::OnApplicationPause(bool paused) {
    if (output) output->SetPaused(paused);
}
