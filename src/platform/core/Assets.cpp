#include "platform/core/Assets.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <set>

#include "platform/core/System.h"
#include "platform/scene/Application.h"

namespace {

struct AssetStore : System<AssetStore> {
    std::map<std::type_index, std::map<std::string, std::shared_ptr<void>, std::less<>>> byType;
    std::set<std::type_index> releasable;
};

}  // namespace

std::filesystem::path Assets::Path(std::string_view relative) { return Application::Current().Options().assetsDir / relative; }

bool Assets::StaysInside(std::string_view relative) {
    const std::filesystem::path path(relative);
    return !path.has_root_path() && std::ranges::none_of(path, [](const auto& part) { return part == ".."; });
}

std::filesystem::path Assets::BakedPath(std::string_view relative) { return Application::ProgramDir() / "baked" / relative; }

std::string Assets::ReadFile(const std::filesystem::path& path) {
    // Opened without waiting, and only then looked at: a pipe would wait for a writer, perhaps for ever, and one may be put
    // in the place of a file at any moment. What was opened is what is read.
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) throw AssetError(path.string() + ": cannot be read");
    struct stat status {};
    std::string text;
    bool read = fstat(file, &status) == 0 && S_ISREG(status.st_mode);
    char block[1 << 16];
    try {
        if (read) text.reserve(size_t(status.st_size));
        for (ssize_t got = 1; read && got != 0;) {
            got = ::read(file, block, sizeof block);
            if (got > 0) text.append(block, size_t(got));
            read = got >= 0 || errno == EINTR;
        }
    } catch (const std::bad_alloc&) {
        // A file larger than memory, as a damaged file system may leave, is as unreadable as any.
        read = false;
    } catch (const std::length_error&) {
        read = false;
    }
    close(file);
    if (!read) throw AssetError(path.string() + ": cannot be read");
    return text;
}

std::shared_ptr<void> Assets::FindUntyped(std::type_index type, std::string_view name) {
    const auto& byName = AssetStore::Get().byType[type];
    auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

void Assets::StoreUntyped(std::type_index type, std::string_view name, std::shared_ptr<void> asset) {
    AssetStore::Get().byType[type][std::string(name)] = std::move(asset);
}

void Assets::MarkReleasable(std::type_index type) { AssetStore::Get().releasable.insert(type); }

void Assets::ReleaseUnused() {
    AssetStore& store = AssetStore::Get();
    for (std::type_index type : store.releasable)
        std::erase_if(store.byType[type], [](const auto& entry) { return entry.second.use_count() == 1; });
}
