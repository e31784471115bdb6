/*
 * Forwards the public scene functions to the `World`, which holds the registered sources, the
 * loaded scenes and the queue of changes. `Load` and `Unload` only file a request there and return
 * its progress.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/World.h"

GameObject& Scene::CreateObject(std::string objectName, Vec3 position) {
    return World::Get().NewObject(std::move(objectName), nullptr, *this).SetLocalPosition(position);
}

namespace Scenes {

void Register(std::string name, std::function<void(Scene&)> build) {
    World::Get().sources.push_back({std::move(name), std::move(build)});
}

std::vector<std::string> RegisteredNames() {
    std::vector<std::string> names;
    for (const auto& source : World::Get().sources) names.push_back(source.name);
    return names;
}

SceneOperation Load(std::string_view name, LoadMode mode) { return World::Get().RequestLoad(name, mode); }

SceneOperation Load(int buildIndex, LoadMode mode) {
    const auto& sources = World::Get().sources;
    // The cast turns -1 into a huge number, so one comparison rejects both ends. A bad index such
    // as 7 goes on as the name "number 7", to be reported like an unknown scene.
    return Load(size_t(buildIndex) < sources.size() ? sources[size_t(buildIndex)].name : fmt::format("number {}", buildIndex),
                mode);
}

SceneOperation Unload(std::string_view name) { return World::Get().RequestUnload(name); }

Ref<Scene> Find(std::string_view name) { return World::Get().FindScene(name); }

std::vector<Ref<Scene>> Loaded() {
    std::vector<Ref<Scene>> loaded;
    for (const auto& scene : World::Get().scenes) loaded.push_back(scene.get());
    return loaded;
}

Scene& Active() { return World::Get().ActiveScene(); }

// The constructor of `World` puts this scene first, and neither kind of change removes it.
Scene& Persistent() { return *World::Get().scenes.front(); }

Event<Scene&>& OnLoaded() { return World::Get().onSceneLoaded; }

}  // namespace Scenes
