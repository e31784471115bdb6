#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/System.h"
#include "platform/core/Time.h"

struct ApplicationOptions {
    /// Where the player's files live. When empty, nothing is read from or written to disk.
    std::filesystem::path dataDir = {};
    /// When empty, "assets" beside the program.
    std::filesystem::path assetsDir = {};
    int screenWidth = 540;
    int screenHeight = 960;
    uint64_t seed = 1;
    /// When given, the wall clock starts here and follows the frames.
    std::optional<DateTime> now = {};
};

/// One run of the engine: it owns every system and, through them, all state. There is one at a time.
/// It needs no window: whoever holds it calls `Step` for each frame.
class Application {
public:
    /// Throws when the data folder cannot be used or another copy of the program holds it.
    explicit Application(ApplicationOptions options = {});
    /// Quits in good order, if that has not happened yet, then destroys every object and system.
    ~Application();
    Application(const Application&) = delete;

    static Application& Current();
    static std::filesystem::path ProgramDir();

    const ApplicationOptions& Options() const { return options; }

    /// Runs one frame, which stands for `realSeconds` since the last. While paused, only the systems' `WhilePaused`.
    void Step(double realSeconds);

    /// A phone's "in the background": components and systems are told, and frames run no phase until it resumes.
    void SetPaused(bool value);
    bool IsPaused() const { return paused; }

    /// Asks the main loop to end after this frame.
    void RequestQuit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }
    /// True from the quit callbacks on, while everything is being destroyed.
    bool IsQuitting() const { return quitting; }

private:
    friend class SystemBase;

    void RunPhase(Phase phase);
    void EndSystems();

    ApplicationOptions options;
    std::vector<std::unique_ptr<SystemBase>> systems;
    bool paused = false;
    bool quitRequested = false;
    bool quitting = false;
};
