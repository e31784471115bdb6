/*
 * Runs an application frame by frame at a fixed step, feeds it touches and collects its log. Every
 * helper that waits or touches goes through RunFrames, so a test depends on simulated time and not
 * on the speed of the machine.
 */
#include "support/EngineTest.h"

#include <cstdlib>

#include "platform/device/Input.h"

EngineTest::EngineTest() {
    Log::SetEchoLevel(std::getenv("GRABBLER_TEST_LOG") ? LogLevel::Info : LogLevel::Error);
    // Listening starts before the first application, so errors during its start count too.
    Log::OnEntry().Add(logListener, [this](const LogEntry& entry) {
        entries.push_back(entry.text);
        if (entry.level == LogLevel::Error) errors.push_back(entry.text);
    });
    NewApplication();
}

EngineTest::~EngineTest() {
    // Ended before the errors are counted, so that those logged at shutdown are included.
    app.reset();
    if (!errors.empty()) ADD_FAILURE() << errors.size() << " unexpected errors in the log, the first: " << errors.front();
}

ApplicationOptions EngineTest::DefaultOptions() { return {.now = WallClock::ParseIso8601("2030-06-01T12:00:00Z")}; }

void EngineTest::NewApplication(ApplicationOptions options) {
    // The old application must be gone before the new one is constructed; assignment alone would
    // let the two overlap.
    app.reset();
    app = std::make_unique<Application>(std::move(options));
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) app->Step(FrameSeconds);
}

// Rounded, because a quotient such as 0.9 / FrameSeconds may fall just below 27.
void EngineTest::RunSeconds(double seconds) { RunFrames(RoundToInt(seconds / FrameSeconds)); }

bool EngineTest::RunUntil(const std::function<bool()>& condition, double timeout) {
    for (double waited = 0; !condition(); waited += FrameSeconds) {
        if (waited >= timeout) return false;
        RunFrames();
    }
    return true;
}

void EngineTest::Tap(Vec2 position) { Drag(position, position, 0); }

void EngineTest::Drag(Vec2 from, Vec2 to, int frames) {
    Input::PostPress(from);
    RunFrames();
    // Starts at 1 so that the last move lands on `to`. With 0 frames, as for a tap, nothing is
    // divided by zero.
    for (int i = 1; i <= frames; ++i) {
        Input::PostMove(Lerp(from, to, float(i) / float(frames)));
        RunFrames();
    }
    Input::PostRelease(to);
    RunFrames(2);
}

int EngineTest::TakeError(std::string_view text) {
    return int(std::erase_if(errors, [&](const std::string& error) { return error.find(text) != std::string::npos; }));
}

int EngineTest::CountLogged(std::string_view text) const {
    return int(std::ranges::count_if(entries, [&](const std::string& entry) { return entry.find(text) != std::string::npos; }));
}
