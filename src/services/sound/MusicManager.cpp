/*
 * Checks the game state each frame and acts only when it changes. Music that also belongs to the
 * new state plays on; otherwise it is stopped and the first entry in the list that fits is
 * started. PlayMusic keeps a copy of the entry it started, and StopMusic uses that copy to find
 * the player to stop.
 */
#include "services/sound/MusicManager.h"

#include "platform/audio/AudioSource.h"

void MusicObject::Play() {
    source->loop = false;
    source->Play();
}

void MusicObject::PlayLoop() {
    source->loop = true;
    source->Play();
}

void MusicManager::Update() {
    if (!GameManager::IsReady() || GameManager::CurrentState() == currentState) return;
    currentState = GameManager::CurrentState();
    CheckStateMusic();
}

bool MusicManager::PlaysNow(const MusicData& music) const { return std::ranges::count(music.gameState, currentState) > 0; }

bool MusicManager::isCurrentMusic() const { return activeMusic && PlaysNow(*activeMusic); }

void MusicManager::CheckStateMusic() {
    if (isCurrentMusic()) return;
    StopMusic();
    auto next = std::ranges::find_if(allMusics, [this](const MusicData& music) { return PlaysNow(music); });
    // A state without an entry stays silent, because the old music has already been stopped.
    if (next != allMusics.end()) PlayMusic(next->Type);
}

Ref<MusicObject> MusicManager::PlayMusic(Musics type) {
    MusicManager& manager = *Instance();
    auto music = std::ranges::find(manager.allMusics, type, &MusicData::Type);
    if (music == manager.allMusics.end() || !music->MusicObject) return nullptr;

    MusicObject& player = *music->MusicObject;
    player.SetClip(music->Clip);
    player.SetMixer(music->Mixer);
    player.Owner().SetPosition(manager.Owner().Position());
    if (music->IsLooping)
        player.PlayLoop();
    else
        player.Play();
    manager.activeMusic = *music;
    return player;
}

void MusicManager::StopMusic() {
    // The exchange empties activeMusic as it takes the copy, so a second stop finds nothing to do.
    const std::optional<MusicData> music = std::exchange(Instance()->activeMusic, std::nullopt);
    if (music && music->MusicObject) music->MusicObject->Stop();
}
