#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

/// Keeps a file or a folder from being replaced, renamed or removed, and a folder from having anything made in it, while
/// it lives: by the file system's immutable flag, which binds root too, or else, for a folder, by its mode.
class Unchangeable {
public:
    explicit Unchangeable(std::filesystem::path path) : path(std::move(path)) {
        if (!SetFlag(true) && std::filesystem::is_directory(this->path)) chmod(this->path.c_str(), 0555);
    }
    ~Unchangeable() { Release(); }
    Unchangeable(const Unchangeable&) = delete;

    /// False where neither way works, as for root on a file system without the flag.
    bool Holds() const {
        if (HasFlag()) return true;
        if (!std::filesystem::is_directory(path)) return false;
        const std::filesystem::path probe = path / "probe";
        int file = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (file < 0) return true;
        close(file);
        unlink(probe.c_str());
        return false;
    }

    void Release() {
        if (!SetFlag(false) && std::filesystem::is_directory(path)) chmod(path.c_str(), 0755);
    }

private:
    bool HasFlag() const {
        int flags = 0;
        return Flags(flags) && (flags & FS_IMMUTABLE_FL);
    }

    bool Flags(int& flags) const {
        int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        bool read = file >= 0 && ioctl(file, FS_IOC_GETFLAGS, &flags) == 0;
        if (file >= 0) close(file);
        return read;
    }

    bool SetFlag(bool on) {
        int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (file < 0) return false;
        int flags = 0;
        bool set = ioctl(file, FS_IOC_GETFLAGS, &flags) == 0;
        if (set) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            set = ioctl(file, FS_IOC_SETFLAGS, &flags) == 0;
        }
        close(file);
        return set;
    }

    std::filesystem::path path;
};
