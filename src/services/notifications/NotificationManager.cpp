/*
 * Schedules local reminders when the application pauses or quits and cancels them when it resumes.
 * Init leads either straight to the initialized state or through a permission routine, and
 * registering and cancelling do nothing until that state is reached. Registration works out the
 * fire times, picks a random template for each and hands it to the platform service. The id given
 * there later decides which analytics event a received notification sends.
 */
#include "services/notifications/NotificationManager.h"

#include <fmt/args.h>

#include "framework/startup/UiLoadingBlackout.h"
#include "framework/text/Emoji.h"
#include "game/bonus/BonusLevelManager.h"
#include "game/flow/SaveData.h"
#include "platform/core/Random.h"
#include "platform/device/NotificationService.h"
#include "services/analytics/TarvoAnalytics.h"

namespace {

using namespace std::chrono_literals;
using NotificationData = NotificationManager::NotificationData;
namespace Stored = SaveData::Notification;

constexpr int MaxRequests = 3;
constexpr int LevelsBetweenRequests = 15;
/// Each further use of a template adds this to its id. Within the stride, the daily ids come first.
constexpr int IdStride = 1000, LastDailyId = 500;

constexpr std::array ReminderHours{13h, 19h};
/// Reminders come every day up to the first of these, counted from today, and once more on the second.
constexpr int LastDailyDay = 14, LastCallDay = 27;

std::string WithEmojis(const std::string& format, const std::vector<Emojis>& emojis) {
    // The number of emojis is known only at run time, hence the dynamic store. A format that asks
    // for more arguments than the list holds makes vformat throw.
    fmt::dynamic_format_arg_store<fmt::format_context> arguments;
    for (Emojis emoji : emojis) arguments.push_back(std::string(Emoji::GetEmoji(emoji)));
    return fmt::vformat(format, arguments);
}

// The list is not const because scheduling raises the UsageCount of the chosen template.
void ScheduleOneOf(std::vector<NotificationData>& templates, DateTime time) {
    if (!templates.empty())
        NotificationManager::ScheduleNotification(templates[size_t(Random::Range(0, int(templates.size())))], time);
}

bool MayAskForPermission() {
    // All three must hold: fewer than three refusals, no request yet in this session, and the
    // level set by the last refusal reached. A refusal at level 5 puts the next request at level
    // 20 or later.
    return Stored::RequestPermissionCount() < MaxRequests && Stored::LastRequestShownSessionID() != SaveData::SessionID() &&
           SaveData::CurrentLevel() >= Stored::RequestPermissionLevel();
}

}  // namespace

std::string NotificationData::FormattedTitle() const { return WithEmojis(Title, TitleEmojis); }
std::string NotificationData::FormattedMessage() const { return WithEmojis(Message, MessageEmojis); }

void NotificationManager::Init() {
    if (isInitialized || !(Stored::IsPermissionGranted() || MayAskForPermission())) return;
    Initialize();
    // With permission already stored, this clears reminders left by an earlier run. While a
    // request is still pending it returns without effect.
    CancelAllNotifications();
}

void NotificationManager::Initialize() {
    NotificationService& service = NotificationService::Get();
    service.RegisterChannel({channelId, "Default Channel", "Generic notifications"});
    service.ClearBadge();
    service.OnReceived.Add(this, &NotificationManager::OnNotificationReceived);
    if (Stored::IsPermissionGranted())
        isInitialized = true;
    else
        StartRoutine(RequestPermission());
}

Routine NotificationManager::RequestPermission() {
    // Stored before the first wait, so that another Init during the wait finds this session's
    // request already made and starts no second one.
    Stored::SetLastRequestShownSessionID(SaveData::SessionID());
    co_await While(UiLoadingBlackout::IsActive);
    NotificationService& service = NotificationService::Get();
    service.RequestPermission();
    co_await While([&service] { return service.Permission() == NotificationPermission::Pending; });

    if (service.Permission() == NotificationPermission::Granted) {
        TarvoAnalytics::NotificationPermissionGrantedEvent();
        isInitialized = true;
        Stored::SetIsPermissionGranted(true);
    } else {
        // The event carries the count from before this refusal, so the first one reports 0.
        int denials = Stored::RequestPermissionCount();
        Stored::SetRequestPermissionLevel(SaveData::CurrentLevel() + LevelsBetweenRequests);
        Stored::SetRequestPermissionCount(denials + 1);
        TarvoAnalytics::NotificationPermissionDeniedEvent(denials);
    }
}

void NotificationManager::OnApplicationPause(bool paused) {
    if (paused)
        RegisterNotifications();
    else
        CancelAllNotifications();
}

void NotificationManager::OnApplicationQuit() {
    if (isInitialized) NotificationService::Get().OnReceived.Remove(this);
    RegisterNotifications();
}

void NotificationManager::CancelAllNotifications() {
    if (!isInitialized) return;
    // Without this, the next pause would take the cancelled reminders for scheduled ones and
    // register nothing.
    isRegistered = false;
    NotificationService::Get().CancelAll();
    NotificationService::Get().ClearBadge();
}

void NotificationManager::RegisterNotifications() {
    // A quit that follows a pause stops here, since the reminders are already scheduled.
    if (!isInitialized || isRegistered) return;
    // Counting starts afresh, so each registration begins again with the plain template ids.
    for (auto* templates : {&dailyNotifications, &bonusRminderNotifications})
        for (NotificationData& data : *templates) data.UsageCount = 0;
    RegisterDailyNotification();
    RegisterBonusReminderNotification();
    NotificationService::Get().Flush();
    isRegistered = true;
}

void NotificationManager::RegisterDailyNotification() {
    for (DateTime time : GetNextNotificationTimes()) ScheduleOneOf(dailyNotifications, time);
}

void NotificationManager::RegisterBonusReminderNotification() {
    const BonusLevelManager& bonus = *BonusLevelManager::Instance();
    if (!bonus.IsEligibleForBonusLevel()) return;
    // An event that is open already needs no reminder: one in the past would be shown at once, and nobody asked for it.
    if (const TimeSpan left = bonus.TimeLeftForBonusLevel(); left > TimeSpan::zero())
        ScheduleOneOf(bonusRminderNotifications, WallClock::UtcNow() + left);
}

void NotificationManager::ScheduleNotification(NotificationData& data, DateTime time) {
    // The first use gets the plain id and each later one 1000 more: template 3 used three times
    // gives 3, 1003 and 2003.
    NotificationService::Get().Schedule({.id = data.Id + IdStride * data.UsageCount++,
                                         .channelId = channelId,
                                         .title = data.FormattedTitle(),
                                         .text = data.FormattedMessage(),
                                         .fireTime = time,
                                         .autoCancel = true,
                                         .showInForeground = false,
                                         .badgeNumber = 1});
}

std::vector<DateTime> NotificationManager::GetNextNotificationTimes() {
    const DateTime now = WallClock::UtcNow();
    // Local clock readings are kept as if they were UTC, and each is turned into a moment with the offset that holds
    // then, so that a reminder keeps its hour across a change to or from daylight saving time.
    const DateTime today = std::chrono::floor<std::chrono::days>(now + WallClock::LocalOffset(now));
    // The present offset gives a first guess at the moment, and the offset at that guess is the
    // one applied. With +1 h now and +2 h by then, 13:00 local is first taken as 12:00 UTC, and
    // the result is 11:00 UTC.
    auto moment = [now](DateTime local) { return local - WallClock::LocalOffset(local - WallClock::LocalOffset(now)); };
    std::vector<DateTime> times;
    auto addDay = [&](int day) {
        // Hours already past are dropped, which matters for today: at 15:00 local only the 19:00
        // reminder is left.
        for (auto hour : ReminderHours)
            if (DateTime time = moment(today + std::chrono::days(day) + hour); time > now) times.push_back(time);
    };
    // Day 14 is included, so together with the last call there are at most 32 times.
    for (int day = 0; day <= LastDailyDay; ++day) addDay(day);
    addDay(LastCallDay);
    return times;
}

std::vector<DateTime> NotificationManager::GetTestNotificationTimes() {
    std::vector<DateTime> times;
    for (int i = 1; i <= 6; ++i) times.push_back(WallClock::UtcNow() + i * 2min);
    return times;
}

void NotificationManager::SetIds() {
    // The two kinds stay apart as long as there are no more than 500 daily and 499 bonus
    // templates.
    int dailyId = 0, bonusId = LastDailyId;
    for (NotificationData& data : dailyNotifications) data.Id = ++dailyId;
    for (NotificationData& data : bonusRminderNotifications) data.Id = ++bonusId;
}

void NotificationManager::OnNotificationReceived(const LocalNotification& notification) {
    // The remainder removes what repeated use added: 2003 gives 3, a daily reminder, and 1502
    // gives 502, a bonus one.
    if (notification.id % IdStride <= LastDailyId)
        TarvoAnalytics::NotificationClickedRegular(notification.id);
    else
        TarvoAnalytics::NotificationClickedSpecialLevel(notification.id);
}
