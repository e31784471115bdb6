#pragma once

#include <string>
#include <vector>

#include "framework/MonoSingleton.h"
#include "platform/core/Time.h"

enum class Emojis;
struct LocalNotification;

/// Asks for leave to send reminders, a few times at most, and keeps them scheduled while the game is in the background.
class NotificationManager : public MonoSingleton<NotificationManager> {
public:
    /// The template of a reminder. `Title` and `Message` are formats whose arguments are their emojis.
    struct NotificationData {
        std::string Title;
        std::string Message;
        int Id = 0;
        int UsageCount = 0;
        std::vector<Emojis> TitleEmojis;
        std::vector<Emojis> MessageEmojis;

        const std::string& Name() const { return Title; }
        std::string FormattedTitle() const;
        std::string FormattedMessage() const;
    };

    static constexpr const char* channelId = "default_channel";

    std::vector<NotificationData> dailyNotifications;
    std::vector<NotificationData> bonusRminderNotifications;

    /// Called once each level has loaded.
    void Init();
    void CancelAllNotifications();
    void RegisterNotifications();
    /// Numbers the daily templates from 1 and the bonus reminders from 501.
    void SetIds();

    static void ScheduleNotification(NotificationData& data, DateTime time);
    /// The coming moments at which the local clock shows a reminder's hour.
    static std::vector<DateTime> GetNextNotificationTimes();
    /// A few moments just ahead, for trying reminders out.
    static std::vector<DateTime> GetTestNotificationTimes();

private:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void Initialize();
    Routine RequestPermission();
    void RegisterDailyNotification();
    void RegisterBonusReminderNotification();
    void OnNotificationReceived(const LocalNotification& notification);

    bool isInitialized = false;
    bool isRegistered = false;
};
