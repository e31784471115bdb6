/*
 * Loads the player's values from a JSON file, or from its backup, and saves them on a thread of
 * its own. The `Write` calls only queue values or changes and count up `requests`; `WriteLoop`
 * merges them into `stored`, writes that out with the mutex released, and sets `attempts` to the
 * request it has served. `Flush` waits for that number. Failures are collected by the writer and
 * logged by the thread that calls `LogFailures`. `Load` belongs before the first changes, as these
 * are merged into what it left in `stored`.
 */
#include "platform/device/PrefsFile.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace fs = std::filesystem;

namespace {

/// With `float` as its real type, a stored 0.1 is written "0.1".
using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, int64_t, uint64_t, float>;

constexpr auto RetryPause = std::chrono::milliseconds(500);

// Returns the folder so that it can be made within the initializer of `lock`, which is given the
// path.
const fs::path& Made(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw std::system_error(error, "Cannot make the data folder " + folder.string());
    return folder;
}

// The notation decides the type: 2 becomes an int and 2.0 a float. A whole number beyond int, such
// as 3000000000, or a real one beyond float, such as 1e39, gives nothing.
std::optional<Prefs::Value> ToValue(nlohmann::json& entry) {
    if (entry.is_string()) return std::move(entry.get_ref<std::string&>());
    if (!entry.is_number()) return std::nullopt;
    double number = entry.get<double>();
    if (entry.is_number_float()) {
        if (std::isfinite(float(number))) return float(number);
    } else if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
        return int(number);
    }
    return std::nullopt;
}

}  // namespace

PrefsFile::PrefsFile(const fs::path& folder)
    : lock(Made(folder)), path(folder / "prefs.json"), backupPath(folder / "prefs.json.bak"), writer([this] { WriteLoop(); }) {}

PrefsFile::~PrefsFile() {
    // The writer returns as soon as it sees `stopping`, without a look at what is pending, so the
    // last changes need their attempt before that.
    Flush();
    {
        std::lock_guard guard(mutex);
        stopping = true;
    }
    changed.notify_all();
    writer.join();
}

std::optional<Prefs::Values> PrefsFile::Parse(std::string_view text) {
    auto document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) return std::nullopt;
    // Keys and texts are moved rather than copied, which counts with a large store. Both maps keep the keys in the same
    // order, so each entry goes in at the end.
    Prefs::Values values;
    auto& entries = document.get_ref<nlohmann::json::object_t&>();
    while (!entries.empty()) {
        // Taking the node out makes its key movable, which it is not while it sits in the map.
        auto entry = entries.extract(entries.begin());
        if (auto value = ToValue(entry.mapped()))
            values.emplace_hint(values.end(), std::move(entry.key()), std::move(*value));
        else
            Log::Error("The stored value of {} is no int, float or text, and is ignored", entry.key());
    }
    return values;
}

std::string PrefsFile::Serialize(const Prefs::Values& values) {
    Json document = Json::object();
    for (const auto& entry : values) std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
    return document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

Prefs::Values PrefsFile::Load() {
    if (auto values = LoadOrSetAside(path)) {
        // The writer needs a copy of its own; the caller takes the original.
        std::lock_guard guard(mutex);
        stored = *values;
        return std::move(*values);
    }
    // Reached when the main file gave no values. Those of the backup are queued as a full write,
    // which brings the main file back and fills the writer's `stored`.
    auto values = LoadOrSetAside(backupPath);
    if (!values) return {};
    Log::Error("Loaded the last good copy of the player's progress, {}", backupPath.string());
    Write(*values);
    return std::move(*values);
}

std::optional<Prefs::Values> PrefsFile::LoadOrSetAside(const fs::path& file) {
    std::optional<Prefs::Values> values;
    const FileReading reading =
        ReadPlayerFile(file, [&values](std::string_view text) { return (values = Parse(text)).has_value(); });
    if (reading.found == Found::PlainFile) return values;
    if (reading.found == Found::Stuck) {
        // From now on both `Write` calls do nothing, so the file that could be neither read nor
        // moved is not overwritten.
        blocked = true;
        Log::Error("{} cannot be read, nor set aside ({}); progress will not be saved", file.string(), reading.failure);
    }
    return std::nullopt;
}

void PrefsFile::Write(Prefs::Values values) {
    if (blocked) return;
    std::lock_guard guard(mutex);
    pendingValues = std::move(values);
    // Changes queued earlier are part of the past that the new set replaces. Those queued later
    // are applied on top of it.
    pendingChanges.clear();
    ++requests;
    changed.notify_all();
}

void PrefsFile::Write(PrefsChanges changes) {
    if (blocked) return;
    std::lock_guard guard(mutex);
    // The later change to a key wins: a value queued as 5 and then deleted goes out as a deletion.
    if (pendingChanges.empty())
        pendingChanges = std::move(changes);
    else
        for (auto& change : changes) pendingChanges.insert_or_assign(change.first, std::move(change.second));
    ++requests;
    changed.notify_all();
}

bool PrefsFile::Failing() {
    std::lock_guard guard(mutex);
    return failing || blocked;
}

void PrefsFile::Flush() {
    {
        std::unique_lock guard(mutex);
        // If the writer is busy with request 7, this one becomes 8; the end of the running write
        // sets `attempts` to 7, and only the next round releases the wait. A failed attempt
        // releases it too, so this never hangs on a full disk.
        uint64_t request = ++requests;
        changed.notify_all();
        changed.wait(guard, [&] { return attempts >= request; });
    }
    LogFailures();
}

void PrefsFile::LogFailures() {
    std::vector<std::string> taken;
    {
        std::lock_guard guard(mutex);
        // The messages are swapped out under the mutex and logged without it, so that slow logging
        // does not hold up the writer.
        taken.swap(failures);
    }
    for (const std::string& failure : taken) Log::Error("Cannot save the player's progress: {}", failure);
    taken.clear();
    {
        std::lock_guard guard(mutex);
        taken.swap(backupFailures);
    }
    for (const std::string& failure : taken) Log::Warning("Cannot keep a copy of the player's last progress: {}", failure);
    std::vector<MovedAside> moved;
    {
        std::lock_guard guard(mutex);
        moved.swap(setAside);
    }
    for (const MovedAside& entry : moved) LogMovedAside(entry);
}

void PrefsFile::WriteLoop() {
    std::string lastFailure;
    std::string lastBackupFailure;
    std::unique_lock guard(mutex);
    while (true) {
        auto wanted = [this] { return stopping || attempts < requests; };
        // After a failed write the thread also wakes by itself, to try again without a new
        // request.
        if (unwritten)
            changed.wait_for(guard, RetryPause, wanted);
        else
            changed.wait(guard, wanted);
        if (stopping) return;

        // Taken before the mutex is released: a request that arrives during the write stays above
        // `attempts` and causes another round.
        uint64_t request = requests;
        std::optional<Prefs::Values> values = std::exchange(pendingValues, std::nullopt);
        PrefsChanges changes = std::exchange(pendingChanges, {});
        // A `Flush` with nothing pending writes nothing, but its request still has to be marked as
        // served.
        const bool due = unwritten || values || !changes.empty();
        guard.unlock();
        // The full set goes first and the changes on top. As `stored` keeps them, a retry after a
        // failure writes them all again.
        if (values) stored = std::move(*values);
        for (auto& [key, value] : changes) {
            if (value)
                stored.insert_or_assign(key, std::move(*value));
            else
                stored.erase(key);
        }
        std::string failure;
        std::string backupFailure;
        std::vector<MovedAside> movedAside;
        try {
            if (due) {
                Replaced replaced = WriteFileAtomically(path, Serialize(stored), backupPath);
                backupFailure = std::move(replaced.backupFailure);
                movedAside = std::move(replaced.setAside);
            }
        } catch (const WriteFailure& error) {
            failure = error.what();
            movedAside = error.setAside;
        } catch (const std::exception& error) {
            // An exception that left the thread would end the program, so other errors are also
            // turned into a message.
            failure = error.what();
        }
        guard.lock();

        if (due) unwritten = failing = !failure.empty();
        // A full disk is reported once, not twice a second.
        if (!failure.empty() && failure != lastFailure) failures.push_back(failure);
        if (!backupFailure.empty() && backupFailure != lastBackupFailure) backupFailures.push_back(backupFailure);
        setAside.insert(setAside.end(), movedAside.begin(), movedAside.end());
        // A round that wrote nothing must not clear these, or a lasting backup failure would be
        // reported again after each idle `Flush`.
        if (due) {
            lastFailure = failure;
            lastBackupFailure = backupFailure;
        }
        // Set only after the failures are recorded, so that a `Flush` that wakes up finds them to
        // log.
        attempts = request;
        changed.notify_all();
    }
}
