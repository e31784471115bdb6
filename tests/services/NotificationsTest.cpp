/*
 * Checks when the game asks for permission to notify, what it schedules while the player is away
 * and what it reports on return. A test launches a run, lets the notification manager initialise
 * and taps an answer if the question is pending. Pausing the application fills the schedule,
 * moving the wall clock lets reminders come due, and resuming empties the schedule and may add an
 * analytics record.
 */
#include "platform/device/NotificationService.h"
#include "services/ServicesTest.h"
#include "services/notifications/NotificationManager.h"

namespace {

using namespace std::chrono_literals;

class NotificationsTest : public ServicesTest {
protected:
    /// Whether a level load asked the question.
    bool LoadLevelAndAnswer(bool allow) {
        // Init stands for the level load, and the two frames give the question time to appear. If
        // none is pending, nothing is tapped.
        NotificationManager::Instance()->Init();
        RunFrames(2);
        if (NotificationService::Get().Permission() != NotificationPermission::Pending) return false;
        Tap(NotificationService::Get().AnswerButtonPosition(allow));
        return true;
    }

    static const std::vector<LocalNotification>& Scheduled() { return NotificationService::Get().Scheduled(); }
};

// Level 18 is one short of 4 + 15, so only 19 asks again, then 34. By level 99 three refusals are
// stored and the question stays away.
TEST_F(NotificationsTest, ARefusalIsAskedAgainFifteenLevelsLaterInAnotherRunAndThriceAtMost) {
    int denials = 0;
    for (auto [level, asked] : {std::pair{4, true}, {18, false}, {19, true}, {34, true}, {99, false}}) {
        Launch(level);
        ASSERT_EQ(LoadLevelAndAnswer(false), asked) << level;
        // Even a jump far beyond fifteen levels must not bring a second question in the same run.
        SaveData::SetCurrentLevel(500);
        if (!asked) continue;
        EXPECT_EQ(analytics.back()["score"], denials++);
        EXPECT_FALSE(LoadLevelAndAnswer(false));
        EXPECT_EQ(analytics.size(), 1u);
        app->SetPaused(true);
        EXPECT_TRUE(Scheduled().empty());
    }
}

TEST_F(NotificationsTest, RemindersAreScheduledWhileAwayAndCancelledOnReturn) {
    Launch(3);
    ASSERT_TRUE(LoadLevelAndAnswer(true));
    EXPECT_EQ(analytics.back()["key2"], "Granted");
    app->SetPaused(true);
    ASSERT_EQ(Scheduled().size(), 32u) << "no bonus reminder before the event is open to the player";
    EXPECT_EQ(Scheduled().front().fireTime, WallClock::ParseIso8601("2030-06-01T13:00"));
    // Two reminders a day, at 13:00 and 19:00, fill indices 0 to 29 from 1 to 15 June; two later
    // ones make 32.
    EXPECT_EQ(Scheduled()[29].fireTime, WallClock::ParseIso8601("2030-06-15T19:00"));
    EXPECT_EQ(Scheduled().back().fireTime, WallClock::ParseIso8601("2030-06-28T19:00"));
    for (const LocalNotification& reminder : Scheduled())
        EXPECT_EQ((reminder.title + reminder.text).find('{'), std::string::npos);

    const int eveningId = Scheduled()[1].id;
    // From noon this leads to 19:30, half an hour after the evening reminder, which is thus the
    // latest to have fired.
    Skip(7h + 30min);
    app->SetPaused(false);
    EXPECT_TRUE(Scheduled().empty());
    EXPECT_EQ(analytics.back()["key2"], "Regular");
    EXPECT_EQ(analytics.back()["score"], eveningId);

    SaveData::SetCurrentLevel(13);
    BonusLevelManager::Instance()->ActivateBonusLevel();
    app->SetPaused(true);
    ASSERT_EQ(Scheduled().size(), 31u);
    // The bonus reminder is last in the list but falls at 09:30 on 2 June. Returning after 15
    // hours, at 10:30, comes before that day's 13:00 reminder, so the bonus one must be reported.
    EXPECT_NEAR(TotalSeconds(Scheduled().back().fireTime - WallClock::UtcNow()), 14 * 3600, 1);
    Skip(15h);
    app->SetPaused(false);
    EXPECT_EQ(analytics.back()["key2"], "SpecialLevel");
}

TEST_F(NotificationsTest, AnEventThatIsOpenAlreadyGetsNoReminderAndNobodyIsSaidToHaveTappedOne) {
    TempDir folder;
    Launch(13, {.dataDir = folder.Path(), .now = DefaultOptions().now});
    ASSERT_TRUE(LoadLevelAndAnswer(true));
    ASSERT_LT(BonusLevelManager::Instance()->TimeLeftForBonusLevel(), TimeSpan::zero());
    app->SetPaused(true);
    EXPECT_EQ(Scheduled().size(), 32u);
    EXPECT_EQ(CountLogged("is not scheduled"), 0);
    app->SetPaused(false);

    // Quitting leaves the schedule in its file, for the next start to find.
    Launch(13, {.dataDir = folder.Path(), .now = DefaultOptions().now});
    EXPECT_EQ(Scheduled().size(), 32u);
    for (const LocalNotification& reminder : Scheduled()) EXPECT_LE(reminder.id % 1000, 500);
    // The second run started at the same clock time as the first, so no reminder had come due and
    // none may be reported as clicked.
    EXPECT_FALSE(LoadLevelAndAnswer(true));
    EXPECT_TRUE(Scheduled().empty());
    for (const nlohmann::json& record : analytics) EXPECT_NE(record.value("key1", ""), "Clicked") << record;
    // The folder is a local and goes before the fixture's members, so the application must end
    // while its folder still exists.
    app.reset();
}

}  // namespace
