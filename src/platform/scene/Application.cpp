/*
 * Holds one run of the engine together. A system handed to `Adopt` joins the end of one list, and
 * frames, pauses and the quit notice reach the systems by walking that list. Its order matters:
 * systems are destroyed from the back, so one made early outlives those made after it. `current`
 * is set before the first system is made and cleared after the last is gone, since `Adopt` finds
 * the list through it.
 */
#include "platform/scene/Application.h"

#include "platform/core/Random.h"
#include "platform/core/Static.h"
#include "platform/device/PrefsStore.h"
#include "platform/device/Screen.h"
#include "platform/scene/RoutineRunner.h"
#include "platform/scene/World.h"

namespace {
Application* current = nullptr;
}

void SystemBase::Adopt(std::unique_ptr<SystemBase> system) { Application::Current().systems.push_back(std::move(system)); }

Application::Application(ApplicationOptions startOptions) : options(std::move(startOptions)) {
    if (current) throw std::logic_error("There is an application already");
    if (options.assetsDir.empty()) options.assetsDir = ProgramDir() / "assets";

    current = this;
    Object::RestartInstanceIds();
    Random::Shared() = RandomGenerator(options.seed);
    Screen::SetSize(options.screenWidth, options.screenHeight);
    if (options.now) WallClock::Set(*options.now);
    try {
        // First, so that it is the last to go and stores what all others changed as they went.
        PrefsStore::Get().Open(options.dataDir);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the systems made so far and
        // `current` are cleared here; otherwise the next application would be refused.
        EndSystems();
        throw;
    }
    World::Get();
    RoutineRunner::Get();
}

Application::~Application() {
    quitting = true;
    // Goes by index, as a callback may bring in a new system and so make the vector move its
    // contents.
    for (size_t i = 0; i < systems.size(); ++i) Guarded("quitting", [&] { systems[i]->OnApplicationQuit(); });
    World::Get().DestroyEverything();
    EndSystems();
}

void Application::EndSystems() {
    // Statics may hold assets, which must go while the systems that they report to are still there.
    StaticBase::ResetAll();
    while (!systems.empty()) {
        // Taken off the list before it is destroyed, so its destructor finds only the systems that
        // remain.
        std::unique_ptr<SystemBase> last = std::move(systems.back());
        systems.pop_back();
    }
    StaticBase::ResetAll();
    current = nullptr;
}

Application& Application::Current() {
    if (!current) throw std::logic_error("There is no application");
    return *current;
}

std::filesystem::path Application::ProgramDir() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

void Application::Step(double realSeconds) {
    if (paused) {
        for (size_t i = 0; i < systems.size(); ++i) Guarded("the engine", [&] { systems[i]->WhilePaused(realSeconds); });
        return;
    }
    Time::BeginFrame(realSeconds);

    // Both ends are included, and the order is that of the enum's values. The fixed phases may run
    // several times in a frame or not at all.
    auto runPhases = [this](Phase first, Phase last) {
        for (int phase = int(first); phase <= int(last); ++phase) RunPhase(Phase(phase));
    };
    runPhases(Phase::Input, Phase::Start);
    while (Time::NextFixedStep()) runPhases(Phase::FixedUpdate, Phase::FixedRoutines);
    runPhases(Phase::Pointer, Phase::EndOfFrame);
}

void Application::RunPhase(Phase phase) {
    for (size_t i = 0; i < systems.size(); ++i) Guarded("the engine", [&] { systems[i]->Run(phase); });
}

void Application::SetPaused(bool value) {
    if (paused == value) return;
    paused = value;
    // Last first: the store then saves what the others changed.
    for (size_t i = systems.size(); i-- > 0;) Guarded("pausing", [&] { systems[i]->OnApplicationPause(paused); });
}
