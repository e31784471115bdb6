#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The game's clocks, in seconds. Inside a physics step, `Delta` and `Now` are those of the step.
class Time {
public:
    static constexpr float FixedDelta = 0.02f;
    static constexpr float MaxDelta = 1.0f / 3;

    static float Delta();
    static float UnscaledDelta();
    static double Now();
    static double UnscaledNow();
    static int64_t Frame();
    /// A change takes effect with the next frame.
    static float Scale();
    static void SetScale(float scale);

private:
    friend class Application;

    static void BeginFrame(double realSeconds);
    /// Enters the next physics step if one is due; otherwise goes back to frame time.
    static bool NextFixedStep();
};

/// A length of calendar time, in ticks of 100 ns.
using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
/// A moment in UTC.
using DateTime = std::chrono::time_point<std::chrono::system_clock, TimeSpan>;

inline double TotalSeconds(TimeSpan span) { return std::chrono::duration<double>(span).count(); }
inline TimeSpan SpanOfSeconds(double seconds) { return std::chrono::round<TimeSpan>(std::chrono::duration<double>(seconds)); }

/// The calendar clock. It is the machine's until it is set; from then on it follows the frames, and local time is UTC.
namespace WallClock {

DateTime UtcNow();
void Set(DateTime now);
/// Local time minus UTC at that moment, which daylight saving time changes.
TimeSpan LocalOffset(DateTime at = UtcNow());

/// Why a text is no moment that `ParseIso8601` reads.
enum class Iso8601Fault {
    Form,
    /// Of the form, but a day or a time of day that the calendar lacks, such as 2031-02-29 or 24:00.
    NoSuchDate,
    /// An offset from UTC beyond 23 hours or 59 minutes, such as +24:00 or +00:60.
    NoSuchOffset,
    /// The second 60 of the last minute of a UTC day, which only a leap second has; the clock counts none.
    LeapSecond,
    /// A moment outside the years 0000 to 9999.
    OutOfYears,
};

/// Reads "2030-01-31", optionally followed by "T12:00", ":00" and "Z" or an offset such as "+02:00". A moment that an
/// offset moves out of the years 0000 to 9999 is refused, as it could not be written back. On refusal, `fault` says why.
std::optional<DateTime> ParseIso8601(std::string_view text, Iso8601Fault* fault = nullptr);
/// What `ParseIso8601` reads back, to the second, as long as the moment lies in the years 0000 to 9999.
std::string ToIso8601(DateTime time);
bool HasFourDigitYear(DateTime time);

}  // namespace WallClock
