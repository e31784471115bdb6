#include "platform/core/Assets.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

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
    // Only a plain file, and that before opening it: opening a pipe waits for a writer, perhaps for ever.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored)) throw AssetError(path.string() + ": cannot be read");
    std::ifstream file(path, std::ios::binary);
    if (!file) throw AssetError(path.string() + ": cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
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
