/*
 * Measures and converts samples, and renders a clip's sound on first request.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

float AudioData::Peak() const {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

std::vector<int16_t> AudioData::ToPcm() const {
    std::vector<int16_t> pcm(samples.size());
    std::ranges::transform(samples, pcm.begin(), [](float sample) { return int16_t(std::clamp(sample, -1.f, 1.f) * INT16_MAX); });
    return pcm;
}

const AudioData& AudioClip::Data() const {
    // Threads that ask at the same time wait here for one rendering, so a clip being prepared is
    // not made twice.
    std::call_once(rendered, [this] {
        data = render();
        data.samples.resize(AudioData::FramesIn(seconds) * size_t(data.channels));
    });
    return data;
}
