#pragma once

#include "framework/pool/PoolableObject.h"
#include "services/sound/SourcePlayer.h"

/// A pooled player of one sound effect, which goes back to the pool when the sound ends or is stopped.
class SoundObject : public PoolableObject, public SourcePlayer {
public:
    void Play();
    void PlayLoop();
    void SetPitch(float pitch);
    /// How many sounds it has played, which tells one playback from the next.
    int PlayCount() const { return playCount; }

private:
    void CleanUp() override;
    Routine PlayRoutine();

    int playCount = 0;
};
