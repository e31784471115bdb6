#pragma once

#include <optional>
#include <vector>

#include "framework/MonoSingleton.h"
#include "game/flow/GameManager.h"
#include "services/sound/SourcePlayer.h"

enum class Musics { Intro, GamePlay, Win };

/// The player of one piece of music.
class MusicObject : public Component, public SourcePlayer {
public:
    void Play();
    void PlayLoop();
};

/// A piece of music, and the game states in which it plays.
struct MusicData {
    Musics Type = Musics::Intro;
    std::shared_ptr<const AudioClip> Clip;
    std::shared_ptr<AudioMixerGroup> Mixer;
    bool IsLooping = true;
    std::vector<GameStates> gameState;
    Ref<::MusicObject> MusicObject;
};

/// Plays the music that belongs to the state of the game.
class MusicManager : public MonoSingleton<MusicManager> {
public:
    std::vector<MusicData> allMusics;

    /// Empty when there is no such music, or it has no player.
    static Ref<MusicObject> PlayMusic(Musics type);
    static void StopMusic();
    /// Does nothing: music is switched off by its volume.
    static void ActivateMusic(bool /*isActive*/) {}

    void CheckStateMusic();
    bool isCurrentMusic() const;

private:
    void Update() override;
    bool PlaysNow(const MusicData& music) const;

    /// A copy, since the list may change while it plays.
    std::optional<MusicData> activeMusic;
    GameStates currentState = GameStates::LoadingLevel;
};
