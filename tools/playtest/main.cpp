/*
 * Runs the game without a person at it and tells by the exit code whether the run went well. The
 * options fill a Request, from which Play sets up the Application, a ScriptedPlayer, a Recorder
 * and a Spotter. In each pass of the loop the player acts, the game advances one frame, and the
 * recorder and spotter take note. The loop ends when enough levels are behind or one takes too
 * long; the report and the verdict follow.
 */
#include <fmt/core.h>

#include <csignal>
#include <cstdlib>
#include <optional>

#include "app/CommonOptions.h"
#include "content/scenes/Scenes.h"
#include "framework/TKPlayerPrefs.h"
#include "platform/core/Log.h"
#include "platform/device/AdService.h"
#include "platform/device/Files.h"
#include "tools/playtest/Recorder.h"
#include "tools/playtest/ScriptedPlayer.h"
#include "tools/playtest/Spotter.h"

namespace {

// The step is the same however long a frame really takes. Spotter divides frame numbers by 30 to
// name its timed pictures, so a change here must be made there too.
constexpr double FrameSeconds = 1.0 / 30;
constexpr double StallSeconds = 180;

// The defaults hold for options that are not given. The parser writes into these fields by
// reference, so the Request must outlive the parsing.
struct Request {
    CommonOptions common;
    int levels = 1;
    PlayerKind player = PlayerKind::Careful;
    uint64_t seed = 1;
    std::string now = "2030-06-01T12:00:00Z";
    AdBehaviour ads = AdBehaviour::Fill;
    bool render = false;
    std::string shotsDir;
    std::string reportFile;
    /// Game seconds from the first level's end to a SIGKILL of the program.
    std::optional<double> killAfterLevelEnd;
};

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void ReportStall(const Request& request, const Recorder& recorder) {
    fmt::print(stderr, "Stalled after {} levels. On screen:\n{}", recorder.LevelsBehind(), Spotter::DescribeScreen());
    // Without a shots folder this is just stall.png in the current directory, so a stall leaves a
    // picture even when none were asked for.
    const std::filesystem::path png = std::filesystem::path(request.shotsDir) / "stall.png";
    picture::Save(std::filesystem::absolute(png));
    fmt::print(stderr, "Saved {}\n", png.string());
}

/// True when every level was played without a stall or an error.
bool Play(const Request& request) {
    // Taken before the game is built, so that the first frame's time includes the startup.
    const Clock::time_point start = Clock::now();
    ApplicationOptions options = request.common.ForApplication();
    // Declared before the Application and so destroyed after it: the temporary folder's owner
    // outlasts the game that uses the folder.
    std::optional<TempDir> scratch;
    if (options.dataDir.empty()) options.dataDir = scratch.emplace().Path();
    options.seed = request.seed;
    options.now = WallClock::ParseIso8601(request.now);

    Recorder recorder;
    Application application(options);
    AdService::Get().SetBehaviour(request.ads);
    content::RegisterScenes();
    content::StartGame();

    ScriptedPlayer player(request.player, request.seed);
    Spotter spotter(request.shotsDir);
    std::optional<double> firstFrameMs;
    while (recorder.LevelsBehind() < request.levels && recorder.SecondsInLevel() < StallSeconds) {
        player.Act();
        // Starts after the player has acted, so the player's own work is not counted in the frame
        // time.
        const Clock::time_point frameStart = Clock::now();
        application.Step(FrameSeconds);
        recorder.Frame(MillisecondsSince(frameStart));
        if (request.render) {
            const DrawStats stats = picture::DrawFrame();
            // Measured from the same start as above, so this is the step and the drawing together.
            recorder.Drawn(stats, MillisecondsSince(frameStart));
        }
        if (!firstFrameMs) firstFrameMs = MillisecondsSince(start);
        spotter.Look();
        // Between two frames, as the store was handed to its writer: the game may be anywhere in its result screen.
        if (const std::optional<double> since = recorder.SecondsSinceLevelEnd();
            request.killAfterLevelEnd && since && (*since >= *request.killAfterLevelEnd || recorder.LevelsBehind() > 0)) {
            // If 5 s were asked for but the next level opens after 3 s, the kill comes at 3 s.
            fmt::print("Killed {:.2f} s after the level's end{}\n", *since,
                       recorder.LevelsBehind() > 0 ? ", as the next opened" : "");
            // SIGKILL ends the process without flushing its streams, so the message could be lost
            // without this. No destructor runs either, and no report is written.
            std::fflush(stdout);
            std::raise(SIGKILL);
        }
    }

    // Comes before the stall is handled, so a stalled run gets its report too.
    if (!request.reportFile.empty()) {
        auto report = recorder.Report(spotter.Seen(), MillisecondsSince(start) / 1000);
        report["first_frame_ms"] = RoundToInt(firstFrameMs.value_or(0));
        // With the replace handler, a string with invalid UTF-8 gets replacement characters; the
        // default handler would throw and lose the report.
        const std::string text = report.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
        for (const MovedAside& moved : WriteFileAtomically(request.reportFile, text).setAside) LogMovedAside(moved);
    }
    if (recorder.LevelsBehind() < request.levels) ReportStall(request, recorder);
    if (!recorder.Errors().empty()) fmt::print(stderr, "{} unexpected errors in the log\n", recorder.Errors().size());
    return recorder.LevelsBehind() >= request.levels && recorder.Errors().empty();
}

// The position of a name in the list becomes the enum value, so names must stand in the order of
// the enumerators, counted from 0: "monkey" as the third player gives PlayerKind(2).
template <class E>
void AddChoice(CLI::App& parser, const char* option, E& value, std::vector<std::string> names, const char* help) {
    // Runs during parsing, after AddChoice has returned, so it holds its own copy of the names.
    // The membership check comes first, so the search finds its name.
    auto choose = [&value, names](const std::string& name) { value = E(std::ranges::find(names, name) - names.begin()); };
    parser.add_option_function<std::string>(option, choose, help)->check(CLI::IsMember(names));
}

}  // namespace

int main(int argc, char** argv) {
    Request request;
    CLI::App parser("Plays Grabbler by touches, in frames of 1/30 s and as fast as the machine allows.");
    request.common.AddTo(parser);
    parser.add_option("--levels", request.levels, "Stop when this many levels are complete; default 1")
        ->check(CLI::Range(1, 1000000).description(""));
    AddChoice(parser, "--player", request.player, {"careful", "idle", "monkey"}, "Who plays; default careful");
    parser.add_option("--seed", request.seed, "The same seed, options and data folder give the same run");
    parser.add_option("--now", request.now, "The UTC wall clock at the start, ISO 8601")
        ->type_name("TIME")
        ->check([](const std::string& text) {
            // The store keeps its times as file times, which start in 1601.
            WallClock::Iso8601Fault fault = WallClock::Iso8601Fault::Form;
            const std::optional<DateTime> now = WallClock::ParseIso8601(text, &fault);
            // An empty string tells CLI11 that the value is good; other text is shown as the
            // error.
            if (now && *now >= TKPlayerPrefs::FromFileTime(0)) return "";
            // A date that parses but lies before 1601 has set no fault, so it is given OutOfYears
            // and gets the default message.
            switch (now ? WallClock::Iso8601Fault::OutOfYears : fault) {
                case WallClock::Iso8601Fault::NoSuchDate: return "no such date or time of day in the calendar";
                case WallClock::Iso8601Fault::NoSuchOffset: return "no such offset from UTC, which runs from -23:59 to +23:59";
                case WallClock::Iso8601Fault::LeapSecond: return "a leap second is not taken: the clock counts none";
                default: return "not a time of the years 1601 to 9999 such as 2030-06-01T12:00:00Z";
            }
        });
    AddChoice(parser, "--ads", request.ads, {"fill", "none", "flaky"}, "How the ad network answers; default fill");
    parser.add_flag("--render", request.render, "Draw every frame, off screen");
    parser.add_option("--shots", request.shotsDir, "Save a picture every five seconds, and one of each new thing")
        ->type_name("DIR");
    parser.add_option("--report", request.reportFile, "Write a JSON report")->type_name("FILE");
    parser
        .add_option("--kill-after-level-end", request.killAfterLevelEnd,
                    "Kill the program with SIGKILL this many game seconds after the first level is complete, or as "
                    "the next one opens if that is sooner")
        ->type_name("SECONDS")
        ->check(CLI::NonNegativeNumber);
    // On a bad option or a request for help this macro returns from main, with the exit code that
    // CLI11 chooses.
    CLI11_PARSE(parser, argc, argv);

    Log::SetEchoLevel(LogLevel::Warning);
    try {
        // The exit code is 1 for a stall, for errors in the log and for an exception alike; stderr
        // tells them apart.
        return Play(request) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return 1;
    }
}
