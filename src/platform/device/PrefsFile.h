#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/device/Files.h"
#include "platform/device/Prefs.h"

/// prefs.json and its last good copy. Writing happens on a thread of its own, the engine's only one.
class PrefsFile {
public:
    /// Makes the folder if need be and takes it for this process. Throws when that fails.
    explicit PrefsFile(const std::filesystem::path& folder);
    /// Waits for the pending write.
    ~PrefsFile();

    /// A file that cannot be read is set aside, and the last good copy taken in its place.
    Prefs::Values Load();
    /// Returns at once. A write that fails is tried again until it works or newer values come.
    void Write(Prefs::Values values);
    /// Waits until the values last given have been written, or have failed once more.
    void Flush();
    /// Puts the writer's failures in the log, which only the main thread may use.
    void LogFailures();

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

    std::mutex mutex;
    std::condition_variable changed;
    std::optional<Prefs::Values> pending;
    uint64_t requests = 0;
    uint64_t attempts = 0;
    bool stopping = false;
    std::vector<std::string> failures;
    std::thread writer;
};
