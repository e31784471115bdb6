#pragma once

#include <filesystem>
#include <memory>

#include "platform/core/System.h"
#include "platform/device/PrefsFile.h"

/// The values behind `Prefs`, and the decision when to write them: only ever between frames.
class PrefsStore : public System<PrefsStore> {
public:
    PrefsStore();
    ~PrefsStore() override;

    /// With an empty path the store lives in memory alone.
    void Open(const std::filesystem::path& folder);
    void Run(Phase phase) override;
    void OnApplicationPause(bool paused) override;
    /// Hands what changed to the writer, and waits until it is written or has failed once more.
    void Flush();

    /// True from the end of a frame in which a write was seen to fail, or the file was found not to be writable at all,
    /// until a write succeeds. Failed writes go on being tried.
    bool SaveFailing() const { return saveFailing; }

    Prefs::Values values;
    /// Since the last write. Only they go to the writer, so that a large store is not copied at every write.
    PrefsChanges changes;
    /// Set when `values` was replaced whole since the last write, which `changes` then do not describe.
    bool replaced = false;
    uint64_t revision = 0;
    bool saveRequested = false;

private:
    void WriteChanges();

    std::unique_ptr<PrefsFile> file;
    bool saveFailing = false;
    uint64_t writtenRevision = 0;
    double nextWriteTime = 0;
};
