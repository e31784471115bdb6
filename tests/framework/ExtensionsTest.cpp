/*
 * Pins the exact results of the free helpers for numbers, abbreviations, countdowns, emoji,
 * vectors, eases, weighted choice and noise. The text tests feed pairs of actual and expected
 * strings to ExpectTexts, while the random and noise tests check ranges over many samples. Logged
 * errors are counted with TakeError.
 */
#include "framework/EaseHelper.h"
#include "framework/extensions/TarvoColorExtensions.h"
#include "framework/extensions/TarvoIEnumerableExtensions.h"
#include "framework/extensions/TarvoMathExtensions.h"
#include "framework/extensions/TarvoStringExtensions.h"
#include "framework/extensions/TarvoTimeExtensions.h"
#include "framework/extensions/TarvoVectorExtensions.h"
#include "framework/text/Emoji.h"
#include "platform/core/Culture.h"
#include "platform/core/Noise.h"
#include "platform/tween/Ease.h"
#include "support/EngineTest.h"

using namespace std::chrono_literals;
using ExtensionsTest = EngineTest;

namespace {

void ExpectTexts(std::initializer_list<std::pair<std::string, std::string_view>> cases) {
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

}  // namespace

TEST_F(ExtensionsTest, NumberPatterns) {
    // Halves round away from zero, and this goes by the short decimal form: 0.35f lies slightly
    // below 0.35 in binary yet gives 0.4. A value that rounds to zero loses its minus sign, and
    // "#" shows nothing for zero.
    ExpectTexts({{FormatNumber(2.f, "0.#"), "2"},
                 {FormatNumber(0.35f, "0.#"), "0.4"},
                 {FormatNumber(-2.25f, "0.#"), "-2.3"},
                 {FormatNumber(9.96f, "0.#"), "10"},
                 {FormatNumber(-0.004f, "0.#"), "0"},
                 {FormatNumber(0.005, "0.00"), "0.01"},
                 {FormatNumber(1234567.5, "N0"), "1,234,568"},
                 {FormatNumber(0, "#"), ""},
                 {FormatNumber(7, "00"), "07"}});
    // Switched after the cases above, which expect a decimal point and comma grouping.
    Culture::SetCurrent(Culture::Named("de_DE"));
    ExpectTexts({{FormatNumber(1234.5, "N1"), "1.234,5"},
                 {AbbrivateNum(15300.0), "15,3k"},
                 {AbbrivateNum(123456.0), "123k"},
                 {TarvoStringExtensions::ToCurrencySymbol("eur"), "€"},
                 {TarvoStringExtensions::ToCurrencySymbol("ZZZ"), "ZZZ"}});
}

TEST_F(ExtensionsTest, Abbreviations) {
    // Integers and doubles follow different rules near a unit's edge: 999999999 moves up to
    // "1.00b", but 999999.0 stays in thousands as "1000k". Negative numbers are not shortened.
    // After the named units come letter pairs, starting with aa at 1e18; 1.7e308 is 170e306, 96
    // steps of a thousand further on, and 96 = 3 * 26 + 18 gives "ds".
    ExpectTexts({{AbbrivateNum(999), "999"},
                 {AbbrivateNum(25000), "25k"},
                 {AbbrivateNum(1500), "1.50k"},
                 {AbbrivateNum(1234567), "1.23m"},
                 {AbbrivateNum(999999999), "1.00b"},
                 {AbbrivateNum(-5000), "-5000"},
                 {AbbrivateNum(999.6), "1,000"},
                 {AbbrivateNum(1000.0), "1.00k"},
                 {AbbrivateNum(999999.0), "1000k"},
                 {AbbrivateNum(1e18), "1.00aa"},
                 {AbbrivateNum(1.7e308), "170ds"},
                 {AbbrivateNum(5e12f), "5.00t"},
                 {AbbrivateNum(NAN), "NaN"},
                 {AbbrivateNum(INFINITY), "Infinity"}});
}

TEST_F(ExtensionsTest, Countdowns) {
    // TimeFormat keeps the two largest units, so the 7 minutes are dropped. In the status bar 59.5
    // minutes go up to 60, but 92 hours, or 3.83 days, are cut to 3. Numbers ending in 11 take
    // "th" despite the final 1.
    ExpectTexts({{TimeFormat(29h + 7min), "1d 5hr"},
                 {TimeFormat(59min + 59s, true), "59m 59s"},
                 {TimeFormat(-5s), "-5sec"},
                 {TimeFormatTriple(2h + 5s), "2hr 0min 5sec"},
                 {TimeFormatSingleElement(26h), "1 day"},
                 {TimeFormatSingleElement(36h), "1 days"},
                 {TimeFormatSingleElement(1s), "1 seconds"},
                 {ShortTimeFormatColon(65s), "1:05"},
                 {TimeFormatStatusBarNoAds(59min + 30s), "60m"},
                 {TimeFormatStatusBarNoAds(92h), "3d"},
                 {TimeFormatStatusBarNoAds(0s), "0"},
                 {TarvoMathExtensions::ToTimerText(59.9f), "00:59"},
                 {TarvoMathExtensions::GetOrderText(111, true), "111th"},
                 {TarvoMathExtensions::GetOrderText(22, false), "ND"}});
}

TEST_F(ExtensionsTest, EmojiKeepTheirNumbers) {
    EXPECT_EQ(int(Emojis::RedHeart), 128);
    EXPECT_EQ(int(Emojis::Flag_Wales), 1804);
    EXPECT_EQ(Emoji::GetEmoji(Emojis(1450)), "#\uFE0F\u20E3");
    // 1804 is the last valid number, so a cast value on either side of the range gives an empty
    // string.
    EXPECT_EQ(Emoji::GetEmoji(Emojis(1805)), "");
    EXPECT_EQ(Emoji::GetEmoji(Emojis(-1)), "");
}

TEST_F(ExtensionsTest, VectorsColoursAndEases) {
    using namespace TarvoVectorExtensions;
    EXPECT_EQ(TarvoVectorExtensions::Lerp({0, 10}, 1.5f), 15);
    EXPECT_NEAR(MinMaxLerp({0, 10}, 2, 3), 10 - 20.f / 19, 1e-5);
    // Angles do not share one range of 0 to 360: straight down is 270, but down to the right is
    // -45.
    EXPECT_NEAR(ToAngle({0, -1}), 270, 1e-3);
    EXPECT_NEAR(ToAngle({1, -1}), -45, 1e-3);
    EXPECT_TRUE(IsClockwise(350, 10));
    EXPECT_TRUE(TarvoColorExtensions::IsDark(Color::Black));
    EXPECT_FALSE(TarvoColorExtensions::IsDark(Color::White));

    // Linear clamps its input to 1, while Ease with Ease::Linear lets 1.5 through.
    EXPECT_EQ(EaseHelper::Linear(1.5f), 1);
    EXPECT_EQ(EaseHelper::Ease(1.5f, Ease::Linear), 1.5f);
    EXPECT_NEAR(EaseHelper::Spring(2), 1, 1e-6);
    // Takes the short way of -20 degrees and leaves the result as -10, not 350.
    EXPECT_EQ(EaseHelper::Slerp(10, 350, 1), -10);
    // An undefined ease returns its input and logs one error.
    EXPECT_EQ(EaseHelper::Ease(0.3f, Ease(32)), 0.3f);
    EXPECT_EQ(TakeError("Undefined ease used"), 1);
}

TEST_F(ExtensionsTest, TheFirstWeightCountsOneMore) {
    std::array<int, 3> counts{};
    for (int i = 0; i < 6000; ++i) ++counts.at(size_t(TarvoIEnumerableExtensions::GetPriorityRandomIndex({0, 0, 5})));
    // The first weight counts as 0 + 1, so the total is 6 and index 0 gets about 6000 / 6 = 1000
    // draws. The tolerance of 120 is about four standard deviations. Index 1 keeps its weight of 0
    // and must not be drawn.
    EXPECT_NEAR(counts[0], 1000, 120);
    EXPECT_EQ(counts[1], 0);
}

TEST_F(ExtensionsTest, NoiseIsSmoothAndUsesItsRange) {
    float least = 1, most = 0;
    for (float x = -20; x < 20; x += 0.05f) {
        const float noise = PerlinNoise(x, x * 0.37f);
        // A step of 0.01 may change the value by at most 0.03, which a jump between lattice cells
        // would exceed.
        EXPECT_NEAR(noise, PerlinNoise(x + 0.01f, x * 0.37f), 0.03f) << x;
        least = std::min(least, noise);
        most = std::max(most, noise);
    }
    EXPECT_TRUE(least >= 0 && least < 0.3f && most > 0.7f && most <= 1) << least << ".." << most;
}
