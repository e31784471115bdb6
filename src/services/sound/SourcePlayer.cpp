/*
 * Passes clip, channel and stop on to the audio source, and fades a sound out by moving a mixer
 * parameter over time.
 */
#include "services/sound/SourcePlayer.h"

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/tween/Tween.h"

std::shared_ptr<const AudioClip> SourcePlayer::Clip() const { return source->clip; }
void SourcePlayer::SetClip(std::shared_ptr<const AudioClip> clip) { source->clip = std::move(clip); }
std::shared_ptr<AudioMixerGroup> SourcePlayer::Mixer() const { return source->output; }
void SourcePlayer::SetMixer(std::shared_ptr<AudioMixerGroup> group) { source->output = std::move(group); }

void SourcePlayer::Stop() { source->Stop(); }

void SourcePlayer::StopWithVolumeDown(std::string parameterName, float endValue, float duration) {
    // Kept in a member because SetVolume reads it each time the tween calls back.
    _paramName = std::move(parameterName);
    // Read before the tween moves the parameter, as the end of the fade must put this value back
    // for whatever else uses the same mixer.
    float start = Mixer()->mixer->GetFloat(_paramName);
    // The source shares this player's object, so the tween cannot outlive either.
    tween::Value(source, start, endValue, duration, [this](float volume) {
        SetVolume(volume);
    }).OnComplete(source, [this, start] {
        SetVolume(start);
        Stop();
    });
}

void SourcePlayer::SetVolume(float volume) { Mixer()->mixer->SetFloat(_paramName, volume); }
