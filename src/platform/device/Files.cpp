#include "platform/device/Files.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <system_error>

namespace {

[[noreturn]] void ThrowErrno(const std::filesystem::path& path) { throw std::system_error(errno, std::generic_category(), path); }

struct OpenFile {
    int descriptor;

    OpenFile(const std::filesystem::path& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        if (descriptor < 0) ThrowErrno(path);
    }
    ~OpenFile() { close(descriptor); }
};

/// Makes room for a file of our own making: a stale one, or a link, is removed; anything else is moved aside, as it may
/// be someone else's.
void ClearWayFor(const std::filesystem::path& path) {
    if (IsForeign(path))
        MoveAside(path);
    else
        std::filesystem::remove(path);
}

/// The file is made afresh: never opened through a link, nor over anything that was there before.
void WriteAndSync(const std::filesystem::path& path, std::string_view content) {
    ClearWayFor(path);
    OpenFile file(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    while (!content.empty()) {
        ssize_t written = write(file.descriptor, content.data(), content.size());
        if (written < 0 && errno != EINTR) ThrowErrno(path);
        if (written > 0) content.remove_prefix(size_t(written));
    }
    if (fsync(file.descriptor) != 0) ThrowErrno(path);
}

std::string ReadWhole(const std::filesystem::path& path) {
    OpenFile file(path, O_RDONLY);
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
void KeepAs(const std::filesystem::path& path, const std::filesystem::path& backup) {
    ClearWayFor(Temporary(backup));
    if (link(path.c_str(), Temporary(backup).c_str()) != 0) WriteAndSync(Temporary(backup), ReadWhole(path));
    if (IsForeign(backup)) MoveAside(backup);
    std::filesystem::rename(Temporary(backup), backup);
}

}  // namespace

std::string WriteFileAtomically(const std::filesystem::path& path, std::string_view content,
                                const std::filesystem::path& backup) {
    WriteAndSync(Temporary(path), content);
    std::string backupFailure;
    std::error_code error;
    if (!backup.empty() && std::filesystem::is_regular_file(path, error)) {
        try {
            KeepAs(path, backup);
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
    return std::filesystem::exists(status) && !std::filesystem::is_regular_file(status) && !std::filesystem::is_symlink(status);
}

std::filesystem::path MoveAside(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path aside;
    for (int n = 1; aside.empty() || std::filesystem::exists(std::filesystem::symlink_status(aside, error)); ++n)
        aside = path.string() + ".aside-" + std::to_string(n);
    std::filesystem::rename(path, aside);
    return aside;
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
