#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/GameObject.h"

/// A set of objects that are loaded and unloaded together.
class Scene final : public Object {
public:
    const std::string& Name() const { return name; }
    /// Its place in the order of registration; -1 for the persistent scene.
    int BuildIndex() const { return buildIndex; }
    const std::vector<GameObject*>& Roots() const { return roots; }

    /// A new root object. While the scene is being built, nothing in it wakes.
    GameObject& CreateObject(std::string objectName, Vec3 position = {});

private:
    friend class GameObject;
    friend class World;

    Scene(std::string name, int buildIndex) : name(std::move(name)), buildIndex(buildIndex) {}

    std::string name;
    int buildIndex;
    bool awake = false;
    std::vector<GameObject*> roots;
};

/// The progress of a load or an unload; `co_await` waits until it is done.
class SceneOperation {
public:
    float Progress() const { return *progress; }
    bool IsDone() const { return *progress >= 1; }
    Pause operator co_await() const {
        return Until([operation = *this] { return operation.IsDone(); });
    }

private:
    friend class World;

    std::shared_ptr<float> progress = std::make_shared<float>(0.f);
};

enum class LoadMode { Single, Additive };

/// Loading and unloading. Requests are carried out in order, with one load at the end of a frame, so a scene has woken and
/// started before the next one wakes. An unknown scene is logged as an error, and its operation is done at once.
namespace Scenes {

/// Scenes are numbered from 0 in the order in which they are registered.
void Register(std::string name, std::function<void(Scene&)> build);
std::vector<std::string> RegisteredNames();

/// `Single` first unloads every scene but the persistent one.
SceneOperation Load(std::string_view name, LoadMode mode = LoadMode::Single);
SceneOperation Load(int buildIndex, LoadMode mode = LoadMode::Single);
SceneOperation Unload(std::string_view name);

/// A loaded scene, or empty.
Ref<Scene> Find(std::string_view name);
/// The loaded scenes in order of loading, the persistent one first.
std::vector<Ref<Scene>> Loaded();
/// Where new objects without a parent go: the scene that is waking, else the one last loaded singly.
Scene& Active();
/// Lives as long as the application.
Scene& Persistent();

/// Raised once a scene has woken.
Event<Scene&>& OnLoaded();

}  // namespace Scenes

/// The first `T` in the loaded scenes.
template <class T> Ref<T> FindComponent(bool includeInactive = false) {
    for (Ref<Scene> scene : Scenes::Loaded()) {
        for (GameObject* root : scene->Roots()) {
            if (!includeInactive && !root->IsActiveSelf()) continue;
            if (Ref<T> match = root->GetComponentInChildren<T>(includeInactive)) return match;
        }
    }
    return nullptr;
}

template <class T> std::vector<Ref<T>> FindComponents(bool includeInactive = false) {
    std::vector<Ref<T>> matches;
    for (Ref<Scene> scene : Scenes::Loaded()) {
        for (GameObject* root : scene->Roots()) {
            if (!includeInactive && !root->IsActiveSelf()) continue;
            for (Ref<T> match : root->GetComponentsInChildren<T>(includeInactive)) matches.push_back(match);
        }
    }
    return matches;
}
