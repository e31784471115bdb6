/*
 * Keeps the game's frame, physics and calendar clocks in one shared record that is reset with the
 * other `Static` values, and converts moments to and from ISO 8601 text. `BeginFrame` advances
 * scaled and unscaled time; `NextFixedStep` is then called until it returns false, each true
 * result entering one physics step that is due. While a step is entered, `Delta` and `Now` answer
 * from the step count instead of the frame.
 */
#include "platform/core/Time.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "platform/core/Static.h"

namespace {

constexpr double FixedStep = 0.02;
/// Keeps rounding from putting off a step that is due exactly now.
constexpr double Slack = 1e-7;

struct Clocks {
    int64_t frame = 0;
    int64_t fixedSteps = 0;
    bool inFixedStep = false;
    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    std::optional<DateTime> wallClock;
};

Static<Clocks> clocks;

}  // namespace

float Time::Delta() { return clocks->inFixedStep ? FixedDelta : clocks->delta; }
float Time::UnscaledDelta() { return clocks->unscaledDelta; }
// Multiplying the step count avoids the rounding error that adding 0.02 again and again would
// gather.
double Time::Now() { return clocks->inFixedStep ? double(clocks->fixedSteps) * FixedStep : clocks->now; }
double Time::UnscaledNow() { return clocks->unscaledNow; }
int64_t Time::Frame() { return clocks->frame; }
float Time::Scale() { return clocks->scale; }
void Time::SetScale(float scale) { clocks->scale = std::max(0.f, scale); }

void Time::BeginFrame(double realSeconds) {
    // A long stall counts as at most a third of a second, which bounds the physics steps it can
    // make due. A negative duration counts as 0.
    double counted = std::clamp<double>(realSeconds, 0, MaxDelta);
    ++clocks->frame;
    clocks->unscaledDelta = float(counted);
    clocks->unscaledNow += counted;
    clocks->delta = float(counted * clocks->scale);
    clocks->now += counted * clocks->scale;
    // The calendar takes the whole duration: after a 10 s stall it moves by 10 s, while unscaled
    // time moves by a third of a second.
    if (clocks->wallClock) *clocks->wallClock += SpanOfSeconds(realSeconds);
}

bool Time::NextFixedStep() {
    // With `now` at 0.05 and no steps taken, the steps ending at 0.02 and 0.04 run; the third
    // would end at 0.06, so it waits and frame time returns.
    clocks->inFixedStep = double(clocks->fixedSteps + 1) * FixedStep <= clocks->now + Slack;
    if (clocks->inFixedStep) ++clocks->fixedSteps;
    return clocks->inFixedStep;
}

DateTime WallClock::UtcNow() {
    return clocks->wallClock ? *clocks->wallClock : std::chrono::floor<TimeSpan>(std::chrono::system_clock::now());
}

void WallClock::Set(DateTime now) { clocks->wallClock = now; }

TimeSpan WallClock::LocalOffset(DateTime at) {
    if (clocks->wallClock) return {};
    // Flooring, unlike a plain cast, also rounds moments before 1970 down to the second they lie
    // in.
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(at.time_since_epoch()).count();
    std::tm local{};
    localtime_r(&seconds, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

std::optional<DateTime> WallClock::ParseIso8601(std::string_view text, Iso8601Fault* fault) {
    using namespace std::chrono;
    // Whether the text has the form, whether its numbers name a day and a time of day that there are, and whether its offset is
    // one; a number counts against the flag that `fits` points to.
    bool valid = true;
    bool exists = true;
    bool offsetExists = true;
    bool* fits = &exists;
    auto skip = [&](char expected) {
        if (!text.starts_with(expected)) return false;
        text.remove_prefix(1);
        return true;
    };
    // Takes exactly `digits` digits off the front of the text. Once `valid` is false it reads
    // nothing more, so the calls that follow need no checks of their own.
    auto number = [&](int digits, int max) {
        int value = 0;
        for (int i = 0; i < digits && valid; ++i) {
            valid = !text.empty() && text[0] >= '0' && text[0] <= '9';
            if (!valid) break;
            value = value * 10 + (text[0] - '0');
            text.remove_prefix(1);
        }
        *fits = *fits && value <= max;
        return value;
    };
    auto numberAfter = [&](char separator, int max) {
        valid = valid && skip(separator);
        return number(2, max);
    };
    auto hoursAndMinutes = [&] {
        hours whole(number(2, 23));
        return whole + minutes(numberAfter(':', 59));
    };
    auto refuse = [fault](Iso8601Fault why) {
        if (fault) *fault = why;
        return std::nullopt;
    };

    // Braces evaluate their parts from left to right, which reading year, month and day in turn
    // depends on.
    year_month_day date{year(number(4, 9999)), month(numberAfter('-', 12)), day(numberAfter('-', 31))};
    seconds time{};
    int second = 0;
    if (skip('T')) {
        time = hoursAndMinutes();
        if (skip(':')) second = number(2, 60);
        // From here on, numbers out of range count against the offset, not the time of day.
        fits = &offsetExists;
        // Subtracting a positive offset leads to UTC: 01:00+02:00 becomes -1 h, which added to the
        // date gives 23:00 on the day before.
        if (skip('+'))
            time -= hoursAndMinutes();
        else if (skip('-'))
            time += hoursAndMinutes();
        else
            skip('Z');
    }
    // The form is judged first, since the other flags mean little for text that was only partly
    // read.
    if (!valid || !text.empty()) return refuse(Iso8601Fault::Form);
    if (!exists || !date.ok()) return refuse(Iso8601Fault::NoSuchDate);
    if (!offsetExists) return refuse(Iso8601Fault::NoSuchOffset);
    // For 00:59:60+01:00 the time is -1 minute, which wraps to 23:59 and so is reported as a leap
    // second.
    if (second == 60) {
        // Only 23:59 UTC, wherever the offset puts it in local time, ends with a leap second when there is one.
        const minutes utcMinute = (duration_cast<minutes>(time) + days(1)) % days(1);
        return refuse(utcMinute == 23h + 59min ? Iso8601Fault::LeapSecond : Iso8601Fault::NoSuchDate);
    }
    const DateTime moment = sys_days(date) + time + seconds(second);
    if (!HasFourDigitYear(moment)) return refuse(Iso8601Fault::OutOfYears);
    return moment;
}

bool WallClock::HasFourDigitYear(DateTime time) {
    using namespace std::chrono;
    return time >= sys_days(year(0) / January / 1) && time < sys_days(year(10000) / January / 1);
}

std::string WallClock::ToIso8601(DateTime time) {
    using namespace std::chrono;
    // Rounding down keeps the time of day from being negative for moments before 1970.
    sys_days midnight = floor<days>(time);
    year_month_day date(midnight);
    hh_mm_ss clock(floor<seconds>(time - midnight));
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", int(date.year()), unsigned(date.month()), unsigned(date.day()),
                       clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}
