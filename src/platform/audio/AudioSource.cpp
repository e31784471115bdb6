/*
 * Starts and stops a source through Audio; playing again restarts the clip from its beginning.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/Audio.h"

void AudioSource::Play() {
    Stop();
    if (!clip || !IsActiveAndEnabled()) return;
    playing = clip;
    position = 0;
    Audio::Get().Begin(*this);
}

void AudioSource::Stop() {
    if (!playing) return;
    playing = nullptr;
    Audio::Get().End(*this);
}
