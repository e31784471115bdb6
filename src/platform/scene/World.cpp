/*
 * Owns the objects and scenes and takes components through their lives: they wake, start, tick,
 * and are destroyed. A live component waits in `pendingStarts` until its `Start`, then sits in a
 * list for each tick that it does not skip. Destruction has two stages: trees are first retired
 * and expired, and their memory is released only in `FreeDestroyed`, so code that is still walking
 * them stays on valid ground. Scene changes wait in a queue that is served in the `Destruction`
 * phase, after the doomed objects.
 */
#include "platform/scene/World.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/core/Assets.h"
#include "platform/core/Time.h"
#include "platform/scene/RoutineRunner.h"

namespace {

/// Visits a tree depth first. The visit may take objects out of the tree, and those are then left alone.
template <class F> void VisitTree(GameObject& root, const F& visit) {
    visit(root);
    // Walks a copy, as the visit may change the list of children. The pointers in it hold even for
    // expired objects, whose memory is not yet released.
    for (GameObject* child : std::vector(root.Children()))
        if (child->IsUnder(root)) VisitTree(*child, visit);
}

}  // namespace

// This scene stays at the front of the list, where others look for it, and its index of -1 makes
// unload requests refuse it.
World::World() { scenes.emplace_back(new Scene("Persistent", -1))->awake = true; }

void World::Run(Phase phase) {
    switch (phase) {
        case Phase::Start: RunStarts(); break;
        case Phase::FixedUpdate: RunTick(Component::Tick::Fixed, &Component::FixedUpdate, "FixedUpdate"); break;
        case Phase::Update: RunTick(Component::Tick::Frame, &Component::Update, "Update"); break;
        case Phase::LateUpdate: RunTick(Component::Tick::Late, &Component::LateUpdate, "LateUpdate"); break;
        case Phase::Destruction:
            DestroyDoomed();
            ChangeScenes();
            FreeDestroyed();
            break;
        default: break;
    }
}

std::vector<Ref<Component>> World::AwakeComponents() const {
    // A snapshot of references: a callback may destroy components further down the list, so
    // callers test each one before use.
    std::vector<Ref<Component>> components = FindComponents<Component>();
    std::erase_if(components, [](Ref<Component> component) { return !component->awake; });
    return components;
}

void World::OnApplicationPause(bool paused) {
    for (Ref<Component> component : AwakeComponents())
        if (component) component->Guard("OnApplicationPause", [&] { component->OnApplicationPause(paused); });
}

void World::OnApplicationQuit() {
    for (Ref<Component> component : AwakeComponents())
        if (component) component->Call(&Component::OnApplicationQuit, "OnApplicationQuit");
}

// Making

GameObject& World::NewObject(std::string name, GameObject* parent, Scene& scene) {
    std::unique_ptr<GameObject> made(new GameObject);
    // The reference outlives the move below, which hands over ownership but leaves the object
    // where it is.
    GameObject& object = *made;
    objects.emplace(object.InstanceId(), std::move(made));
    object.name = std::move(name);
    object.Link(parent, scene);
    object.RefreshActive();
    return object;
}

GameObject& World::BuildAndWake(const std::string& name, const Template<>::Builder& build, const Template<>::Builder& configure,
                                GameObject* parent) {
    if (!build) throw std::invalid_argument("Cannot instantiate an empty template");
    GameObject& root = NewObject(name, parent, parent ? parent->GetScene() : ActiveScene());
    // Keeps the new tree inactive while it is built and configured. Clearing the flag and
    // refreshing again is what wakes it, so no `Awake` sees a half-wired tree.
    root.underConstruction = true;
    root.RefreshActive();
    try {
        build(root);
        if (configure) configure(root);
    } catch (...) {
        // A tree whose building failed is taken down before the caller gets the exception.
        DestroyNow(root);
        throw;
    }
    root.underConstruction = false;
    root.RefreshActive();
    return root;
}

// Ticking

void World::Enlist(Component& component) {
    // Called twice in a component's life at least: first it queues for `Start`, then `RunStarts`
    // marks it started and calls again to put it on the tick lists.
    if (!component.started) {
        pendingStarts.push_back(component);
        return;
    }
    for (size_t tick = 0; tick < tickLists.size(); ++tick) {
        // One bit per tick: with `listedTicks` 0b001 and `skippedTicks` 0b100, of the first three
        // lists only number 1 takes the component. The listed bit prevents double entries.
        if ((component.listedTicks | component.skippedTicks) & 1 << tick) continue;
        component.listedTicks |= 1 << tick;
        tickLists[tick].push_back(component);
    }
}

void World::RunStarts() {
    // A Start may wake further components, which start in the same pass.
    for (size_t i = 0; i < pendingStarts.size(); ++i) {
        Component* component = pendingStarts[i];
        // The same component can be queued more than once before it starts; `started` lets only
        // the first entry through.
        if (!component || !component->live || component->started) continue;
        // Has to precede `Enlist`, which would otherwise queue the component for a start again.
        component->started = true;
        Enlist(*component);
        component->Call(&Component::Start, "Start");
    }
    pendingStarts.clear();
}

void World::RunTick(Component::Tick tick, void (Component::*callback)(), const char* name) {
    auto& list = tickLists[size_t(tick)];
    // Components enlisted by a callback land beyond `count` and get their first call in the next
    // pass.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i];
        if (component && component->live) component->Call(callback, name);
    }
    uint8_t bit = uint8_t(1 << int(tick));
    // Entries leave the list only after the loop, so indices stay true during it. Clearing the
    // listed bit lets `Enlist` add the component again later.
    std::erase_if(list, [bit](Component* component) {
        if (component && component->live && !(component->skippedTicks & bit)) return false;
        if (component) component->listedTicks &= uint8_t(~bit);
        return true;
    });
}

// Destroying

void World::DestroyLater(GameObject& object, float delay) {
    // A time of 0 is already past, so the object goes at the next `DestroyDoomed`. With a delay of
    // 2 at time 10 it stays until the clock reaches 12.
    doomedObjects.push_back({object, delay > 0 ? Time::Now() + delay : 0});
}

void World::DestroyLater(Component& component) { doomedComponents.push_back(component); }

void World::DestroyNow(GameObject& object) { DestroyTrees({&object}); }

void World::DestroyDoomed() {
    // OnDestroy may doom more.
    for (bool again = true; again;) {
        again = false;
        // The list is swapped for an empty one, so `OnDestroy` can add to it during the loop.
        // Objects that are not due return to it without setting `again`, or the outer loop would
        // spin until their time came.
        for (Doomed doomed : std::exchange(doomedObjects, {})) {
            if (!doomed.object) continue;
            if (doomed.time > Time::Now()) {
                doomedObjects.push_back(doomed);
                continue;
            }
            DestroyNow(*doomed.object);
            again = true;
        }
        for (Ref<Component> component : std::exchange(doomedComponents, {})) {
            if (!component) continue;
            Retire(*component);
            // Its memory stays with its object.
            if (component) component->Expire();
            again = true;
        }
    }
}

void World::Retire(Component& component) {
    // A component can be doomed by itself and also lie in a doomed tree; it is still told of its
    // end only once.
    if (component.dying) return;
    component.dying = true;
    component.Refresh();
    component.StopAllRoutines();
    // A component that never woke gets no `OnDestroy` either.
    if (component.awake) component.Call(&Component::OnDestroy, "OnDestroy");
}

void World::DestroyTrees(const std::vector<GameObject*>& roots) {
    std::vector<GameObject*> doomed;
    for (GameObject* root : roots) {
        if (root->dying) continue;
        root->dying = true;
        doomed.push_back(root);
    }
    // Everything is disabled, then told of its end, while all of it can still be reached.
    auto forEachObject = [&](const auto& visit) {
        for (GameObject* root : doomed)
            if (root->IsAlive()) VisitTree(*root, visit);
    };
    for (GameObject* root : doomed) root->RefreshActive();
    forEachObject([&](GameObject& object) {
        object.dying = true;
        // The size is read anew each turn, since `OnDestroy` may add components to the object.
        for (size_t i = 0; i < object.components.size(); ++i) Retire(*object.components[i]);
    });
    forEachObject([&](GameObject& object) {
        // An object can be reached twice if both it and an ancestor were passed as roots. Without
        // this test its id would be recorded twice.
        if (!object.IsAlive()) return;
        for (const auto& component : object.components) component->Expire();
        object.Expire();
        destroyedIds.push_back(object.InstanceId());
    });
    // Unlinking waits until both walks are over. Only the roots are cut off; their descendants
    // stay attached to them.
    for (GameObject* root : doomed) {
        std::erase(root->Siblings(), root);
        root->parent = nullptr;
    }
}

void World::FreeDestroyed() {
    // Routines first: their locals may point into the components.
    RoutineRunner::Get().Sweep();
    // `extract` takes the entry out of the map before the object is destroyed, so destructors meet
    // a map that is in order.
    for (int id : std::exchange(destroyedIds, {})) objects.extract(id);
}

void World::DestroyEverything() {
    // `OnDestroy` may create new objects, so this repeats until a pass finds no roots. Scenes are
    // taken from the last loaded back to the persistent one.
    for (bool again = true; again;) {
        std::vector<GameObject*> roots;
        for (size_t i = scenes.size(); i-- > 0;) roots.insert(roots.end(), scenes[i]->roots.begin(), scenes[i]->roots.end());
        DestroyTrees(roots);
        again = !roots.empty();
    }
    FreeDestroyed();
}

// Scenes

Scene* World::FindScene(std::string_view name) const {
    // Additive loads can bring in the same scene twice; the one loaded first is found.
    auto found = std::ranges::find_if(scenes, [&](const auto& scene) { return scene->name == name; });
    return found == scenes.end() ? nullptr : found->get();
}

Scene& World::ActiveScene() const { return wakingScene ? *wakingScene : activeScene ? *activeScene : *scenes.front(); }

SceneOperation World::RequestChange(Action perform) {
    // Copies of an operation share one progress value, so the copy in the queue reports to the one
    // that the caller holds.
    SceneOperation operation;
    if (perform)
        sceneChanges.push_back({operation, std::move(perform)});
    else
        *operation.progress = 1;
    return operation;
}

SceneOperation World::RequestLoad(std::string_view name, LoadMode mode) {
    auto source = std::ranges::find(sources, name, &SceneSource::name);
    // Keeps the index and not the iterator, because scenes registered before the load is carried
    // out may move the list.
    if (source != sources.end())
        return RequestChange([this, index = int(source - sources.begin()), mode] { LoadNow(index, mode); });
    Log::Error("There is no scene {} to load", name);
    return RequestChange({});
}

SceneOperation World::RequestUnload(std::string_view name) {
    Ref<Scene> scene = FindScene(name);
    if (!scene || scene->buildIndex < 0) {
        Log::Error("There is no scene {} to unload", name);
        return RequestChange({});
    }
    // An earlier change in the queue may already have unloaded the scene, in which case nothing is
    // left to do.
    return RequestChange([this, scene] {
        if (scene) UnloadNow(*scene);
    });
}

void World::ChangeScenes() {
    if (sceneChanges.empty()) return;
    // Taken off the queue before it runs, as a change may itself request further ones.
    SceneChange change = std::move(sceneChanges.front());
    sceneChanges.pop_front();
    // The count tells the changes apart: an unload that goes from 3 scenes to 2 lets the next
    // request follow, while an additive load from 2 to 3 ends the work for this frame.
    const size_t scenesBefore = scenes.size();
    Guarded("a scene change", change.perform);
    *change.operation.progress = 1;
    // A scene that takes the place of one just unloaded follows at once, so that no frame runs without either.
    if (scenes.size() < scenesBefore) ChangeScenes();
}

void World::LoadNow(int buildIndex, LoadMode mode) {
    while (mode == LoadMode::Single && scenes.size() > 1) UnloadNow(*scenes.back());

    // A copy, since the build function may register scenes and so move the list that holds it.
    SceneSource source = sources[size_t(buildIndex)];
    Scene& scene = *scenes.emplace_back(new Scene(source.name, buildIndex));
    if (mode == LoadMode::Single) activeScene = scene;
    // Makes `ActiveScene` answer with this scene while it is built and woken, so that objects made
    // without a parent land in it, even in an additive load.
    wakingScene = scene;
    Guarded("the building of " + source.name, [&] { source.build(scene); });

    // Every object counts as active before the first one wakes, so that it can call on the others.
    scene.awake = true;
    std::vector<Ref<Component>> components;
    for (GameObject* root : scene.roots) root->UpdateActiveFlags(components);
    // An `Awake` may destroy components that are still to come in the list, hence the test of each
    // reference.
    for (Ref<Component> component : components)
        if (component) component->Refresh();
    // Reset before the event, so objects that its listeners create go to the scene last loaded
    // singly.
    wakingScene = nullptr;
    onSceneLoaded.Raise(scene);
}

// Repeats until no root is left, since `OnDestroy` may add new ones, and passes a copy because
// `DestroyTrees` erases from the scene's own list.
void World::UnloadNow(Scene& scene) {
    // What the scene still uses stays cached for its successor, which is likely to look the same.
    Assets::ReleaseUnused();
    while (!scene.roots.empty()) DestroyTrees(std::vector(scene.roots));
    // The objects are freed while their scene still exists. This also sweeps routines, so an
    // unload must not run from inside one; the queue of changes sees to that.
    FreeDestroyed();
    // Matched by address, as two loaded scenes may share a name.
    std::erase_if(scenes, [&](const auto& loaded) { return loaded.get() == &scene; });
#ifdef __GLIBC__
    // Hands the pages that the scene held back to the system, so that a long session does not keep the peak of every level.
    malloc_trim(0);
#endif
}
