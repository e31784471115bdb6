/*
 * Checks how hues are normalised on construction and how two of them are blended around the colour
 * circle.
 */
#include <gtest/gtest.h>

#include "framework/ColorHSV.h"

TEST(ColorHSV, HuesWrapExceptInTheThreeFloatForm) {
    EXPECT_EQ(ColorHSV(1.25f, 1.f, 1.f, 1.f).h(), 0.25f);
    // The three-float form clamps, so 1.25 becomes 1. The integer form takes degrees: -90 wraps to
    // 270, and 270/360 is 0.75.
    EXPECT_EQ(ColorHSV(1.25f, 1.f, 1.f).h(), 1);
    EXPECT_EQ(ColorHSV(-90, 50, 100).h(), 0.75f);
    EXPECT_EQ(Color(ColorHSV(Color::Red.WithAlpha(0.5f))), Color::Red.WithAlpha(0.5f));
    EXPECT_NEAR(HSV(Color::Blue).H, 240, 1e-3f);
}

TEST(ColorHSV, LerpTakesTheShorterWayRound) {
    struct Case {
        float from, to, t, hue;
    };
    // From 0.9 to 0.1 the short way is +0.2, so a quarter of it gives 0.95. A gap of exactly half
    // goes upwards, and t = 2 counts as 1.
    for (Case c : {Case{0.9f, 0.1f, 0.25f, 0.95f},
                   {0.9f, 0.1f, 0.5f, 0},
                   {0.1f, 0.9f, 0.5f, 0},
                   {0.2f, 0.7f, 0.5f, 0.45f},
                   {0.2f, 0.4f, 2, 0.4f}})
        EXPECT_NEAR(ColorHSV::Lerp(ColorHSV(c.from, 1.f, 1.f), ColorHSV(c.to, 1.f, 1.f), c.t).h(), c.hue, 1e-5f)
            << c.from << " to " << c.to;
}
