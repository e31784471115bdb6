#include "platform/device/Files.h"

#include <SDL.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

#include "platform/core/Log.h"

namespace {

[[noreturn]] void ThrowErrno(const std::filesystem::path& path) { throw std::system_error(errno, std::generic_category(), path); }

struct OpenFile {
    int descriptor;

    OpenFile(const std::filesystem::path& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        if (descriptor < 0) ThrowErrno(path);
    }
    ~OpenFile() { close(descriptor); }
};

/// Makes room for a file of our own making: a stale one is removed, anything else is set aside, as it may be someone else's.
void ClearWayFor(const std::filesystem::path& path, std::vector<MovedAside>* movedAside) {
    if (!SetAsideIfForeign(path, movedAside)) std::filesystem::remove(path);
}

/// The file is made afresh: never opened through a link, nor over anything that was there before.
void WriteAndSync(const std::filesystem::path& path, std::string_view content, std::vector<MovedAside>* movedAside) {
    ClearWayFor(path, movedAside);
    OpenFile file(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    while (!content.empty()) {
        ssize_t written = write(file.descriptor, content.data(), content.size());
        if (written < 0 && errno != EINTR) ThrowErrno(path);
        if (written > 0) content.remove_prefix(size_t(written));
    }
    if (fsync(file.descriptor) != 0) ThrowErrno(path);
}

/// Only a plain file, which is looked at once it is open: a pipe put in its place must not keep the writer waiting.
std::string ReadWhole(const std::filesystem::path& path) {
    OpenFile file(path, O_RDONLY | O_NONBLOCK | O_NOFOLLOW);
    struct stat status {};
    if (fstat(file.descriptor, &status) != 0) ThrowErrno(path);
    if (!S_ISREG(status.st_mode)) throw std::system_error(std::make_error_code(std::errc::invalid_argument), path);
    std::string content;
    char block[1 << 16];
    for (ssize_t got; (got = read(file.descriptor, block, sizeof block)) != 0;) {
        if (got < 0 && errno != EINTR) ThrowErrno(path);
        if (got > 0) content.append(block, size_t(got));
    }
    return content;
}

std::filesystem::path Temporary(std::filesystem::path path) { return path += ".tmp"; }

/// Gives the file a second name, or failing that a copy, without the first name ever being absent.
void KeepAs(const std::filesystem::path& path, const std::filesystem::path& backup, std::vector<MovedAside>* movedAside) {
    ClearWayFor(Temporary(backup), movedAside);
    if (link(path.c_str(), Temporary(backup).c_str()) != 0) WriteAndSync(Temporary(backup), ReadWhole(path), movedAside);
    SetAsideIfForeign(backup, movedAside);
    std::filesystem::rename(Temporary(backup), backup);
}

}  // namespace

std::string WriteFileAtomically(const std::filesystem::path& path, std::string_view content, const std::filesystem::path& backup,
                                std::vector<MovedAside>* movedAside) {
    WriteAndSync(Temporary(path), content, movedAside);
    SetAsideIfForeign(path, movedAside);
    std::string backupFailure;
    std::error_code error;
    if (!backup.empty() && std::filesystem::is_regular_file(std::filesystem::symlink_status(path, error))) {
        try {
            KeepAs(path, backup, movedAside);
        } catch (const std::exception& failure) {
            backupFailure = failure.what();
        }
    }
    std::filesystem::rename(Temporary(path), path);
    fsync(OpenFile(std::filesystem::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY).descriptor);
    return backupFailure;
}

bool IsForeign(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
    return std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
}

std::filesystem::path MoveAside(const std::filesystem::path& path, std::string_view kind) {
    // The entries themselves are looked at, so that a link at a name, even to nothing, keeps it.
    std::error_code error;
    std::filesystem::path aside;
    for (int n = 1; aside.empty() || std::filesystem::exists(std::filesystem::symlink_status(aside, error)); ++n)
        aside = fmt::format("{}.{}-{}", path.string(), kind, n);
    std::filesystem::rename(path, aside);
    return aside;
}

bool SetAsideIfForeign(const std::filesystem::path& path, std::vector<MovedAside>* movedAside) {
    if (!IsForeign(path)) return false;
    MovedAside moved{path, MoveAside(path)};
    if (movedAside)
        movedAside->push_back(std::move(moved));
    else
        LogMovedAside(moved);
    return true;
}

void LogMovedAside(const MovedAside& moved) {
    Log::Warning("{} is no file; it is kept as {}", moved.from.string(), moved.to.string());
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
