/*
 * Plays a one-second clip with game time stopped and checks that it still advances, then ends on
 * its final frame.
 */
#include "platform/video/VideoPlayer.h"
#include "support/EngineTest.h"

using VideoPlayerTest = EngineTest;

TEST_F(VideoPlayerTest, PlaysOnceInRealTimeAndLeavesItsLastFrame) {
    GameObject& screen = GameObject::Create("Screen");
    VideoPlayer& player = screen.Add<VideoPlayer>();
    player.surface = screen;
    // The clip's function builds the ball and returns the drawing step, which makes the ball's x
    // equal to the playback time in seconds.
    player.clip = {1, [](GameObject& surface) {
                       return [&ball = surface.CreateChild("Ball")](float seconds) { ball.SetLocalPosition({seconds, 0, 0}); };
                   }};
    EXPECT_FALSE(player.IsPlaying());
    Time::SetScale(0);

    RunSeconds(0.5);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_NEAR(screen.Find("Ball")->LocalPosition().x, 0.5f, 0.04f);
    RunSeconds(1);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(screen.Find("Ball")->LocalPosition().x, 1);
}
