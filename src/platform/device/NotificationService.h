#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/System.h"
#include "platform/core/Time.h"

class PermissionDialog;

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

struct LocalNotification {
    int id = 0;
    std::string channelId;
    std::string title;
    std::string text;
    DateTime fireTime;
    bool autoCancel = false;
    bool showInForeground = true;
    int badgeNumber = 0;

    bool operator==(const LocalNotification&) const = default;
};

enum class NotificationPermission { NotRequested, Pending, Granted, Denied };

/// Local notifications, kept as notifications.json in the data folder. A desktop has no tray to tap, so when the game
/// comes back, the latest one that fell due while it was away counts as the one that brought the player. One that fell
/// due while the game was in front brought nobody.
class NotificationService : public System<NotificationService> {
public:
    /// The one that brought the player back.
    Event<const LocalNotification&> OnReceived;

    NotificationService();

    void RegisterChannel(NotificationChannel channel);
    /// Shows the dialog, unless the question has been answered in this run.
    void RequestPermission();
    NotificationPermission Permission() const { return permission; }
    /// Answers the question, as the dialog's buttons do; a test that does so beforehand never sees the dialog.
    void AnswerPermission(bool allow);
    /// Where to touch to answer while the permission is `Pending`, in screen pixels.
    Vec2 AnswerButtonPosition(bool allow) const;

    /// Replaces one with the same id. Its channel must be registered. One whose time has passed is not kept, as there is
    /// no tray to show it in, nor is one after the year 9999, which the file cannot hold.
    void Schedule(LocalNotification notification);
    const std::vector<LocalNotification>& Scheduled() const { return scheduled; }
    /// Writes the schedule now instead of at the end of the frame, for when there will be no more frames. A write that
    /// fails is tried again half a second later, at the end of a frame or, while the application is paused, in its place.
    void Flush();
    /// Both the scheduled and the delivered ones.
    void CancelAll();
    int Badge() const { return badge; }
    void ClearBadge() { badge = 0; }

    void Run(Phase phase) override;
    void OnApplicationPause(bool paused) override;
    void WhilePaused(double realSeconds) override;

    /// The schedule as the file holds it: empty unless every entry is whole and of the right types.
    static std::optional<std::vector<LocalNotification>> Parse(std::string_view text);
    static std::string Serialize(const std::vector<LocalNotification>& notifications);

private:
    void DeliverDue();
    void Load();

    std::vector<NotificationChannel> channels;
    std::vector<LocalNotification> scheduled;
    NotificationPermission permission = NotificationPermission::NotRequested;
    Ref<PermissionDialog> dialog;
    /// When the game last went away; unknown when that was before this run began.
    std::optional<DateTime> wentAway;
    /// When it came back, until its first frame after that.
    std::optional<DateTime> cameBack;
    int badge = 0;
    /// Set while the file lags behind `scheduled`, also after a write that failed.
    bool unsaved = false;
    /// Seconds until a write that failed is tried again.
    double retryWait = 0;
    std::string lastFailure;
};
