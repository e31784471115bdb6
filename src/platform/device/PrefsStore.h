#pragma once

#include <filesystem>
#include <memory>

#include "platform/core/System.h"
#include "platform/device/Prefs.h"

class PrefsFile;

/// The values behind `Prefs`, and the decision when to write them: only ever between frames.
class PrefsStore : public System<PrefsStore> {
public:
    PrefsStore();
    ~PrefsStore() override;

    /// With an empty path the store lives in memory alone.
    void Open(const std::filesystem::path& folder);
    void Run(Phase phase) override;
    void OnApplicationPause(bool paused) override;

    Prefs::Values values;
    uint64_t revision = 0;
    bool saveRequested = false;

private:
    void WriteChanges();

    std::unique_ptr<PrefsFile> file;
    uint64_t writtenRevision = 0;
    double nextWriteTime = 0;
};
