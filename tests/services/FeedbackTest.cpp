/*
 * Checks sound, music and haptics from the outside, by counting what the platform layer reports as
 * played. The tests call Listen, which launches a run at a stored level and then subscribes to
 * that run's audio and haptic events. They go on to trigger feedback, let simulated frames pass,
 * and compare the collected clips and pulses or the number of sources still playing. Time moves
 * only through the frame-running helpers, so limits and fades can be tested to a fraction of a
 * second.
 */
#include "game/flow/GameManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "services/ServicesTest.h"
#include "services/feedback/FeedbackManager.h"
#include "services/haptics/HapticManager.h"
#include "services/sound/MusicManager.h"
#include "services/sound/SoundManager.h"
#include "services/sound/SoundObject.h"

namespace {

class FeedbackTest : public ServicesTest {
protected:
    // Subscribes after Launch, because Launch replaces the application. The two collections are
    // not emptied here, so a second Listen in one test adds to them.
    void Listen(int level = 1) {
        Launch(level);
        Audio::Get().OnPlay.Add(owner, [this](const AudioSource& source) { ++heard[source.clip->Name()]; });
        Haptics::Get().OnPlay.Add(owner, [this](const HapticPulse& pulse) { felt.push_back(pulse); });
    }

    /// What a level reload does to the services.
    static void Reload() {
        // Pending waits are dropped before the load event is raised, so a limit that relies on a
        // wait to lift it must be lifted by the event instead.
        TarvoWait::KillAll();
        GameManager::OnGameSceneLoad.Raise();
    }

    static int Playing() {
        return int(std::ranges::count_if(FindComponents<AudioSource>(), [](auto source) { return source->IsPlaying(); }));
    }

    std::map<std::string, int> heard;
    std::vector<HapticPulse> felt;
};

// Thirty calls in one window may yield only six hits, one scream of each kind and a single pulse.
// The second uproar comes 0.9 s after the first and adds nothing; the third comes at 1.1 s and
// counts as a new window. The reload then opens another window with no time passing.
TEST_F(FeedbackTest, HitsAndScreamsAreLimitedPerWindowAndRecoverFromAReload) {
    Listen();
    auto uproar = [] {
        for (int i = 0; i < 10; ++i) {
            FeedbackManager::AlienHit();
            FeedbackManager::PlayScreamMan();
            FeedbackManager::PlayScreamWoman();
        }
    };
    // The whole map is compared, so a clip of any other name would fail the test too. For two
    // windows it holds 12, 2 and 2.
    auto windows = [](int count) {
        return std::map<std::string, int>{{"GateHit", 6 * count}, {"ScreamMan", count}, {"ScreamWoman", count}};
    };
    uproar();
    EXPECT_EQ(felt.size(), 1u);
    RunSeconds(0.9);
    uproar();
    EXPECT_EQ(heard, windows(1));
    RunSeconds(0.2);
    uproar();
    EXPECT_EQ(heard, windows(2));
    Reload();
    uproar();
    EXPECT_EQ(heard, windows(3));
}

// Six seconds pass before the first reload, yet the sound is still refused after it, so the
// silence is counted from the load and not from the launch. At 4.8 s it still holds; it is over at
// 5.1 s, or at once after a second reload.
TEST_F(FeedbackTest, TheFirstLevelsSilenceEndsAfterFiveSecondsOrAtAReload) {
    for (bool reload : {false, true}) {
        Listen(0);
        RunSeconds(6);
        Reload();
        EXPECT_FALSE(SoundManager::PlaySound(SoundManager::Sounds::ArmPut));
        RunSeconds(4.8);
        EXPECT_FALSE(SoundManager::PlaySound(SoundManager::Sounds::ArmPut));
        if (reload)
            Reload();
        else
            RunSeconds(0.3);
        EXPECT_TRUE(SoundManager::PlaySound(SoundManager::Sounds::ArmPut));
    }
}

TEST_F(FeedbackTest, PlayersGoBackToThePoolAndAStaleHandleStopsNothing) {
    Listen();
    // Stopping a car that was never started must do no harm.
    FeedbackManager::StopCar();
    FeedbackManager::PlayCar();
    RunSeconds(2);
    FeedbackManager::PlayObstacleSaw();
    // A single sound object after two sounds means that the saw took over the player which the car
    // had given back.
    EXPECT_EQ(FindComponents<SoundObject>(true).size(), 1u);
    // The car's handle now refers to a player that the saw is using, so this stop must leave the
    // saw alone.
    FeedbackManager::StopCar();
    FeedbackManager::PlayObstacleSaw();
    RunSeconds(3);
    // Two sources show that the first saw outlived the car's stop and that the second saw got a
    // player of its own.
    EXPECT_EQ(Playing(), 2);
    FeedbackManager::StopObstacleSaw();
    RunFrames(2);
    FeedbackManager::PlayEggDrop();
    RunSeconds(1);
    EXPECT_EQ(Playing(), 1);
}

TEST_F(FeedbackTest, OneStopEndsAClimbThatWasStartedTwice) {
    Listen();
    FeedbackManager::PlayWallClimb();
    FeedbackManager::PlayWallClimb();
    RunSeconds(2);
    EXPECT_GE(felt.size(), 5u);
    FeedbackManager::StopWallClimb();
    // Pulses from before the stop are thrown away, so that the last check sees only later ones.
    felt.clear();
    RunSeconds(2);
    EXPECT_EQ(Playing(), 0);
    EXPECT_TRUE(felt.empty());
}

// The second pull comes after 0.4 s, when the first has given three pulses. Indices 0 to 2
// therefore belong to the first pull and index 3 opens the second, which must be stronger than the
// faded pulse before it. The total of seven leaves four for the second pull.
TEST_F(FeedbackTest, APullFadesAndAnotherStartsItAfresh) {
    Listen();
    FeedbackManager::AlienPull();
    RunSeconds(0.4);
    FeedbackManager::AlienPull();
    RunSeconds(2);
    ASSERT_EQ(felt.size(), 7u);
    EXPECT_LT(felt[2].amplitude, felt[0].amplitude);
    EXPECT_GT(felt[3].amplitude, felt[2].amplitude);
}

TEST_F(FeedbackTest, TheStoredSettingsHoldFromTheStart) {
    SaveData::SetHaptic(false);
    SaveData::SetSoundVolume(0.5f);
    SaveData::SetMusicVolume(0);
    Listen();
    EXPECT_NEAR(SoundManager::Instance()->soundMixer->mixer->GetFloat("SoundVolume"), -12.04f, 0.01f);
    EXPECT_EQ(SoundManager::Instance()->musicMixer->Gain(), 0);
    FeedbackManager::MergeFail();
    EXPECT_TRUE(felt.empty());
    HapticManager::SetHaptic(true, false);
    ASSERT_EQ(felt.size(), 1u);
    EXPECT_EQ(felt[0].preset, HapticPreset::MediumImpact);
}

TEST_F(FeedbackTest, MusicStopsAfterItsListHasMoved) {
    Listen();
    const Ref<MusicObject> player = MusicManager::PlayMusic(Musics::GamePlay);
    ASSERT_TRUE(player && player->source->IsPlaying());
    std::vector<MusicData>& musics = MusicManager::Instance()->allMusics;
    // Reserving more than the capacity forces the vector to reallocate, which invalidates every
    // pointer into it. Stopping must still reach the player that was started before the move.
    musics.reserve(musics.capacity() + 1);
    MusicManager::StopMusic();
    EXPECT_FALSE(player->source->IsPlaying());
}

TEST_F(FeedbackTest, TwentyArmsAtWorkStayBelowFullScale) {
    Listen();
    ASSERT_TRUE(Audio::Get().OpenLoopback());
    MusicManager::PlayMusic(Musics::GamePlay);
    const std::array crashes{FeedbackManager::PlayGlassBreak,  FeedbackManager::PlayBarricadeCrash,
                             FeedbackManager::PlayHitObstacle, FeedbackManager::PlayBulletShoot,
                             FeedbackManager::ArmMerge,        FeedbackManager::PlayMoneyCollect};
    for (int frame = 0; frame < 300; ++frame) {
        for (int arm = 0; arm < 20; ++arm) {
            // With values spread evenly from 0 to 1, an arm gets through in one frame of 15, which
            // is twice a second. Twenty arms make about 40 bursts a second for the ten seconds of
            // the loop.
            if (Random::Value() > 2 * FrameSeconds) continue;
            FeedbackManager::AlienHit();
            FeedbackManager::AlienPull();
            FeedbackManager::PlayEggDrop();
            FeedbackManager::PlayScreamMan();
        }
        // A crash sounds every fifth frame, six a second, taking the array in turn: frame 0 plays
        // the first, frame 25 the sixth and frame 30 the first again.
        if (frame % 5 == 0) crashes[size_t(frame / 5) % crashes.size()]();
        RunFrames();
    }
    const AudioData& mix = Audio::Get().Recording();
    // The lower bound proves that something was recorded at all; without it silence would pass.
    EXPECT_GT(mix.Peak(), 0.4f);
    EXPECT_LT(mix.Peak(), 1.0001f);
    // The limiter is a safety net, and should hardly have to work.
    EXPECT_LT(std::ranges::count_if(mix.samples, [](float sample) { return std::abs(sample) > 0.95f; }), 100);
}

}  // namespace
