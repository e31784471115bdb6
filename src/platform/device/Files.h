#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

/// An entry that was moved out of the way of a file, and the name that it has now.
struct MovedAside {
    std::filesystem::path from;
    std::filesystem::path to;
};

/// The most that is read of a player's file: far beyond what the game writes, so that a larger one can only be damaged,
/// and small enough that reading it costs nothing to speak of.
constexpr size_t MaxPlayerFileBytes = size_t(16) << 20;

/// A file that was replaced, and what was moved out of its way meanwhile.
struct Replaced {
    std::vector<MovedAside> setAside;
    /// What went wrong with the backup, or nothing.
    std::string backupFailure;
};

/// A write that failed, with what had been moved out of its way before it did.
class WriteFailure : public std::system_error {
public:
    WriteFailure(const std::system_error& failure, std::vector<MovedAside> setAside)
        : std::system_error(failure), setAside(std::move(setAside)) {}

    std::vector<MovedAside> setAside;
};

/// Replaces a file so that a crash or a power cut leaves either the old one or the new one, whole. With `backup`,
/// the old one is kept under that name. Throws `WriteFailure` on failure, with the old file untouched.
/// The file is written even when the backup fails. A stale temporary file is removed. Whatever else stands at the file's
/// name, the backup's or a temporary one is set aside (`SetAsideIfForeign`), and returned. A link that leads to a plain
/// file is no such thing: the file that it leads to is replaced, beside it, and the link stays.
Replaced WriteFileAtomically(const std::filesystem::path& path, std::string_view content,
                             const std::filesystem::path& backup = {});

/// Whether something is there that is neither a plain file nor a link that leads to one: a folder, a pipe, a socket, a
/// device, or a link to any of these or to nothing. It may be someone else's, and it must not be opened as a file, as that
/// may wait for ever.
bool IsForeign(const std::filesystem::path& path);
/// Renames it to the first free NAME.KIND-N, and returns that name. Throws `std::filesystem::filesystem_error`.
std::filesystem::path MoveAside(const std::filesystem::path& path, std::string_view kind = "aside");
/// Moves what is foreign there aside as NAME.aside-N, and returns that. Throws `std::filesystem::filesystem_error` when it
/// cannot be moved.
std::optional<MovedAside> SetAsideIfForeign(const std::filesystem::path& path);
/// The warning, which only the main thread may give.
void LogMovedAside(const MovedAside& moved);

/// What stood at the name of a player's file.
enum class Found {
    Nothing,
    /// A plain file, or a link that leads to one.
    PlainFile,
    /// Something that is kept as NAME.aside-N or NAME.damaged-N, with a warning or an error in the log.
    SetAside,
    /// Something that cannot be read and could not be set aside either.
    Stuck,
};

/// A player's file, opened for reading or adding to. The descriptor closes with it.
class PlayerFile {
public:
    PlayerFile() = default;
    PlayerFile(PlayerFile&& other) noexcept { *this = std::move(other); }
    PlayerFile& operator=(PlayerFile&& other) noexcept;
    ~PlayerFile();

    Found found = Found::Nothing;
    /// With `PlainFile`: the file that was opened, which is the name's own or the one its link leads to, and its size then.
    int descriptor = -1;
    std::filesystem::path file;
    uintmax_t size = 0;
    /// With `Stuck`: what went wrong.
    std::string failure;
};

/// The one way in to each of a player's files. What stands at the name is looked at once it is open, without waiting and
/// without opening anything but a plain file: what is foreign is set aside, with a warning, as it stood when it was opened.
/// With `append` the file is opened for adding to, and made if it is missing.
PlayerFile OpenPlayerFile(const std::filesystem::path& path, bool append = false);

/// What became of a player's file that was read.
struct FileReading {
    Found found;
    std::string failure;
};

/// Opens the file as `OpenPlayerFile` does, and gives what it holds to `take`, which says whether it is sound. A file that
/// it refuses, that cannot be read, memory included, or that is larger than `MaxPlayerFileBytes`, is kept as
/// NAME.damaged-N with an error: only when that file still stands at the name, since another may have been put there as
/// it was read, which is read in turn. Returns `PlainFile` only for a file that `take` accepted.
FileReading ReadPlayerFile(const std::filesystem::path& path, const std::function<bool(std::string_view)>& take);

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
