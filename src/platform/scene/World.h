/*
 * Holds scenes and objects by unique pointer and keeps work lists beside them for starts, ticks,
 * destruction and scene changes. The lists of pending, ticking and doomed things refer through
 * `Ref` or an id, so being listed keeps nothing alive. The template at the end wraps a component
 * callback, so that an ordinary exception is logged and does not reach the caller.
 */
#pragma once

#include <array>
#include <deque>
#include <unordered_map>

#include "platform/core/System.h"
#include "platform/core/TypeName.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"

/// Owns the scenes and their objects, ticks the components, and carries out destruction and scene changes.
/// Private to this room: others go through `GameObject`, `Instantiate` and `Scenes`.
class World : public System<World> {
public:
    struct SceneSource {
        std::string name;
        std::function<void(Scene&)> build;
    };

    World();

    void Run(Phase phase) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void DestroyEverything();

    GameObject& NewObject(std::string name, GameObject* parent, Scene& scene);
    GameObject& BuildAndWake(const std::string& name, const Template<>::Builder& build, const Template<>::Builder& configure,
                             GameObject* parent);
    /// Takes a component that has just become live into the frame.
    void Enlist(Component& component);
    void DestroyLater(GameObject& object, float delay);
    void DestroyLater(Component& component);
    void DestroyNow(GameObject& object);

    SceneOperation RequestLoad(std::string_view name, LoadMode mode);
    SceneOperation RequestUnload(std::string_view name);
    Scene* FindScene(std::string_view name) const;
    Scene& ActiveScene() const;

    std::vector<SceneSource> sources;
    /// The persistent scene comes first.
    std::vector<std::unique_ptr<Scene>> scenes;
    Ref<Scene> activeScene;
    Event<Scene&> onSceneLoaded;

private:
    struct Doomed {
        Ref<GameObject> object;
        double time;
    };
    struct SceneChange {
        SceneOperation operation;
        Action perform;
    };

    void RunStarts();
    // The callback is a pointer to member, so calling a virtual one through it still reaches the
    // override of the component's own type.
    void RunTick(Component::Tick tick, void (Component::*callback)(), const char* name);
    void DestroyDoomed();
    void DestroyTrees(const std::vector<GameObject*>& roots);
    void Retire(Component& component);
    void FreeDestroyed();
    SceneOperation RequestChange(Action perform);
    void ChangeScenes();
    void LoadNow(int buildIndex, LoadMode mode);
    void UnloadNow(Scene& scene);
    std::vector<Ref<Component>> AwakeComponents() const;

    /// By instance id.
    std::unordered_map<int, std::unique_ptr<GameObject>> objects;
    std::vector<Ref<Component>> pendingStarts;
    std::array<std::vector<Ref<Component>>, 3> tickLists;
    std::vector<Doomed> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<int> destroyedIds;
    std::deque<SceneChange> sceneChanges;
    Ref<Scene> wakingScene;
};

// Logs a failure with the component's type, the callback's name and the owner's path, then returns
// normally, so a caller can go on to its next component. The path is read after the throw, so
// `owner` must still be usable then. Something thrown that is not a `std::exception` passes
// through.
template <class F> void Component::Guard(const char* name, F&& callback) {
    try {
        callback();
    } catch (const AssetError&) {
        // Handlers are tried in order, so this one has to stay above the general one for an asset
        // error to reach the caller.
        throw;
    } catch (const std::exception& error) {
        Log::Error("Exception in {}::{} on {}: {}", TypeName(typeid(*this)), name, owner->Path(), error.what());
    }
}
