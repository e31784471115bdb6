/*
 * Creates the objects for sound, music, haptics, feedback, ads, analytics, purchases and
 * notifications. The sound part wires the effects and the music tracks to two groups of one mixer,
 * and collects their clips on the way to have them prepared in a single call. The template at the
 * end makes the sound objects that the pool hands out.
 */
#include "content/services/Services.h"

#include "content/sound/Sounds.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "services/ads/TarvoAds.h"
#include "services/analytics/TarvoAnalytics.h"
#include "services/feedback/FeedbackManager.h"
#include "services/haptics/HapticManager.h"
#include "services/offers/TarvoIap.h"
#include "services/sound/MusicManager.h"
#include "services/sound/SoundObject.h"

namespace content {
namespace {

void AddSoundAndMusic(Scene& scene) {
    std::vector<std::shared_ptr<const AudioClip>> clips;
    // Both groups share this mixer and differ in the name of their volume, which keeps sound and
    // music apart.
    auto mixer = std::make_shared<AudioMixer>();

    SoundManager& sound = scene.CreateObject("SoundManager").Add<SoundManager>();
    sound.soundMixer = std::make_shared<AudioMixerGroup>(AudioMixerGroup{mixer, "SoundVolume"});
    sound.musicMixer = std::make_shared<AudioMixerGroup>(AudioMixerGroup{mixer, "MusicVolume"});

    MusicManager& music = scene.CreateObject("MusicManager").Add<MusicManager>();
    // Adds a track with a player of its own, a child of the music manager named after the clip.
    // The clip is pushed first because the lines below read it back from the end of `clips`.
    // `sound.musicMixer` must be set by then.
    auto addMusic = [&](Musics type, std::vector<GameStates> states) {
        clips.push_back(MusicClip(type));
        MusicObject& player = music.Owner().CreateChild(clips.back()->Name()).Add<MusicObject>();
        player.source = player.Owner().Add<AudioSource>();
        music.allMusics.push_back({type, clips.back(), sound.musicMixer, true, std::move(states), player});
    };
    addMusic(Musics::Intro, {GameStates::LoadingLevel, GameStates::MainMenu});
    addMusic(Musics::GamePlay, {GameStates::Gameplay});
    addMusic(Musics::Win, {GameStates::LevelCompleted});

    // Casts each index to its type, so the values of `Sounds` must run from 0 without gaps. Entry
    // `i` of `allSounds` is then the sound with value `i`.
    for (int i = 0; i < SoundManager::SoundCount; ++i) {
        auto type = SoundManager::Sounds(i);
        sound.allSounds.push_back({.Type = type, .Clips = EffectClips(type), .Mixer = sound.soundMixer});
        std::ranges::copy(sound.allSounds.back().Clips, std::back_inserter(clips));
    }
    sound.Rename();
    // Moves the list away, so every clip must have been added before this.
    Audio::Get().Prepare(std::move(clips));
}

}  // namespace

void AddServices(Scene& scene) {
    AddSoundAndMusic(scene);
    scene.CreateObject("HapticManager").Add<HapticManager>();
    scene.CreateObject("FeedbackManager").Add<FeedbackManager>();
    scene.CreateObject("TarvoAds").Add<TarvoAds>();
    scene.CreateObject("TarvoAnalytics").Add<TarvoAnalytics>();
    scene.CreateObject("TarvoIap").Add<TarvoIap>();
    AddNotifications(scene);
}

Template<PoolableObject> SoundObjectTemplate() {
    return Template<SoundObject>("SoundObject",
                                 [](GameObject& root) { root.Add<SoundObject>().source = root.Add<AudioSource>(); });
}

}  // namespace content
