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

void WriteAndSync(const std::filesystem::path& path, std::string_view content) {
    OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    while (!content.empty()) {
        ssize_t written = write(file.descriptor, content.data(), content.size());
        if (written < 0 && errno != EINTR) ThrowErrno(path);
        if (written > 0) content.remove_prefix(size_t(written));
    }
    if (fsync(file.descriptor) != 0) ThrowErrno(path);
}

std::filesystem::path Temporary(std::filesystem::path path) { return path += ".tmp"; }

/// Gives the file a second name, or failing that a copy, without the first name ever being absent.
void KeepAs(const std::filesystem::path& path, const std::filesystem::path& backup) {
    std::filesystem::remove(Temporary(backup));
    if (link(path.c_str(), Temporary(backup).c_str()) != 0) std::filesystem::copy_file(path, Temporary(backup));
    std::filesystem::rename(Temporary(backup), backup);
}

}  // namespace

void WriteFileAtomically(const std::filesystem::path& path, std::string_view content, const std::filesystem::path& backup) {
    WriteAndSync(Temporary(path), content);
    if (!backup.empty() && std::filesystem::exists(path)) KeepAs(path, backup);
    std::filesystem::rename(Temporary(path), path);
    fsync(OpenFile(std::filesystem::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY).descriptor);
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
