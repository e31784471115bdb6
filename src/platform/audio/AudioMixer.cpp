/*
 * Stores volumes in decibels and turns them into amplitude factors.
 */
#include "platform/audio/AudioMixer.h"

#include <cmath>

void AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    parameters[std::string(parameter)] = decibels > SilenceDb ? decibels : SilenceDb;
}

float AudioMixer::GetFloat(std::string_view parameter) const {
    auto found = parameters.find(parameter);
    return found == parameters.end() ? 0 : found->second;
}

float AudioMixerGroup::Gain() const {
    float decibels = mixer->GetFloat(volumeParameter);
    // -20 dB gives 0.1. At -80 dB the power would still be 0.0001, so silence is a case apart.
    return decibels > AudioMixer::SilenceDb ? std::pow(10.f, decibels / 20) : 0;
}
