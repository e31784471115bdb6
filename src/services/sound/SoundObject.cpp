/*
 * Runs each sound as a routine that waits for the source to fall silent, whether by its end or by
 * Stop, and then deactivates the object.
 */
#include "services/sound/SoundObject.h"

#include "platform/audio/AudioSource.h"

void SoundObject::Play() {
    // The new number makes older handles to this player stale.
    ++playCount;
    StopAllRoutines();
    StartRoutine(PlayRoutine());
}

void SoundObject::PlayLoop() {
    source->loop = true;
    Play();
}

void SoundObject::SetPitch(float pitch) { source->pitch = pitch; }

void SoundObject::CleanUp() {
    source->loop = false;
    source->pitch = 1;
}

Routine SoundObject::PlayRoutine() {
    source->Play();
    co_await While([this] { return source->IsPlaying(); });
    Deactivate();
}
