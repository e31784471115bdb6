#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// An entry that was moved out of the way of a file, and the name that it has now.
struct MovedAside {
    std::filesystem::path from;
    std::filesystem::path to;
};

/// Replaces a file so that a crash or a power cut leaves either the old one or the new one, whole. With `backup`,
/// the old one is kept under that name. Throws `std::system_error` on failure, with the old file untouched.
/// The file is written even when the backup fails; what went wrong with the backup is returned, or nothing.
/// A stale temporary file is removed. Whatever else stands at the file's name, the backup's or a temporary one is set
/// aside (`SetAsideIfForeign`) and told of in `movedAside`, as it happens; without it, in the log.
std::string WriteFileAtomically(const std::filesystem::path& path, std::string_view content,
                                const std::filesystem::path& backup = {}, std::vector<MovedAside>* movedAside = nullptr);

/// Whether something is there that is no plain file: a folder, a pipe, a socket, a device, or a link, even one to a plain
/// file or to nothing. It may be someone else's; it must not be opened as a file, as that may wait for ever; and a file that
/// is replaced whole cannot keep it, as a link would be replaced while its target stayed behind.
bool IsForeign(const std::filesystem::path& path);
/// Renames it to the first free NAME.KIND-N, and returns that name. Throws `std::filesystem::filesystem_error`.
std::filesystem::path MoveAside(const std::filesystem::path& path, std::string_view kind = "aside");
/// Moves what is foreign there aside as NAME.aside-N, and tells of it in `movedAside`, or without it in the log.
/// Returns whether it did. Throws `std::filesystem::filesystem_error` when it cannot be moved.
bool SetAsideIfForeign(const std::filesystem::path& path, std::vector<MovedAside>* movedAside = nullptr);
/// The warning, which only the main thread may give.
void LogMovedAside(const MovedAside& moved);

/// The folder in which this user's copy of a program keeps its files.
std::filesystem::path UserDataDir(const char* programName);

/// Holds a folder for this process alone, until it ends in any way.
class FolderLock {
public:
    /// Throws `std::runtime_error` when the folder does not exist or another holds it.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;

private:
    int descriptor;
};

/// A folder that is removed with this object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};
