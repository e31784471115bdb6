/*
 * Starts the game in a window. Main parses the options and turns exceptions into a message and
 * exit code 1, while Play completes the options, creates the application, sets up language,
 * scenes, sound and haptics, and only then starts the game and enters the window loop.
 */
#include <fmt/core.h>

#include <random>

#include "app/CommonOptions.h"
#include "content/scenes/Scenes.h"
#include "platform/audio/Audio.h"
#include "platform/core/Culture.h"
#include "platform/device/Files.h"
#include "platform/device/Haptics.h"
#include "platform/render/Window.h"

namespace {

void Play(const CommonOptions& common) {
    ApplicationOptions options = common.ForApplication();
    // Used only when --data-dir is not given.
    if (options.dataDir.empty()) options.dataDir = UserDataDir("Grabbler");
    // A fresh seed for each start, so that runs differ. It must be set before the application is
    // built from the options.
    options.seed = std::random_device()();

    Application application(options);
    Culture::SetCurrent(Culture::OfSystem());
    content::RegisterScenes();
    Audio::Get().OpenDevice();
    Haptics::Get().UseControllers();
    content::StartGame();
    // Both numbers are 0 when --size was not given.
    RunInWindow(application, {.title = "Grabbler", .width = common.size.first, .height = common.size.second});
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App parser("Grabbler: merge an alien's limbs, then steer it down the road. The mouse is the finger.");
    CommonOptions common;
    common.AddTo(parser);
    CLI11_PARSE(parser, argc, argv);

    try {
        Play(common);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "grabbler: {}\n", error.what());
        return 1;
    }
}
