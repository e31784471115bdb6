/*
 * Follows ads through their callbacks, and the analytics and notification files through restarts,
 * rotation and damage. The ad tests gather callbacks as words in one string, so a single
 * comparison checks both which came and in what order. The file tests keep one temporary data
 * folder while applications come and go, so a new application meets what the last one left there.
 * What a notification test wants to find after a restart is flushed first, or written by a retry
 * while frames run.
 */
#include <sys/stat.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/canvas/EventSystem.h"
#include "platform/core/Assets.h"
#include "platform/device/AdService.h"
#include "platform/device/AnalyticsService.h"
#include "platform/device/NotificationService.h"
#include "support/EngineTest.h"
#include "support/Unchangeable.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The newlines are dropped, and a last line without one still counts. A file that cannot be opened
// gives an empty list.
std::vector<std::string> LinesOf(const fs::path& path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

class AdServiceTest : public EngineTest {
protected:
    AdServiceTest() {
        ads.OnRewardGranted.Add(owner, [this] { events += "grant "; });
        ads.OnRewardedFailed.Add(owner, [this] { events += "fail "; });
        ads.OnRewardedClosed.Add(owner, [this] { events += "close "; });
    }

    /// The events of one request, when the player watches for so long.
    std::string Watch(double seconds) {
        ads.ShowRewarded("test");
        // No callback may come from inside `ShowRewarded`; they come while later frames run.
        EXPECT_EQ(events, "");
        RunSeconds(seconds);
        // A video that failed or has closed by itself has no close button to tap. The two seconds
        // afterwards leave time for a grant that comes after the close.
        if (ads.Showing()) Tap(ads.CloseButtonPosition());
        RunSeconds(2);
        // Empties the string for the next call, which the check at the top of this method relies
        // on.
        return std::exchange(events, "");
    }

    // The members are set before the constructor's body runs, so the handlers added there can use
    // both.
    AdService& ads = AdService::Get();
    std::string events;
};

TEST_F(AdServiceTest, OnlyAVideoWatchedToItsEndGrants) {
    // Ads must run on real time, since a game may stand still behind them.
    Time::SetScale(0);
    EXPECT_EQ(Watch(AdService::RewardSeconds + 0.1), "grant close ");
    EXPECT_EQ(Watch(1), "close ");
    ads.SetBehaviour(AdBehaviour::None);
    EXPECT_FALSE(ads.IsRewardedReady());
    // Asking for a video when none is ready still gets an answer, so a caller that waits for one
    // is not left hanging.
    EXPECT_EQ(Watch(4), "fail ");
}

TEST_F(AdServiceTest, AFlakyNetworkFailsClosesEarlyAndGrantsLate) {
    ads.SetBehaviour(AdBehaviour::Flaky);
    std::set<std::string> outcomes;
    // Forty tries let each outcome turn up. The set drops repeats, and comparing it whole also
    // shows that no other order occurs, such as a failure followed by a close.
    for (int i = 0; i < 40; ++i) outcomes.insert(Watch(4));
    EXPECT_EQ(outcomes, (std::set<std::string>{"grant close ", "close grant ", "close ", "fail "}));
}

TEST_F(AdServiceTest, AdsKeepTouchesFromWhatTheyCover) {
    ads.ShowBanner();
    RunFrames();
    EXPECT_TRUE(EventSystem::Raycast({100, ads.BannerHeight() - 1}));
    // One unit on either side of the banner's edge: touches just inside are caught, and those just
    // outside go through to the game.
    EXPECT_FALSE(EventSystem::Raycast({100, ads.BannerHeight() + 1}));
    ads.ShowInterstitial("test");
    RunFrames();
    EXPECT_TRUE(EventSystem::Raycast({100, 500}));
    Tap(ads.CloseButtonPosition());
    ads.HideBanner();
    // No frame runs after `HideBanner`, so touches must get through at once.
    EXPECT_FALSE(EventSystem::Raycast({100, 1}));
    EXPECT_EQ(ads.BannerHeight(), 0);
}

class DeviceFilesTest : public EngineTest {
protected:
    DeviceFilesTest() { Restart(0h); }
    // The application has to end while the folder still exists: the members of this class are
    // destroyed before those of the base, which holds `app`.
    ~DeviceFilesTest() override { app.reset(); }

    // `later` counts from the default start time and not from the previous application, so
    // `Restart(3h)` is three hours after the start however long the test has run.
    void Restart(TimeSpan later) { NewApplication({.dataDir = folder.Path(), .now = *DefaultOptions().now + later}); }

    TempDir folder;
};

TEST_F(DeviceFilesTest, AnalyticsAreLinesOfJsonInAFileThatIsRotated) {
    // A quote, a newline and a byte that is not valid UTF-8 would each break a line of JSON if
    // written as they are. The length brings a hundred events to about 2 MB, enough to force a
    // rotation.
    const std::string name = "\"\n\xff" + std::string(20'000, 'x');
    for (int i = 0; i < 100; ++i) AnalyticsService::Get().Checkpoint(name);

    for (const char* fileName : {"analytics.jsonl", "analytics.1.jsonl"}) {
        // `file_size` throws if a file is missing, so this also proves the rotation. The line that
        // crosses the limit may overrun it, and twice the name's length leaves room for that line.
        EXPECT_LT(std::filesystem::file_size(folder.Path() / fileName), AnalyticsService::MaxFileBytes + 2 * name.size());
        std::ifstream file(folder.Path() / fileName);
        for (std::string line; std::getline(file, line);) EXPECT_EQ(nlohmann::json::parse(line)["event"], "checkpoint");
    }
}

TEST_F(DeviceFilesTest, ALineCutShortByAKillCostsOnlyItself) {
    const fs::path file = folder.Path() / "analytics.jsonl";
    // The last line has no newline, as when a write is cut off. The next event must first end that
    // line, or it would be joined to the broken one and lost with it.
    std::ofstream(file) << "{\"event\":\"whole\"}\n{\"event\":\"half";
    AnalyticsService::Get().Checkpoint("next");
    const std::vector<std::string> lines = LinesOf(file);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "{\"event\":\"half");
    EXPECT_EQ(nlohmann::json::parse(lines[2])["name"], "next");
}

TEST_F(DeviceFilesTest, WhatStandsInTheWayOfTheRotationIsSetAside) {
    // The file inside keeps the folder from being removed as empty or replaced by a rename.
    const auto folderInTheWay = [](const fs::path& path) {
        fs::create_directory(path);
        std::ofstream(path / "theirs") << "theirs";
    };
    const auto pipeInTheWay = [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); };
    // `fs::exists` follows links and would report nothing here, although the name is taken.
    const auto linkInTheWay = [](const fs::path& path) { fs::create_symlink(path.parent_path() / "nowhere", path); };
    // The plus signs turn the lambdas into plain function pointers, which gives the three pairs
    // one type to loop over.
    for (const auto& [what, spoil] :
         {std::pair{"folder", +folderInTheWay}, {"pipe", +pipeInTheWay}, {"link to nothing", +linkInTheWay}}) {
        SCOPED_TRACE(what);
        TempDir place;
        NewApplication({.dataDir = place.Path()});
        const fs::path file = place.Path() / "analytics.jsonl";
        const fs::path rotated = place.Path() / "analytics.1.jsonl";
        spoil(rotated);
        // `symlink_status` looks at the link itself, where `status` would look for its missing
        // target.
        const fs::file_type kind = fs::symlink_status(rotated).type();
        const std::string full(AnalyticsService::MaxFileBytes, 'x');
        // With its newline the file is one byte over the limit, so the first of the three events
        // rotates it. The other two find a small file, and so only one obstacle is set aside and
        // one message logged.
        std::ofstream(file) << full << '\n';

        for (int i = 0; i < 3; ++i) AnalyticsService::Get().Checkpoint("next");
        EXPECT_EQ(fs::symlink_status(rotated.string() + ".aside-1").type(), kind);
        EXPECT_TRUE(LinesOf(rotated) == std::vector{full});
        EXPECT_EQ(LinesOf(file).size(), 3u);
        EXPECT_EQ(CountLogged(rotated.string() + " is no file; it is kept as " + rotated.string() + ".aside-1"), 1);
        // `place` is removed at the end of each round, so the application using it must be gone by
        // then.
        app.reset();
    }
}

TEST_F(DeviceFilesTest, NotificationsOutliveTheGameAndTheLatestDueOneIsReceived) {
    NotificationService::Get().RegisterChannel({"news"});
    for (int hour : {1, 2, 9})
        NotificationService::Get().Schedule({.id = hour, .channelId = "news", .fireTime = WallClock::UtcNow() + hour * 1h});
    NotificationService::Get().Flush();

    Restart(3h);
    NotificationService& service = NotificationService::Get();
    std::vector<int> received;
    // Added before any frame runs, so that a delivery cannot go by unheard.
    service.OnReceived.Add(owner, [&](const LocalNotification& notification) { received.push_back(notification.id); });
    service.RegisterChannel({"news"});
    RunFrames(2);
    // At three hours, 1 and 2 are both overdue; the later one is received and the other dropped. 9
    // stays scheduled.
    EXPECT_EQ(received, std::vector{2});
    EXPECT_EQ(service.Scheduled().size(), 1u);
    service.CancelAll();
    // `CancelAll` is on disk without a call to `Flush`.
    EXPECT_EQ(nlohmann::json::parse(std::ifstream(folder.Path() / "notifications.json")).size(), 0u);
}

TEST_F(DeviceFilesTest, NoneCountsAsOpenedThatCameWhileTheGameWasInFront) {
    std::vector<int> received;
    // Called again after the restart, because the new application has neither this listener nor
    // the channel.
    auto listen = [&] {
        NotificationService::Get().OnReceived.Add(owner, [&](const LocalNotification& shown) { received.push_back(shown.id); });
        NotificationService::Get().RegisterChannel({"news"});
    };
    auto schedule = [](int id, TimeSpan later) {
        NotificationService::Get().Schedule({.id = id, .channelId = "news", .fireTime = WallClock::UtcNow() + later});
    };
    listen();
    schedule(1, 0s);
    EXPECT_EQ(CountLogged("Notification 1 was due at 2030-06-01T12:00:00Z, and is not scheduled"), 1);
    schedule(2, 1s);
    schedule(3, 1h);
    // 2 comes due during these seconds, with the game in front, so it must not be received.
    RunSeconds(2);
    app->SetPaused(true);
    schedule(4, -1min);
    schedule(5, 2h);
    // It is now about 13:30. 3 was due at 13:00, during the pause, and is received on return. 4
    // was already past when it was scheduled and is not kept, and 5 waits until 14:00.
    WallClock::Set(WallClock::UtcNow() + 90min);
    app->SetPaused(false);
    RunFrames();
    EXPECT_EQ(received, std::vector{3});
    EXPECT_EQ(NotificationService::Get().Scheduled().size(), 1u);

    NotificationService::Get().Flush();
    // The clock now stands at 15:00, so 5 came due while no game was running. 6 comes due in front
    // of the player and is left out like 2.
    Restart(3h);
    received.clear();
    listen();
    schedule(6, 1s);
    RunSeconds(2);
    EXPECT_EQ(received, std::vector{5});
}

TEST_F(DeviceFilesTest, ADamagedScheduleIsReportedAndSetAside) {
    const std::string sound = R"({"id": 7, "channel": "news", "title": "", "text": "", "fire_time": "2030-06-02T13:00:00Z",)"
                              R"( "auto_cancel": true, "show_in_foreground": false, "badge": 1})";
    auto with = [&](const std::string& from, const std::string& to) {
        std::string text = sound;
        // Changes the first match in a copy of `sound`, so "7" hits the id and "true" hits
        // `auto_cancel`. A `from` that does not occur makes `replace` throw, so a mistyped case
        // cannot pass unnoticed.
        return "[" + text.replace(text.find(from), from.size(), to) + "]";
    };
    // One bad entry costs the whole schedule. 2147483648 is one more than a 32-bit int can hold,
    // and the year 10000 is one the clock's parser refuses.
    const std::string damaged[] = {
        with("7", "1e300"),
        with("7", "2147483648"),
        with("7", "1.5"),
        with("7", "\"7\""),
        with("\"badge\": 1", "\"badge\": -1e19"),
        with(", \"badge\": 1", ""),
        with("true", "1"),
        with("\"news\"", "null"),
        with("2030", "10000"),
        with("13:00:00Z", "25:00:00Z"),
        "[" + sound,
        sound,
        "[7]",
        "",
    };
    const std::filesystem::path file = folder.Path() / "notifications.json";
    int setAside = 0;
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        std::ofstream(file) << text;
        Restart(0h);
        EXPECT_TRUE(NotificationService::Get().Scheduled().empty());
        // Earlier copies stay, so the number goes up by one with each round.
        const std::filesystem::path aside = file.string() + ".damaged-" + std::to_string(++setAside);
        EXPECT_EQ(TakeError(file.string() + " cannot be read; it is kept as " + aside.string()), 1);
        EXPECT_EQ(Assets::ReadFile(aside), text);
    }
    // The unchanged entry loads, which shows that the cases above were refused for their damage
    // and not for something in the sample.
    std::ofstream(file) << "[" + sound + "]";
    Restart(0h);
    ASSERT_EQ(NotificationService::Get().Scheduled().size(), 1u);
    EXPECT_EQ(NotificationService::Get().Scheduled()[0].id, 7);
}

TEST_F(DeviceFilesTest, AScheduleThatCannotBeWrittenIsTriedAgainUntilItIs) {
    NotificationService::Get().RegisterChannel({"news"});
    Unchangeable readOnly(folder.Path());
    if (!readOnly.Holds()) GTEST_SKIP() << "No folder can be made read-only here";
    NotificationService::Get().Schedule({.id = 7, .channelId = "news", .fireTime = WallClock::UtcNow() + 1h});
    RunSeconds(2);
    // Two seconds of failed tries give one message, not one for each try.
    EXPECT_EQ(CountLogged("Cannot write " + (folder.Path() / "notifications.json").string()), 1);

    readOnly.Release();
    // Nothing new is scheduled and nothing flushed, so the file can only come from the service's
    // own next try.
    RunSeconds(1);
    Restart(0h);
    ASSERT_EQ(NotificationService::Get().Scheduled().size(), 1u);
    EXPECT_EQ(NotificationService::Get().Scheduled()[0].id, 7);
}

TEST_F(DeviceFilesTest, TheScheduleHoldsNoYearThatItCannotReadBack) {
    NewApplication({.dataDir = folder.Path(), .now = WallClock::ParseIso8601("9999-12-31T12:00:00Z")});
    NotificationService::Get().RegisterChannel({"news"});
    // 24 hours on is noon on 1 January 10000. Such a time in the file would make the whole
    // schedule unreadable at the next start, taking notification 1 with it.
    for (int hour : {1, 24})
        NotificationService::Get().Schedule({.id = hour, .channelId = "news", .fireTime = WallClock::UtcNow() + hour * 1h});
    EXPECT_EQ(CountLogged("Notification 24 would come after the year 9999, and is not scheduled"), 1);
    NotificationService::Get().Flush();
    // `Restart` would put the clock back to the default start time, so the application is built
    // here with the same late date.
    NewApplication({.dataDir = folder.Path(), .now = WallClock::ParseIso8601("9999-12-31T12:00:00Z")});
    ASSERT_EQ(NotificationService::Get().Scheduled().size(), 1u);
    EXPECT_EQ(WallClock::ToIso8601(NotificationService::Get().Scheduled()[0].fireTime), "9999-12-31T13:00:00Z");
}

}  // namespace
