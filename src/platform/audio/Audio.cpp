#include "platform/audio/Audio.h"

#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/device/Files.h"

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
        source.position = std::fmod(source.position, length);
        return;
    }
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
    recording.samples.resize(AudioData::FramesIn(recordedSeconds) * size_t(recording.channels));
    output->Render(std::span(recording.samples).subspan(recorded));
}

void Audio::OnApplicationPause(bool paused) {
    if (output) output->SetPaused(paused);
}

void SaveWav(const AudioData& sound, const std::filesystem::path& path) {
    constexpr uint32_t SampleBytes = 2, FormatBytes = 16, HeaderBytes = 36, IntegerPcm = 1;
    const uint32_t frameBytes = SampleBytes * uint32_t(sound.channels);
    const uint32_t dataBytes = SampleBytes * uint32_t(sound.samples.size());

    std::string file;
    auto put = [&](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) file += char(value >> 8 * i);
    };
    file += "RIFF";
    put(HeaderBytes + dataBytes, 4);
    file += "WAVEfmt ";
    put(FormatBytes, 4);
    put(IntegerPcm, 2);
    put(uint32_t(sound.channels), 2);
    put(AudioData::SampleRate, 4);
    put(AudioData::SampleRate * frameBytes, 4);
    put(frameBytes, 2);
    put(SampleBytes * 8, 2);
    file += "data";
    put(dataBytes, 4);
    for (int16_t sample : sound.ToPcm()) put(uint16_t(sample), 2);
    WriteFileAtomically(path, file);
}
