/*
 * Gathers changes to the preferences and passes them to the file's writer at the end of a frame,
 * once WriteInterval has passed or a save was asked for. A revision that differs from the written
 * one marks work to do. Without a folder, nothing reaches the disk.
 */
#include "platform/device/PrefsStore.h"

#include <utility>

#include "platform/core/Time.h"
#include "platform/device/PrefsFile.h"

namespace {
/// Seconds between writes while values keep changing. With the longest frame on top it stays well under a second.
constexpr double WriteInterval = 0.4;
}  // namespace

PrefsStore::PrefsStore() = default;

PrefsStore::~PrefsStore() { WriteChanges(); }

void PrefsStore::Open(const std::filesystem::path& folder) {
    if (folder.empty()) return;
    file = std::make_unique<PrefsFile>(folder);
    values = file->Load();
}

void PrefsStore::Run(Phase phase) {
    if (phase != Phase::EndOfFrame) return;
    if (!file) return changes.clear();
    // The exchange comes first so that a request is used up even when the interval has passed as
    // well.
    if (std::exchange(saveRequested, false) || Time::UnscaledNow() >= nextWriteTime) WriteChanges();
    file->LogFailures();
    saveFailing = file->Failing();
}

void PrefsStore::OnApplicationPause(bool paused) {
    if (paused) Flush();
}

void PrefsStore::Flush() {
    if (!file) return;
    WriteChanges();
    file->Flush();
    saveFailing = file->Failing();
}

void PrefsStore::WriteChanges() {
    if (!file || writtenRevision == revision) return;
    if (std::exchange(replaced, false))
        file->Write(values);
    else
        file->Write(std::exchange(changes, {}));
    changes.clear();
    writtenRevision = revision;
    nextWriteTime = Time::UnscaledNow() + WriteInterval;
}
