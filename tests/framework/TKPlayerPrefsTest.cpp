/*
 * Checks the typed layer over the preference store: the exact text each kind of value is stored
 * as, its return on reading, and the handling of bad data. Setters refuse what they cannot store
 * and keep the previous value. Getters log a corrupt entry and give the default. The literal
 * strings pin the stored format, so changing one means that existing preferences no longer read
 * back.
 */
#include <cmath>

#include "framework/TKPlayerPrefs.h"
#include "platform/core/Culture.h"
#include "platform/device/Prefs.h"
#include "platform/device/PrefsFile.h"
#include "support/EngineTest.h"

using namespace TKPlayerPrefs;
using Strings = std::vector<std::string>;
using TKPlayerPrefsTest = EngineTest;

TEST_F(TKPlayerPrefsTest, ArraysKeepTheirStoredForms) {
    SetIntArray("ints", {1, 0, 9});
    SetIntArray("none", {});
    SetBoolArray("bools", {true, false, true});
    SetStringArray("strings", {"ab", "c"});
    SetQuaternion("turn", NoRotation);
    EXPECT_EQ(GetString("ints"), "AQEAAAAAAAAACQAAAA==");
    EXPECT_EQ(GetString("none"), "AQ==");
    EXPECT_EQ(GetString("bools"), "AgMAAAAF");
    // The texts are joined after the bar without separators, so the part before it has to tell
    // where each one ends.
    EXPECT_EQ(GetString("strings"), "AwIB|abc");

    EXPECT_EQ(GetIntArray("ints"), (std::vector{1, 0, 9}));
    EXPECT_EQ(GetBoolArray("bools"), (std::vector{true, false, true}));
    EXPECT_EQ(GetStringArray("strings"), (Strings{"ab", "c"}));
    // A quaternion is stored as a float array in the order x, y, z, w.
    EXPECT_EQ(GetFloatArray("turn"), (std::vector{0.f, 0.f, 0.f, 1.f}));
}

TEST_F(TKPlayerPrefsTest, StringsAreMeasuredInUtf16Units) {
    // The emoji is four bytes in UTF-8 but two UTF-16 units, and the bar inside the second text
    // must not be taken for the separator. 255 units is the longest text accepted.
    const Strings strings{"", "é|", "😀", std::string(255, 'a')};
    EXPECT_TRUE(SetStringArray("key", strings));
    EXPECT_TRUE(GetString("key").starts_with("AwACAv8=|"));
    EXPECT_FALSE(SetStringArray("key", {std::string(256, 'a')}));
    EXPECT_EQ(TakeError("Strings cannot be longer than 255 characters when setting key"), 1);
    EXPECT_EQ(GetStringArray("key"), strings);
}

TEST_F(TKPlayerPrefsTest, LongsAndTimestampsKeepTheirStoredForms) {
    SetLong("long", 4294967296);
    // 4294967296 is 2^32, so the low half is 0 and the high half 1. The default of 9 shows that
    // the 0 was really stored.
    EXPECT_EQ(GetInt("long_lowBits", 9), 0);
    EXPECT_EQ(GetInt("long_highBits"), 1);
    // The low half of 3000000000 is negative as a signed 32-bit int, and its sign must not spread
    // into the high half when the two are joined.
    for (int64_t value : {-1L, 3'000'000'000L, -3'000'000'000L}) {
        SetLong("long", value);
        EXPECT_EQ(GetLong("long"), value);
    }

    SetTimestamp("time", *WallClock::ParseIso8601("1970-01-01T00:00:01Z"));
    EXPECT_EQ(GetString("time"), "116444736010000000");
    EXPECT_EQ(GetTimestamp("time"), WallClock::ParseIso8601("1970-01-01T00:00:01Z"));
    WallClock::Set(*WallClock::ParseIso8601("2032-02-29T08:00:00Z"));
    // The default is one year ago, and 29 February falls back to the 28th in a year without that
    // day.
    EXPECT_EQ(GetTimestamp("missing"), WallClock::ParseIso8601("2031-02-28T08:00:00Z"));
}

TEST_F(TKPlayerPrefsTest, ABalanceSurvivesAChangeOfLocale) {
    Culture::SetCurrent(Culture::Named("de_DE"));
    for (const auto& [value, text] : {std::pair{1234.5, "1234.5"}, {1e15, "1E+15"}, {0.00001, "1E-05"}}) {
        SetDouble("money", value);
        EXPECT_EQ(GetString("money"), text);
        EXPECT_EQ(GetDouble("money"), value);
    }
    // Text with the current culture's decimal comma is still read, although SetDouble writes a
    // point.
    SetString("money", "1234,5");
    EXPECT_EQ(GetDouble("money"), 1234.5);
    // The default is rounded like a stored value: 0.1 + 0.2 is slightly above 0.3 as a double.
    EXPECT_EQ(GetDouble("missing", 0.1 + 0.2), 0.3);
}

TEST_F(TKPlayerPrefsTest, CorruptValuesAreLoggedAndGiveTheDefault) {
    // Stores each text as it stands, then requires the default and exactly one logged error, so a
    // silent fallback fails as well.
    const auto expectRefused = [&](const Strings& texts, std::string_view error, auto givesDefault) {
        for (const std::string& text : texts) {
            SetString("key", text);
            EXPECT_TRUE(givesDefault()) << text;
            EXPECT_EQ(TakeError(error), 1) << text;
        }
    };
    const std::string_view corrupt = "Corrupt preference file for key";
    expectRefused({"", "12x", "NaN", "inf", "1E+999"}, corrupt, [] { return GetDouble("key", 7) == 7; });
    expectRefused({"soon", "-1", "9223372036854775807"}, corrupt, [] { return GetTimestamp("key") == OneYearAgo(); });
    expectRefused({"", "not base64!!", "AQEAAAAA"}, corrupt, [] { return GetIntArray("key").empty(); });
    expectRefused({"AgM=", "Av////8F", "Av///38F"}, corrupt, [] { return GetBoolArray("key").empty(); });
    // The last text is the valid form of "ab" and "c" with its final letter missing.
    expectRefused({"AwIB", "|abc", "AwIB|ab"}, corrupt, [] { return GetStringArray("key").empty(); });
    expectRefused({"AQEAAAA="}, "key is not a Float array", [] { return GetFloatArray("key").empty(); });
}

TEST_F(TKPlayerPrefsTest, AWholeNumberInFloatFormReadsAsAnInt) {
    Prefs::Replace(*PrefsFile::Parse(R"({"level": 39.0, "exponent": 3.9e1, "negative": -2.0, "flag": 1.0,
                                          "time_lowBits": -1.0, "time_highBits": 2.0, "half": 39.5, "huge": 3e9})"));
    // 39.0 and 3.9e1 are whole and fit, so they read as 39. 39.5 has a fraction and 3e9 exceeds
    // 2147483647, so both give the default of -7.
    for (const auto& [key, value] : {std::pair{"level", 39}, {"exponent", 39}, {"negative", -2}, {"half", -7}, {"huge", -7}})
        EXPECT_EQ(GetInt(key, -7), value) << key;
    EXPECT_TRUE(GetBool("flag"));
    EXPECT_EQ(GetCount("level"), 39);
    // A low half of -1 is FFFFFFFF without its sign, and the high half of 2 goes in front of it.
    EXPECT_EQ(GetLong("time"), 0x2'FFFF'FFFFL);
}

TEST_F(TKPlayerPrefsTest, ANumberThatIsNotFiniteIsRefusedAndTheValueBeforeStays) {
    SetDouble("money", 5);
    // The largest double is finite, but not once it is rounded to the digits that are stored.
    for (double value : {HUGE_VAL, -HUGE_VAL, std::nan(""), std::numeric_limits<double>::max()}) {
        SetDouble("money", value);
        EXPECT_EQ(GetDouble("money"), 5) << value;
    }
    SetVector3("place", {1, 2, 3});
    for (float value : {HUGE_VALF, std::nanf("")}) {
        EXPECT_FALSE(SetVector3("place", {1, value, 3}));
        EXPECT_FALSE(SetFloatArray("place", {value}));
    }
    EXPECT_EQ(GetVector3("place"), Vec3(1, 2, 3));
    // Four doubles, plus two floats tried with two setters each, make eight refusals.
    EXPECT_EQ(TakeError("Cannot store"), 8);
}

TEST_F(TKPlayerPrefsTest, OnlyADefaultArrayIsStoredOnReading) {
    EXPECT_EQ(GetIntArray("key", 7, 3), (std::vector{7, 7, 7}));
    EXPECT_FALSE(Prefs::HasKey("key"));
    // Called for its side effect: an array given as default is written to the store, unlike the
    // repeated value above.
    GetIntArray("key", std::vector{4});
    EXPECT_EQ(GetIntArray("key"), std::vector{4});
}
