#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Replaces a file so that a crash or a power cut leaves either the old one or the new one, whole. With `backup`,
/// the old one is kept under that name. Throws `std::system_error` on failure, with the old file untouched.
/// The file is written even when the backup fails; what went wrong with the backup is returned, or nothing.
/// Whatever lies in the way of the temporary files is removed, or moved aside as NAME.aside-N when it is a folder, a pipe,
/// a socket or a device.
std::string WriteFileAtomically(const std::filesystem::path& path, std::string_view content,
                                const std::filesystem::path& backup = {});

/// Whether something is there that is neither a plain file nor a link: a folder, a pipe, a socket or a device, which may be
/// someone else's, and which must not be opened as a file, as that may wait for ever.
bool IsForeign(const std::filesystem::path& path);
/// Renames it to the first free NAME.aside-N, and returns that name. Throws `std::filesystem::filesystem_error`.
std::filesystem::path MoveAside(const std::filesystem::path& path);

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
