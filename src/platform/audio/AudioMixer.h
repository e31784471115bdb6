#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

/// A set of exposed volume parameters, in dB. One that has not been set is 0.
class AudioMixer {
public:
    /// At this level and below, a group is silent.
    static constexpr float SilenceDb = -80;

    void SetFloat(std::string_view parameter, float decibels);
    float GetFloat(std::string_view parameter) const;

private:
    std::map<std::string, float, std::less<>> parameters;
};

/// A channel that sources play through, whose volume is one of its mixer's parameters.
struct AudioMixerGroup {
    std::shared_ptr<AudioMixer> mixer;
    std::string volumeParameter;

    /// The factor on the amplitude.
    float Gain() const;
};
