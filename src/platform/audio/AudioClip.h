#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

/// Sound as interleaved samples in -1..1.
struct AudioData {
    static constexpr int SampleRate = 44100;

    int channels = 1;
    std::vector<float> samples;

    size_t FrameCount() const { return samples.size() / size_t(channels); }
    /// The largest magnitude among the samples.
    float Peak() const;
    /// As 16-bit integers, clamped to their range.
    std::vector<int16_t> ToPcm() const;
    static size_t FramesIn(double seconds) { return size_t(seconds * SampleRate + 0.5); }
};

/// A sound of known length whose samples are made when they are first needed, so a game without an output never pays for them.
class AudioClip {
public:
    /// `render` may run on another thread, and must touch nothing of the engine. Its result is cut or padded to `seconds`.
    AudioClip(std::string name, double seconds, std::function<AudioData()> render)
        : name(std::move(name)), seconds(seconds), render(std::move(render)) {}

    const std::string& Name() const { return name; }
    double Length() const { return seconds; }
    const AudioData& Data() const;

private:
    std::string name;
    double seconds;
    std::function<AudioData()> render;
    mutable std::once_flag rendered;
    mutable AudioData data;
};
