/*
 * Turns each event of the game into one line of JSON, which is added to a file and raised to
 * listeners. The public methods gather their values in a Fields and pass it to Record, which adds
 * the event's name and the time, then calls Append and raises OnRecord. Append opens the file anew
 * for each line. A line that cannot be written is lost: the log says so once, and the caller is
 * not told.
 */
#include "platform/device/AnalyticsService.h"

#include <unistd.h>

#include <cerrno>
#include <nlohmann/json.hpp>

#include "platform/device/Files.h"
#include "platform/scene/Application.h"

using Json = nlohmann::ordered_json;

struct AnalyticsService::Fields {
    // An empty object, not the default null, since Record merges it with update, which throws for
    // anything but an object.
    Json values = Json::object();

    // Names keep the order in which they are first added, and a repeated one replaces its value.
    Fields& With(const std::string& name, Json value) {
        values[name] = std::move(value);
        return *this;
    }
};

void AnalyticsService::MainMenuLoaded() { Record("main_menu_loaded", {}); }
void AnalyticsService::GameplayStarted() { Record("gameplay_started", {}); }
void AnalyticsService::LevelStarted(int levelNumber) { Record("level_started", Fields().With("level", levelNumber)); }
void AnalyticsService::LevelCompleted() { Record("level_completed", {}); }
void AnalyticsService::TutorialStepStarted(int step) { Record("tutorial_step_started", Fields().With("step", step)); }
void AnalyticsService::TutorialStepFailed() { Record("tutorial_step_failed", {}); }
void AnalyticsService::TutorialStepCompleted() { Record("tutorial_step_completed", {}); }
void AnalyticsService::Checkpoint(std::string_view name) { Record("checkpoint", Fields().With("name", name)); }

void AnalyticsService::LevelFailed(std::string_view reason, std::optional<float> completionPercentage) {
    Fields fields;
    fields.With("reason", reason);
    if (completionPercentage) fields.With("completion_percentage", *completionPercentage);
    Record("level_failed", fields);
}

void AnalyticsService::Resource(const ResourceFlow& flow) {
    Record("resource_flow", Fields()
                                .With("flow", flow.type == ResourceFlowType::Sink ? "sink" : "source")
                                .With("currency", flow.currency)
                                .With("amount", flow.amount)
                                .With("final_amount", flow.finalAmount)
                                .With("item_type", flow.itemType)
                                .With("item_id", flow.itemId)
                                .With("reason", flow.reason));
}

void AnalyticsService::ItemUpgraded(std::string_view upgradeType, std::string_view itemId, int itemLevel,
                                    std::string_view reason) {
    Record("item_upgraded",
           Fields().With("type", upgradeType).With("item_id", itemId).With("level", itemLevel).With("reason", reason));
}

void AnalyticsService::Design(std::string_view name, const DesignDimensions& dimensions) {
    Fields fields;
    fields.With("name", name);
    // Keys keep the number of their slot: with only the first and third set, the record holds key1
    // and key3.
    for (size_t i = 0; i < dimensions.keys.size(); ++i)
        if (dimensions.keys[i]) fields.With(fmt::format("key{}", i + 1), *dimensions.keys[i]);
    if (dimensions.score) fields.With("score", *dimensions.score);
    Record("design", fields);
}

void AnalyticsService::Record(std::string_view event, const Fields& fields) {
    Json record{{"event", event}};
    record.update(fields.values);
    // Set last, so that it replaces a field of the same name.
    record["time"] = WallClock::ToIso8601(WallClock::UtcNow());
    // Line breaks inside strings are escaped, so a record stays on one line. Bytes that are not
    // UTF-8 are replaced, where the default would throw.
    std::string line = record.dump(-1, ' ', false, Json::error_handler_t::replace);
    Append(line);
    OnRecord.Raise(line);
}

void AnalyticsService::Append(const std::string& line) {
    const std::filesystem::path& folder = Application::Current().Options().dataDir;
    if (folder.empty()) return;
    const std::filesystem::path path = folder / "analytics.jsonl";
    // Only ever a plain file: opening a pipe could wait for ever, and writing to one that nobody reads, once it is full.
    // Read too, to see how the last line ended.
    PlayerFile file = OpenPlayerFile(path, true);
    if (file.found == Found::SetAside) file = OpenPlayerFile(path, true);
    // Made afresh where the old one was, so that a link to that place leads to the new one.
    if (const std::filesystem::path written = file.file; file.descriptor >= 0 && file.size >= MaxFileBytes && Rotate(written))
        file = OpenPlayerFile(written, true);
    // A failed rotation does not end here: the old descriptor is still open and takes the line.
    if (file.descriptor < 0) return WarnOfLoss(path);

    std::string text = line + '\n';
    // A line that a kill cut short is ended, so that it costs only itself.
    char last = '\n';
    // An empty file or a failed read leaves `last` as a line break, so nothing is put before the
    // line.
    if (file.size > 0 && pread(file.descriptor, &last, 1, off_t(file.size) - 1) == 1 && last != '\n')
        text.insert(text.begin(), '\n');
    bool written = true;
    // One write may take only a part: if 50 of 120 bytes went out, the next call starts at 50. An
    // interrupted call is repeated; another error, or a count of zero, ends the loop.
    for (size_t done = 0; written && done < text.size();) {
        ssize_t count = write(file.descriptor, text.data() + done, text.size() - done);
        if (count > 0) done += size_t(count);
        written = count > 0 || (count < 0 && errno == EINTR);
    }
    if (!written) WarnOfLoss(path);
}

bool AnalyticsService::Rotate(const std::filesystem::path& file) {
    // Beside the file that is written, so that a link to it goes on leading to the new lines.
    const std::filesystem::path rotated = file.parent_path() / "analytics.1.jsonl";
    try {
        // A folder at this name would make the rename fail, and a pipe would be lost to it, so
        // either is moved away first.
        if (auto moved = SetAsideIfForeign(rotated)) LogMovedAside(*moved);
        std::filesystem::rename(file, rotated);
        return true;
    } catch (const std::filesystem::filesystem_error& failure) {
        // A flag of its own, so that this warning does not use up the one about lost lines.
        if (!std::exchange(rotationWarned, true))
            Log::Warning("Cannot rotate {}, which goes on growing: {}", file.string(), failure.what());
        return false;
    }
}

void AnalyticsService::WarnOfLoss(const std::filesystem::path& path) {
    if (!std::exchange(warned, true)) Log::Warning("Cannot write {}: analytics are being lost.", path.string());
}
