/*
 * Keeps a schedule of local notifications, delivers those that fall due, and mirrors the schedule
 * in a JSON file. Changes to the list only set `unsaved`; the end of each frame first delivers
 * what is due and then writes, so a delivered entry leaves the file in the same frame. While the
 * application is paused only the writing goes on. `wentAway` and `cameBack` bound the last
 * absence, which decides whether a delivery also raises `OnReceived`.
 */
#include "platform/device/NotificationService.h"

#include <fmt/core.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/device/DeviceOverlay.h"
#include "platform/device/Files.h"
#include "platform/scene/Application.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

/// Seconds between tries of a write that failed.
constexpr double RetryPause = 0.5;

/// Empty when the application keeps no files.
fs::path FilePath() {
    const fs::path& folder = Application::Current().Options().dataDir;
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

/// The member, when the entry has it and it passes the test.
const Json* Member(const Json& entry, const char* name, bool (Json::*test)() const noexcept) {
    const auto found = entry.find(name);
    return found != entry.end() && (*found.*test)() ? &*found : nullptr;
}

// On failure `value` is left as it was. 3000000000 is held as unsigned and exceeds 2147483647, so
// it is refused; -5 takes the signed path and passes; 1.0 is no integer at all.
bool Read(const Json& entry, const char* name, int& value) {
    const Json* member = Member(entry, name, &Json::is_number_integer);
    if (!member) return false;
    // A large positive one is unsigned, and must not pass through a signed type.
    const bool fits = member->is_number_unsigned() ? member->get<uint64_t>() <= uint64_t(std::numeric_limits<int>::max())
                                                   : std::in_range<int>(member->get<int64_t>());
    if (fits) value = int(member->get<int64_t>());
    return fits;
}

bool Read(const Json& entry, const char* name, std::string& value) {
    const Json* member = Member(entry, name, &Json::is_string);
    if (member) value = member->get<std::string>();
    return member != nullptr;
}

bool Read(const Json& entry, const char* name, bool& value) {
    const Json* member = Member(entry, name, &Json::is_boolean);
    if (member) value = member->get<bool>();
    return member != nullptr;
}

// The text is read by the string overload first; a missing member, another type and a text that is
// no time all give false.
bool Read(const Json& entry, const char* name, DateTime& value) {
    std::string text;
    const std::optional<DateTime> time = Read(entry, name, text) ? WallClock::ParseIso8601(text) : std::nullopt;
    if (time) value = *time;
    return time.has_value();
}

// The first member that is missing or of the wrong type ends the chain, and the half-filled
// notification is dropped.
std::optional<LocalNotification> FromJson(const Json& entry) {
    LocalNotification notification;
    if (entry.is_object() && Read(entry, "id", notification.id) && Read(entry, "channel", notification.channelId) &&
        Read(entry, "title", notification.title) && Read(entry, "text", notification.text) &&
        Read(entry, "fire_time", notification.fireTime) && Read(entry, "auto_cancel", notification.autoCancel) &&
        Read(entry, "show_in_foreground", notification.showInForeground) && Read(entry, "badge", notification.badgeNumber))
        return notification;
    return std::nullopt;
}

}  // namespace

// The start of a run counts as a return. As `wentAway` is still unknown, whatever fell due before
// this moment counts as having come while the player was away.
NotificationService::NotificationService() : cameBack(WallClock::UtcNow()) { Load(); }

void NotificationService::RegisterChannel(NotificationChannel channel) {
    // Registering an id again replaces its channel, so ids stay unique in the list.
    std::erase_if(channels, [&](const NotificationChannel& known) { return known.id == channel.id; });
    channels.push_back(std::move(channel));
}

void NotificationService::RequestPermission() {
    // Anything but `NotRequested` means the question is open or answered, so there is never a
    // second dialog.
    if (permission != NotificationPermission::NotRequested) return;
    permission = NotificationPermission::Pending;
    dialog = PermissionDialog::Create();
    dialog->OnAnswer.Add(this, &NotificationService::AnswerPermission);
}

void NotificationService::AnswerPermission(bool allow) {
    permission = allow ? NotificationPermission::Granted : NotificationPermission::Denied;
    if (dialog) Destroy(dialog->Owner());
}

// Uses the dialog without a check, so it may be called only between the request and the answer.
Vec2 NotificationService::AnswerButtonPosition(bool allow) const { return dialog->ButtonPosition(allow); }

void NotificationService::Schedule(LocalNotification notification) {
    if (std::ranges::find(channels, notification.channelId, &NotificationChannel::id) == channels.end()) {
        Log::Error("Notification {} is for the unregistered channel {}", notification.id, notification.channelId);
        return;
    }
    // The old entry goes before the time is checked, so a replacement that is refused below still
    // cancels it, while one for an unregistered channel leaves it alone. `|=` always evaluates its
    // right side; a short-circuiting `||` would skip the removal when `unsaved` is already set.
    unsaved |= std::erase_if(scheduled, [&](const LocalNotification& known) { return known.id == notification.id; }) > 0;
    if (notification.fireTime <= WallClock::UtcNow()) {
        Log::Warning("Notification {} was due at {}, and is not scheduled", notification.id,
                     WallClock::ToIso8601(notification.fireTime));
        return;
    }
    if (!WallClock::HasFourDigitYear(notification.fireTime)) {
        Log::Warning("Notification {} would come after the year 9999, and is not scheduled", notification.id);
        return;
    }
    scheduled.push_back(std::move(notification));
    unsaved = true;
}

void NotificationService::CancelAll() {
    // What is already due must reach the badge and the listeners before the list is cleared, or
    // the notification that brought the player back would be lost.
    DeliverDue();
    unsaved |= !scheduled.empty();
    scheduled.clear();
    Flush();
}

void NotificationService::DeliverDue() {
    const DateTime now = WallClock::UtcNow();
    auto isDue = [now](const LocalNotification& notification) { return notification.fireTime <= now; };
    // The absence excludes its start and includes its end: away from 10:00 to 10:30, one due at
    // 10:15 or 10:30 counts, one due at 10:00 or 10:31 does not.
    auto cameWhileAway = [this](const LocalNotification& notification) {
        return cameBack && notification.fireTime <= *cameBack && (!wentAway || notification.fireTime > *wentAway);
    };
    // Copies rather than pointers, as the originals are erased before the event is raised.
    std::optional<LocalNotification> latest, opener;
    for (const LocalNotification& notification : scheduled) {
        if (!isDue(notification)) continue;
        // Of several with the same time, the one earlier in the list wins.
        if (!latest || notification.fireTime > latest->fireTime) latest = notification;
        if (cameWhileAway(notification) && (!opener || notification.fireTime > opener->fireTime)) opener = notification;
    }
    if (!latest) return;
    // The list and the badge are settled before the event, so that a listener can schedule or
    // cancel without disturbing a loop or meeting the due ones again.
    std::erase_if(scheduled, isDue);
    unsaved = true;
    // The badge follows the latest due one even if it came after the return, so it may belong to
    // another notification than `opener`.
    badge = latest->badgeNumber;
    if (opener) OnReceived.Raise(*opener);
}

void NotificationService::Run(Phase phase) {
    // Until a channel is registered nothing is delivered or written, and `cameBack` stays set. A
    // game that registers its channels some frames after the start still learns what brought the
    // player.
    if (phase != Phase::EndOfFrame || channels.empty()) return;
    DeliverDue();
    retryWait -= Time::UnscaledDelta();
    if (retryWait <= 0) Flush();
    // From here on, whatever falls due came while the game was in front.
    cameBack.reset();
}

void NotificationService::WhilePaused(double realSeconds) {
    // The schedule matters most while the game is away; a write that failed as it left must not wait for its return.
    if (channels.empty()) return;
    retryWait -= realSeconds;
    if (retryWait <= 0) Flush();
}

void NotificationService::OnApplicationPause(bool paused) {
    // The service hears of it before the game's components, which cancel all on the way back.
    if (paused)
        wentAway = WallClock::UtcNow();
    else
        cameBack = WallClock::UtcNow();
}

void NotificationService::Load() {
    const fs::path path = FilePath();
    if (path.empty()) return;
    std::optional<std::vector<LocalNotification>> read;
    // The test keeps what it parsed, so the file is not parsed twice. An accepted file has
    // therefore filled `read`, which the next line relies on.
    const FileReading reading = ReadPlayerFile(path, [&read](std::string_view text) { return (read = Parse(text)).has_value(); });
    if (reading.found == Found::PlainFile) scheduled = std::move(*read);
    if (reading.found == Found::Stuck)
        Log::Error("{} cannot be read, nor set aside ({}); it will be replaced", path.string(), reading.failure);
    // In both cases the schedule starts empty, and marking it unsaved has a new file written even
    // if nothing is scheduled.
    unsaved = reading.found == Found::SetAside || reading.found == Found::Stuck;
}

std::optional<std::vector<LocalNotification>> NotificationService::Parse(std::string_view text) {
    // With exceptions off, broken text gives a discarded value, which is no array and so is turned
    // down by the next line.
    const Json document = Json::parse(text, nullptr, false);
    if (!document.is_array()) return std::nullopt;
    std::vector<LocalNotification> notifications;
    for (const Json& entry : document) {
        std::optional<LocalNotification> notification = FromJson(entry);
        if (!notification) return std::nullopt;
        notifications.push_back(std::move(*notification));
    }
    return notifications;
}

std::string NotificationService::Serialize(const std::vector<LocalNotification>& notifications) {
    Json entries = Json::array();
    for (const LocalNotification& notification : notifications) entries.push_back(ToJson(notification));
    // Text that is not valid UTF-8 gets replacement characters; by default `dump` would throw.
    return entries.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

void NotificationService::Flush() {
    if (!unsaved || FilePath().empty()) return;
    try {
        for (const MovedAside& moved : WriteFileAtomically(FilePath(), Serialize(scheduled)).setAside) LogMovedAside(moved);
        // Reached only when the write did not throw. After a failure the flag stays set, which is
        // what brings about the next try.
        unsaved = false;
        lastFailure.clear();
    } catch (const WriteFailure& fault) {
        for (const MovedAside& moved : fault.setAside) LogMovedAside(moved);
        // Tried again a little later; a fault that lasts is told once.
        retryWait = RetryPause;
        // `exchange` stores the new message and returns the old one, so ten equal failures in a
        // row give one warning. A write that succeeds clears it, and the same fault is then told
        // anew.
        if (fault.what() != std::exchange(lastFailure, fault.what()))
            Log::Warning("Cannot write {}: {}", FilePath().string(), fault.what());
    }
}
