/*
 * Plays one level from menu to win on a loopback device, listening to each source as it starts,
 * and checks the order of the music and the loudness of the recorded mix.
 */
#include "platform/audio/Audio.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "support/GameTest.h"

using MusicTest = GameTest;

TEST_F(MusicTest, EachPhaseOfALevelHasItsMusicAndTheMixNeverClips) {
    std::vector<std::string> pieces;
    std::set<std::string> effects;
    ASSERT_TRUE(Audio::Get().OpenLoopback());
    // Added before the game starts, or the menu's piece would be missed.
    Audio::Get().OnPlay.Add(owner, [&](const AudioSource& source) {
        if (source.output->volumeParameter == "MusicVolume")
            pieces.push_back(source.clip->Name());
        else
            effects.insert(source.clip->Name());
    });
    StartGame({.level = 2, .arms = std::vector(16, 3)});
    StartRun();
    FinishRun();
    RunSeconds(2);

    // A list in order, so a piece started twice fails too.
    EXPECT_EQ(pieces, (std::vector<std::string>{"MenuMusic", "RunMusic", "WinMusic"}));
    EXPECT_TRUE(effects.contains("HumanHold") && effects.contains("GlassBreak"));
    EXPECT_GT(Audio::Get().Recording().Peak(), 0.3f);
    // Full scale is 1, with a little room for rounding.
    EXPECT_LT(Audio::Get().Recording().Peak(), 1.0001f);
}
