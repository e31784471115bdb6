#include "content/services/Services.h"

#include "content/sound/Sounds.h"
#include "framework/text/Emoji.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "services/ads/TarvoAds.h"
#include "services/analytics/TarvoAnalytics.h"
#include "services/feedback/FeedbackManager.h"
#include "services/haptics/HapticManager.h"
#include "services/notifications/NotificationManager.h"
#include "services/offers/TarvoIap.h"
#include "services/sound/MusicManager.h"
#include "services/sound/SoundObject.h"

namespace content {
namespace {

void AddSoundAndMusic(Scene& scene) {
    std::vector<std::shared_ptr<const AudioClip>> clips;
    auto mixer = std::make_shared<AudioMixer>();

    SoundManager& sound = scene.CreateObject("SoundManager").Add<SoundManager>();
    sound.soundMixer = std::make_shared<AudioMixerGroup>(AudioMixerGroup{mixer, "SoundVolume"});
    sound.musicMixer = std::make_shared<AudioMixerGroup>(AudioMixerGroup{mixer, "MusicVolume"});

    MusicManager& music = scene.CreateObject("MusicManager").Add<MusicManager>();
    auto addMusic = [&](Musics type, std::vector<GameStates> states) {
        clips.push_back(MusicClip(type));
        MusicObject& player = music.Owner().CreateChild(clips.back()->Name()).Add<MusicObject>();
        player.source = player.Owner().Add<AudioSource>();
        music.allMusics.push_back({type, clips.back(), sound.musicMixer, true, std::move(states), player});
    };
    addMusic(Musics::Intro, {GameStates::LoadingLevel, GameStates::MainMenu});
    addMusic(Musics::GamePlay, {GameStates::Gameplay});
    addMusic(Musics::Win, {GameStates::LevelCompleted});

    for (int i = 0; i < SoundManager::SoundCount; ++i) {
        auto type = SoundManager::Sounds(i);
        sound.allSounds.push_back({.Type = type, .Clips = EffectClips(type), .Mixer = sound.soundMixer});
        std::ranges::copy(sound.allSounds.back().Clips, std::back_inserter(clips));
    }
    sound.Rename();
    Audio::Get().Prepare(std::move(clips));
}

void AddNotifications(Scene& scene) {
    auto reminder = [](const char* title, Emojis titleEmoji, const char* message, Emojis messageEmoji) {
        return NotificationManager::NotificationData{.Title = title, .Message = message, .TitleEmojis = {titleEmoji}, .MessageEmojis = {messageEmoji}};
    };
    using enum Emojis;
    NotificationManager& manager = scene.CreateObject("NotificationManager").Add<NotificationManager>();
    manager.dailyNotifications = {
        reminder("{0} Your alien misses you", Alien, "All those arms and nobody to hug. {0}", Octopus),
        reminder("{0} The saucer is waiting", FlyingSaucer, "A few more capsules and you are off this planet! {0}", Rocket),
        reminder("{0} Time to merge", Sparkles, "Two small arms make one mighty one. {0}", FlexedBiceps),
        reminder("{0} The humans feel safe again", Eyes, "They are strolling about on YOUR road. {0}", PersonRunning),
        reminder("{0} Money on the road", MoneyBag, "It will not pick itself up. Lend it a tentacle! {0}", Octopus),
        reminder("{0} Stretch your legs", Leg, "One quick run? You have plenty of them to stretch. {0}", Alien),
    };
    manager.bonusRminderNotifications = {
        reminder("{0} The red planet calls", RingedPlanet, "The special event is open. Win a new slot! {0}", WrappedGift),
        reminder("{0} Astronauts have landed", Rocket, "Catch them all before they fly home. {0}", Astronaut),
        reminder("{0} New quests are in", Trophy, "A chest is waiting at the end of the special event. {0}", Sparkles),
    };
    manager.SetIds();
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
    return Template<SoundObject>("SoundObject", [](GameObject& root) { root.Add<SoundObject>().source = root.Add<AudioSource>(); });
}

}  // namespace content
