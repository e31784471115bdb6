/*
 * Runs the samples from the command line. Without a name it lists them; with one it opens a
 * window, or, if --shot is given, steps the scene without a window and saves a picture. The
 * options land in a Request, which Run carries out, and errors thrown on the way end up in main as
 * a message and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "platform/render/Window.h"
#include "platform/scene/Application.h"
#include "samples/Sample.h"

namespace {

struct Request {
    std::string name;
    std::string shot;
    std::pair<int, int> size{540, 960};
    double seconds = 1;
};

void ListSamples() {
    for (const auto& [name, sample] : Sample::All()) fmt::print("{:<16}{}\n", name, sample->description);
}

void Run(const Request& request) {
    // Pictures use a fixed time step, so the moment shown does not depend on the machine's speed.
    // For --at 1 the loop below makes 31 steps: one that loads and 30 that advance the scene by a
    // second. For --at 0 only the loading step runs.
    constexpr double FrameSeconds = 1.0 / 30;
    auto [width, height] = request.size;
    Application application({.screenWidth = width, .screenHeight = height});
    // Throws for an unknown name, which main reports.
    Sample::Load(request.name);
    if (request.shot.empty()) return RunInWindow(application, {.title = request.name, .width = width, .height = height});

    // The first frame only loads the scene.
    for (int frame = 0; frame <= RoundToInt(request.seconds / FrameSeconds); ++frame) application.Step(FrameSeconds);
    picture::Save(request.shot);
    fmt::print("{} draw calls, {} triangles\n", picture::LastStats().drawCalls, picture::LastStats().triangles);
}

}  // namespace

int main(int argc, char** argv) {
    Request request;
    CLI::App options("Shows a sample of the engine. Without a name, lists them.");
    options.add_option("name", request.name, "The sample to show");
    options.add_option("--shot", request.shot, "Save a PNG instead of opening a window")->type_name("FILE");
    options.add_option("--at", request.seconds, "The second at which the picture is taken")->check(CLI::NonNegativeNumber);
    // Takes the form 540x960; the range applies to both numbers.
    options.add_option("--size", request.size, "In pixels")->delimiter('x')->type_name("WxH")->check(CLI::Range(16, 8192));
    // Returns from main by itself after --help or a bad option, so nothing below runs then.
    CLI11_PARSE(options, argc, argv);

    try {
        request.name.empty() ? ListSamples() : Run(request);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
