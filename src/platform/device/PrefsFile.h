#pragma once

#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/device/Files.h"
#include "platform/device/Prefs.h"

/// What changed in the store since the last write: the new value of each key, or nothing for a key that was deleted.
using PrefsChanges = std::map<std::string, std::optional<Prefs::Value>, std::less<>>;

/// prefs.json and its last good copy. Writing happens on a thread of its own, the engine's only one.
class PrefsFile {
public:
    /// Makes the folder if need be and takes it for this process. Throws when that fails.
    explicit PrefsFile(const std::filesystem::path& folder);
    /// Waits for the pending write.
    ~PrefsFile();

    /// A file that cannot be read is set aside, and the last good copy taken in its place.
    Prefs::Values Load();
    /// Returns at once. A write that fails is tried again until it works.
    void Write(Prefs::Values values);
    /// The same for the values last given with these changes made.
    void Write(PrefsChanges changes);
    /// Waits until the values last given have been written, or have failed once more.
    void Flush();
    /// Puts the writer's failures, and what it set aside, in the log, which only the main thread may use.
    void LogFailures();
    /// Whether the last write failed, or the file must not be written at all.
    bool Failing();

    /// Empty unless the text is one JSON object. An entry that is no int, float or text is dropped, with an error.
    static std::optional<Prefs::Values> Parse(std::string_view text);
    static std::string Serialize(const Prefs::Values& values);

private:
    std::optional<Prefs::Values> LoadOrSetAside(const std::filesystem::path& file);
    void WriteLoop();

    FolderLock lock;
    std::filesystem::path path;
    std::filesystem::path backupPath;
    /// Set when an unreadable file could not be moved out of the way, and so must not be replaced.
    bool blocked = false;

    /// The values as the writer has them, which only it touches once it has begun.
    Prefs::Values stored;

    std::mutex mutex;
    std::condition_variable changed;
    std::optional<Prefs::Values> pendingValues;
    PrefsChanges pendingChanges;
    /// Set while `stored` holds what a failed write could not put on the disk.
    bool unwritten = false;
    bool failing = false;
    uint64_t requests = 0;
    uint64_t attempts = 0;
    bool stopping = false;
    std::vector<std::string> failures;
    std::vector<std::string> backupFailures;
    /// What the writer moved out of the way of its files.
    std::vector<MovedAside> setAside;
    std::thread writer;
};
