/*
 * Posts raw presses, moves and keys, then runs frames to see what the game reads from them. Posted
 * events wait for the next frame, so each check comes after `RunFrames`.
 */
#include "platform/device/Input.h"
#include "support/EngineTest.h"

namespace {

using InputTest = EngineTest;

TEST_F(InputTest, TapsQuickerThanAFrameAreAllSeen) {
    for (float x : {10.f, 20.f}) {
        Input::PostPress({x, 0});
        Input::PostRelease({x, 0});
    }
    // A press and its release are never shown in the same frame: the four events take four frames,
    // and the fifth is empty.
    for (float x : {10.f, 20.f}) {
        RunFrames();
        EXPECT_TRUE(Input::MouseDown() && Input::MouseHeld());
        EXPECT_EQ(Input::MousePosition().x, x);
        RunFrames();
        EXPECT_TRUE(Input::MouseUp() && !Input::MouseHeld());
    }
    RunFrames();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, MovesAddUpASecondFingerCanBeShutOutAndCancellingLetsGo) {
    Input::SetMultiTouchEnabled(false);
    Input::PostPress({0, 0}, 1);
    Input::PostPress({50, 50}, 2);
    Input::PostKey(Key('A'), true);
    RunFrames();
    Input::PostMove({3, 0}, 1);
    Input::PostMove({5, 1}, 1);
    RunFrames();
    ASSERT_EQ(Input::Touches().size(), 1u);
    // The delta runs from the last frame's position, (0, 0), to the latest move, and not between
    // the two moves, which would give (2, 1).
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(5, 1));
    EXPECT_EQ(Input::Axis("Horizontal"), -1);

    Input::PostCancel();
    RunFrames();
    // The cancelled touch stays listed for this frame, so the game can see how it ended. Held keys
    // are let go as well.
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::Axis("Horizontal"), 0);
}

}  // namespace
