#include "platform/device/NotificationService.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/device/DeviceOverlay.h"
#include "platform/device/Files.h"
#include "platform/scene/Application.h"

namespace {

using Json = nlohmann::ordered_json;

/// Empty when the application keeps no files.
std::filesystem::path FilePath() {
    const std::filesystem::path& folder = Application::Current().Options().dataDir;
    return folder.empty() ? folder : folder / "notifications.json";
}

Json ToJson(const LocalNotification& notification) {
    return {{"id", notification.id},
            {"channel", notification.channelId},
            {"title", notification.title},
            {"text", notification.text},
            {"fire_time", WallClock::ToIso8601(notification.fireTime)},
            {"auto_cancel", notification.autoCancel},
            {"show_in_foreground", notification.showInForeground},
            {"badge", notification.badgeNumber}};
}

LocalNotification FromJson(const Json& entry) {
    return {.id = entry.at("id"),
            .channelId = entry.at("channel"),
            .title = entry.at("title"),
            .text = entry.at("text"),
            .fireTime = WallClock::ParseIso8601(entry.at("fire_time").get<std::string>()).value(),
            .autoCancel = entry.at("auto_cancel"),
            .showInForeground = entry.at("show_in_foreground"),
            .badgeNumber = entry.at("badge")};
}

}  // namespace

NotificationService::NotificationService() { Load(); }

void NotificationService::RegisterChannel(NotificationChannel channel) {
    std::erase_if(channels, [&](const NotificationChannel& known) { return known.id == channel.id; });
    channels.push_back(std::move(channel));
}

void NotificationService::RequestPermission() {
    if (permission != NotificationPermission::NotRequested) return;
    permission = NotificationPermission::Pending;
    dialog = PermissionDialog::Create();
    dialog->OnAnswer.Add(this, &NotificationService::AnswerPermission);
}

void NotificationService::AnswerPermission(bool allow) {
    permission = allow ? NotificationPermission::Granted : NotificationPermission::Denied;
    if (dialog) Destroy(dialog->Owner());
}

Vec2 NotificationService::AnswerButtonPosition(bool allow) const { return dialog->ButtonPosition(allow); }

void NotificationService::Schedule(LocalNotification notification) {
    if (std::ranges::find(channels, notification.channelId, &NotificationChannel::id) == channels.end()) {
        Log::Error("Notification {} is for the unregistered channel {}", notification.id, notification.channelId);
        return;
    }
    std::erase_if(scheduled, [&](const LocalNotification& known) { return known.id == notification.id; });
    scheduled.push_back(std::move(notification));
    unsaved = true;
}

void NotificationService::CancelAll() {
    DeliverDue();
    unsaved |= !scheduled.empty();
    scheduled.clear();
    Flush();
}

void NotificationService::DeliverDue() {
    std::optional<LocalNotification> latest;
    const DateTime now = WallClock::UtcNow();
    for (const LocalNotification& notification : scheduled)
        if (notification.fireTime <= now && (!latest || notification.fireTime > latest->fireTime)) latest = notification;
    if (!latest) return;
    std::erase_if(scheduled, [&](const LocalNotification& notification) { return notification.fireTime <= now; });
    unsaved = true;
    badge = latest->badgeNumber;
    // One that was due before the game went away did not bring anybody back.
    if (!lastFrameTime || latest->fireTime > *lastFrameTime || latest->showInForeground) OnReceived.Raise(*latest);
}

void NotificationService::Run(Phase phase) {
    if (phase != Phase::EndOfFrame || channels.empty()) return;
    DeliverDue();
    Flush();
    lastFrameTime = WallClock::UtcNow();
}

void NotificationService::Load() {
    std::ifstream file(FilePath());
    if (!file) return;
    try {
        for (const Json& entry : Json::parse(file)) scheduled.push_back(FromJson(entry));
    } catch (const std::exception& fault) {
        Log::Warning("Ignoring {}: {}", FilePath().string(), fault.what());
        scheduled.clear();
        unsaved = true;
    }
}

void NotificationService::Flush() {
    if (!std::exchange(unsaved, false) || FilePath().empty()) return;
    Json entries = Json::array();
    for (const LocalNotification& notification : scheduled) entries.push_back(ToJson(notification));
    try {
        WriteFileAtomically(FilePath(), entries.dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
    } catch (const std::system_error& fault) {
        Log::Warning("Cannot write {}: {}", FilePath().string(), fault.what());
    }
}
