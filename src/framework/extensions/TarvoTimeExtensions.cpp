/*
 * Splits a time span into days, hours, minutes and seconds and writes countdown texts from the
 * result. Most texts start at the largest unit above zero and differ in how many units follow and
 * how these are named. A random delay for routines is made here too.
 */
#include "framework/extensions/TarvoTimeExtensions.h"

#include <fmt/format.h>

#include <array>

#include "platform/core/Random.h"

namespace TarvoTimeExtensions {
namespace {

// Indexes the counts and the three name tables, so their order must stay the same, from the
// largest unit to the smallest.
enum Unit { Days, Hours, Minutes, Secs, UnitCount };

constexpr std::array ShortNames = {"d", "h", "m", "s"};
constexpr std::array LongNames = {"d", "hr", "min", "sec"};
constexpr std::array Words = {"day", "hour", "minute", "second"};

/// A span in whole units, each cut towards zero.
struct Parts {
    // Days are not wrapped; the others hold what the unit above leaves over. 93784 seconds become
    // 1, 2, 3 and 4.
    std::array<int64_t, UnitCount> count;
    /// The first unit above zero, else seconds.
    size_t largest = Days;

    explicit Parts(TimeSpan span) {
        const int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(span).count();
        count = {seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60, seconds % 60};
        while (largest < Secs && count[largest] <= 0) ++largest;
    }
};

// Units after the first are written even when zero, so 7205 seconds with two units give "2hr
// 0min". The count stops at seconds: 45 seconds give just "45sec".
std::string LargestUnits(TimeSpan span, size_t unitCount, bool isShort) {
    const Parts parts(span);
    std::string text;
    for (size_t unit = parts.largest; unit < std::min<size_t>(parts.largest + unitCount, UnitCount); ++unit)
        text += fmt::format("{}{}{}", text.empty() ? "" : " ", parts.count[unit], (isShort ? ShortNames : LongNames)[unit]);
    return text;
}

// A span of zero or less gives a bare "0", without a letter and without the addition. With 1
// added, two and a half hours read "3h", while three and a half days stay "3d".
std::string LargestUnitLetter(TimeSpan span, int addedBelowDays) {
    const Parts parts(span);
    const int64_t count = parts.count[parts.largest];
    if (count <= 0) return "0";
    return fmt::format("{}{}", count + (parts.largest == Days ? 0 : addedBelowDays), ShortNames[parts.largest]);
}

}  // namespace

Pause GetWaitRandom(float timeMin, float timeMax) { return Seconds(Random::Range(timeMin, timeMax)); }

std::string TimeFormat(TimeSpan span, bool isShort) { return LargestUnits(span, 2, isShort); }

std::string TimeFormatTriple(TimeSpan span, bool isShort) { return LargestUnits(span, 3, isShort); }

std::string TimeFormatSingleElement(TimeSpan span) {
    constexpr double LongestSingleDay = 1.1f * 86400.0;
    const Parts parts(span);
    // At least 1 unless the unit is seconds, since `largest` skips counts of zero or less.
    const int64_t count = parts.count[parts.largest];
    const bool isSingular = parts.largest == Days ? TotalSeconds(span) <= LongestSingleDay : parts.largest != Secs && count < 2;
    return fmt::format("{} {}{}", count, Words[parts.largest], isSingular ? "" : "s");
}

// Minutes are the whole span's and do not wrap at an hour: 3605 seconds give "60:05".
std::string ShortTimeFormatColon(TimeSpan span) {
    return fmt::format("{}:{:02}", std::chrono::duration_cast<std::chrono::minutes>(span).count(), Parts(span).count[Secs]);
}

std::string TimeFormatSingleElementShort(TimeSpan span) { return LargestUnitLetter(span, 0); }

std::string TimeFormatStatusBarNoAds(TimeSpan span) { return LargestUnitLetter(span, 1); }

}  // namespace TarvoTimeExtensions
