#include "platform/device/Files.h"

#include <SDL.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>
#include <utility>

#include "platform/core/Log.h"

namespace {

namespace fs = std::filesystem;

/// How often a file that another puts in place as it is being opened or read is tried again.
constexpr int MaxAttempts = 100;

[[noreturn]] void ThrowErrno(const fs::path& path) { throw std::system_error(errno, std::generic_category(), path); }

struct OpenFile {
    int descriptor;

    OpenFile(const fs::path& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        if (descriptor < 0) ThrowErrno(path);
    }
    ~OpenFile() { close(descriptor); }
};

bool SameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

/// Whether the name, followed through links, still leads to that file.
bool LeadsTo(const fs::path& path, const struct stat& file) {
    struct stat now {};
    return stat(path.c_str(), &now) == 0 && SameFile(now, file);
}

/// The plain file that is written for the name: its own, or the one that its link leads to.
fs::path WrittenFile(const fs::path& path) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(path, error)) || !fs::is_regular_file(fs::status(path, error))) return path;
    fs::path target = fs::canonical(path, error);
    return error ? path : target;
}

/// At most `limit` bytes, or nothing when there are more or they cannot be read.
std::optional<std::string> ReadAtMost(int descriptor, uintmax_t size, size_t limit) {
    std::string content;
    content.reserve(size_t(std::min<uintmax_t>(size, limit)));
    char block[1 << 16];
    for (ssize_t got; (got = read(descriptor, block, sizeof block)) != 0;) {
        if (got < 0 && errno != EINTR) return std::nullopt;
        if (got > 0 && content.size() + size_t(got) > limit) return std::nullopt;
        if (got > 0) content.append(block, size_t(got));
    }
    return content;
}

/// Makes room for a file of our own making: a stale one is removed, anything else is set aside, as it may be someone else's.
/// A temporary file is never the player's, so a link there is set aside whatever it leads to.
std::optional<MovedAside> ClearWayFor(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (fs::exists(status) && !fs::is_regular_file(status)) return MovedAside{path, MoveAside(path)};
    fs::remove(path);
    return std::nullopt;
}

/// The file is made afresh: never opened through a link, nor over anything that was there before.
void WriteAndSync(const fs::path& path, std::string_view content) {
    OpenFile file(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    while (!content.empty()) {
        ssize_t written = write(file.descriptor, content.data(), content.size());
        if (written < 0 && errno != EINTR) ThrowErrno(path);
        if (written > 0) content.remove_prefix(size_t(written));
    }
    if (fsync(file.descriptor) != 0) ThrowErrno(path);
}

fs::path Temporary(fs::path path) { return path += ".tmp"; }

/// Gives the file a second name, or failing that a copy, without the first name ever being absent. The way is clear.
void KeepAs(const fs::path& file, const fs::path& backup) {
    if (link(file.c_str(), Temporary(backup).c_str()) != 0) {
        OpenFile old(file, O_RDONLY | O_NONBLOCK | O_NOFOLLOW);
        struct stat status {};
        if (fstat(old.descriptor, &status) != 0) ThrowErrno(file);
        const std::optional<std::string> content = ReadAtMost(old.descriptor, uintmax_t(status.st_size), MaxPlayerFileBytes);
        if (!S_ISREG(status.st_mode) || !content)
            throw std::system_error(std::make_error_code(std::errc::invalid_argument), file);
        WriteAndSync(Temporary(backup), *content);
    }
    fs::rename(Temporary(backup), backup);
}

PlayerFile Stuck(std::string failure) {
    PlayerFile stuck;
    stuck.found = Found::Stuck;
    stuck.failure = std::move(failure);
    return stuck;
}

/// What is foreign at the name, kept as NAME.aside-N.
PlayerFile SetAside(const fs::path& path) {
    try {
        LogMovedAside({path, MoveAside(path)});
    } catch (const fs::filesystem_error& failure) {
        return Stuck(failure.code().message());
    }
    PlayerFile moved;
    moved.found = Found::SetAside;
    return moved;
}

PlayerFile Opened(const fs::path& path, int descriptor, const struct stat& status) {
    PlayerFile opened;
    opened.found = Found::PlainFile;
    opened.descriptor = descriptor;
    opened.file = WrittenFile(path);
    opened.size = uintmax_t(status.st_size);
    return opened;
}

}  // namespace

Replaced WriteFileAtomically(const fs::path& path, std::string_view content, const fs::path& backup) {
    Replaced done;
    const auto keep = [&done](std::optional<MovedAside> moved) {
        if (moved) done.setAside.push_back(std::move(*moved));
    };
    try {
        const fs::path file = WrittenFile(path);
        keep(ClearWayFor(Temporary(file)));
        WriteAndSync(Temporary(file), content);
        keep(SetAsideIfForeign(path));
        std::error_code error;
        const fs::path kept = WrittenFile(backup);
        if (!backup.empty() && fs::is_regular_file(fs::symlink_status(file, error)) && !fs::equivalent(file, kept, error)) {
            try {
                keep(ClearWayFor(Temporary(kept)));
                keep(SetAsideIfForeign(backup));
                KeepAs(file, kept);
            } catch (const std::exception& failure) {
                done.backupFailure = failure.what();
            }
        }
        fs::rename(Temporary(file), file);
        fsync(OpenFile(fs::absolute(file).parent_path(), O_RDONLY | O_DIRECTORY).descriptor);
    } catch (const std::system_error& failure) {
        throw WriteFailure(failure, std::move(done.setAside));
    }
    return done;
}

bool IsForeign(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error)) && !fs::is_regular_file(fs::status(path, error));
}

fs::path MoveAside(const fs::path& path, std::string_view kind) {
    // The entries themselves are looked at, so that a link at a name, even to nothing, keeps it.
    std::error_code error;
    fs::path aside;
    for (int n = 1; aside.empty() || fs::exists(fs::symlink_status(aside, error)); ++n)
        aside = fmt::format("{}.{}-{}", path.string(), kind, n);
    fs::rename(path, aside);
    return aside;
}

std::optional<MovedAside> SetAsideIfForeign(const fs::path& path) {
    if (!IsForeign(path)) return std::nullopt;
    return MovedAside{path, MoveAside(path)};
}

void LogMovedAside(const MovedAside& moved) {
    Log::Warning("{} is no file; it is kept as {}", moved.from.string(), moved.to.string());
}

PlayerFile& PlayerFile::operator=(PlayerFile&& other) noexcept {
    if (this == &other) return *this;
    if (descriptor >= 0) close(descriptor);
    found = other.found;
    descriptor = std::exchange(other.descriptor, -1);
    file = std::move(other.file);
    size = other.size;
    failure = std::move(other.failure);
    return *this;
}

PlayerFile::~PlayerFile() {
    if (descriptor >= 0) close(descriptor);
}

PlayerFile OpenPlayerFile(const fs::path& path, bool append) {
    const int flags = (append ? O_RDWR | O_APPEND : O_RDONLY) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
        // Holds what the name leads to now without opening it, so that no pipe is waited for nor any device woken; only
        // a plain file is opened, and only when the opening finds that same file.
        struct stat seen {};
        const int probe = open(path.c_str(), O_PATH | O_CLOEXEC);
        const bool held = probe >= 0 && fstat(probe, &seen) == 0;
        if (probe >= 0) close(probe);
        if (!held) {
            struct stat entry {};
            if (lstat(path.c_str(), &entry) == 0) {
                // A link to nothing, or to itself.
                if (S_ISLNK(entry.st_mode)) return SetAside(path);
                continue;
            }
            if (errno != ENOENT) return Stuck(std::generic_category().message(errno));
            if (!append) return {};
            // Made afresh, never through a link that came meanwhile.
            const int made = open(path.c_str(), flags | O_CREAT | O_EXCL | O_NOFOLLOW, 0644);
            if (made >= 0 && fstat(made, &seen) == 0) return Opened(path, made, seen);
            if (made >= 0) close(made);
            if (errno == EEXIST) continue;
            return Stuck(std::generic_category().message(errno));
        }
        if (!S_ISREG(seen.st_mode)) {
            if (LeadsTo(path, seen)) return SetAside(path);
            continue;
        }
        struct stat status {};
        const int descriptor = open(path.c_str(), flags);
        if (descriptor < 0) {
            // A plain file that this user may not open: there, but not to be read.
            if (errno != EACCES && errno != EPERM) continue;
            PlayerFile refused = Opened(path, -1, seen);
            refused.failure = std::generic_category().message(errno);
            return refused;
        }
        if (fstat(descriptor, &status) == 0 && SameFile(status, seen)) return Opened(path, descriptor, status);
        close(descriptor);
    }
    return Stuck("it is replaced each time it is opened");
}

FileReading ReadPlayerFile(const fs::path& path, const std::function<bool(std::string_view)>& take) {
    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
        PlayerFile opened = OpenPlayerFile(path);
        if (opened.found != Found::PlainFile) return {opened.found, opened.failure};
        bool sound = false;
        if (opened.descriptor >= 0 && opened.size <= MaxPlayerFileBytes) {
            try {
                const std::optional<std::string> content = ReadAtMost(opened.descriptor, opened.size, MaxPlayerFileBytes);
                sound = content && take(*content);
            } catch (const std::bad_alloc&) {
            } catch (const std::length_error&) {
            }
        }
        if (sound) return {Found::PlainFile, {}};

        // Kept for a look at what went wrong, but only while it stands at the name: a file that has been put there
        // meanwhile is not the one that was read, and is read in its turn.
        struct stat status {};
        if (opened.descriptor >= 0 && (fstat(opened.descriptor, &status) != 0 || !LeadsTo(path, status))) continue;
        try {
            const fs::path aside = MoveAside(path, "damaged");
            Log::Error("{} cannot be read; it is kept as {}", path.string(), aside.string());
            return {Found::SetAside, {}};
        } catch (const fs::filesystem_error& failure) {
            return {Found::Stuck, failure.code().message()};
        }
    }
    return {Found::Stuck, "it is replaced each time it is read"};
}

std::filesystem::path UserDataDir(const char* programName) {
    char* found = SDL_GetPrefPath("", programName);
    if (!found) throw std::runtime_error(std::string("Cannot find the user's data folder: ") + SDL_GetError());
    std::filesystem::path path = found;
    SDL_free(found);
    return path;
}

FolderLock::FolderLock(const std::filesystem::path& folder)
    : descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (descriptor < 0) ThrowErrno(folder);
    // Any other failure means a file system without locks, which should not keep anyone from playing.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        throw std::runtime_error("Another copy of the game is using " + folder.string() +
                                 "; two would overwrite each other's progress");
    }
}

FolderLock::~FolderLock() { close(descriptor); }

TempDir::TempDir() {
    std::string pattern = std::filesystem::temp_directory_path() / "grabbler-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
    path = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
