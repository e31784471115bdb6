// The tuning files and the campaign: the first byte picks a file, the rest takes its place. The game then starts, or stops
// with an asset error that names the file.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "content/scenes/Scenes.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/device/Files.h"
#include "platform/scene/Application.h"
#include "tests/fuzz/FuzzTarget.h"

namespace fs = std::filesystem;

namespace {

/// A copy of the shipped assets, whose files the inputs overwrite.
struct Copy {
    TempDir folder;
    std::vector<fs::path> files;

    Copy() {
        const fs::path shipped = Application::ProgramDir() / "assets";
        fs::copy(shipped, folder.Path(), fs::copy_options::recursive);
        for (const auto& entry : fs::directory_iterator(folder.Path() / "tuning")) files.push_back(entry.path());
        files.push_back(folder.Path() / "levels" / "Campaign.json");
        std::ranges::sort(files);
    }
};

}  // namespace

FUZZ_TARGET(input) {
    static Copy copy = [] {
        Log::SetEchoLevel(LogLevel::Error);
        return Copy();
    }();
    if (input.empty()) return;
    const fs::path& file = copy.files[uint8_t(input[0]) % copy.files.size()];
    const std::string shipped = Assets::ReadFile(file);
    std::ofstream(file, std::ios::binary) << input.substr(1);
    try {
        Application app(ApplicationOptions{.assetsDir = copy.folder.Path()});
        content::RegisterScenes();
    } catch (const AssetError& error) {
        if (std::string_view(error.what()).find(file.filename().string()) == std::string_view::npos)
            Wrong("An asset error does not name the file");
    }
    std::ofstream(file, std::ios::binary) << shipped;
}
