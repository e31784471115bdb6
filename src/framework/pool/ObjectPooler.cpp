/*
 * Lends out objects, reusing an idle one before making another. References are kept twice, in one
 * list of all objects and in one list per component type, so SpawnObject, Follow and
 * ForgetDestroyed have to treat both alike. When an object is given back,
 * PoolableObject::Deactivate renews it and calls Follow, which makes it available again.
 */
#include "framework/pool/ObjectPooler.h"

#include "framework/extensions/TarvoStringExtensions.h"

using TarvoStringExtensions::Trim;

void ObjectPooler::Awake() {
    MonoSingleton::Awake();
    // A type needs its list before the first request, since FindOrSpawn gives up on a type without
    // one. Templates of the same type share a list.
    for (const auto& item : ItemsToPool) poolDictionary.try_emplace(FullTypeName(item.Type()));
}

Ref<PoolableObject> ObjectPooler::GetPooledObject(std::string_view typeName, std::string_view key) {
    Ref<PoolableObject> object = Instance()->FindOrSpawn(typeName, Trim(key));
    if (object) object->Activate();
    return object;
}

Ref<PoolableObject> ObjectPooler::FindOrSpawn(std::string_view typeName, std::string_view key) {
    const std::vector<PoolObject>* entries = GetList(typeName);
    if (!entries) return nullptr;
    for (const PoolObject& entry : *entries) {
        // An entry whose object was destroyed reads as empty and is passed over.
        if (entry.PooledObject && !entry.PooledObject->IsActive() && (key.empty() || entry.Key == key)) return entry.PooledObject;
    }
    for (const auto& item : ItemsToPool) {
        // The first template that fits is used. Spawning adds to the list searched above, so it
        // has to wait until that loop is over.
        if ((key.empty() || item.Name() == key) && FullTypeName(item.Type()) == typeName) return SpawnObject(item);
    }
    return nullptr;
}

Ref<PoolableObject> ObjectPooler::SpawnObject(const Template<PoolableObject>& item) {
    Ref<PoolableObject> object = Instantiate(item, Owner(), [](GameObject& root) { root.SetActive(false); });
    poolDictionary[FullTypeName(item.Type())].push_back({object, item.Name()});
    pooledObjects.push_back(object);
    return object;
}

const std::vector<ObjectPooler::PoolObject>* ObjectPooler::GetList(std::string_view typeName) const {
    auto list = poolDictionary.find(typeName);
    return list == poolDictionary.end() ? nullptr : &list->second;
}

void ObjectPooler::CallAllPooledObjects(std::string_view fromScene, bool worldPosStays) {
    ObjectPooler& pool = *Instance();
    const bool leavesScene = !Trim(fromScene).empty();
    // Those that are due as the recall begins, each once. Giving one back runs its borrower's code, which may give back,
    // destroy or borrow others, or clear the pool's entries; a `Ref` to one that has been given back or destroyed reads as
    // empty, and one made or handed out meanwhile is not among them.
    std::vector<Ref<PoolableObject>> due;
    for (Ref<PoolableObject> object : pool.pooledObjects) {
        if (!object) continue;
        // Lying in the scene is enough: idle objects and those that ask to stay are taken too.
        // With a blank scene name this test never applies.
        const bool liesInScene = leavesScene && object->Owner().GetScene().Name() == fromScene;
        if (liesInScene || (object->IsActive() && !object->dontCallbackToPool)) due.push_back(object);
    }
    for (Ref<PoolableObject> object : due) {
        if (!object) continue;
        // Taken beforehand, because Deactivate leaves `object` reading as empty.
        const Ref<GameObject> owner = object->Owner();
        object->Deactivate();
        if (owner) owner->SetParent(pool.Owner(), worldPosStays);
    }
    pool.ForgetDestroyed();
}

void ObjectPooler::ClearObjects(std::string_view typeName, std::string_view key) {
    const std::vector<PoolObject>* entries = GetList(typeName);
    if (!entries) return;
    // Loops over a copy, so that changes to the list during a destruction cannot disturb it.
    // Objects on loan are destroyed as well.
    for (const PoolObject& entry : std::vector(*entries)) {
        if (entry.PooledObject && (Trim(key).empty() || entry.Key == key)) DestroyNow(entry.PooledObject->Owner());
    }
    ForgetDestroyed();
}

// Without this the pool's own references would read as empty after a return: FindOrSpawn would
// skip the object and ForgetDestroyed would drop it.
void ObjectPooler::Follow(const Renewal& renewal) {
    for (Ref<PoolableObject>& object : pooledObjects) object.Follow(renewal);
    for (auto& [type, entries] : poolDictionary)
        for (PoolObject& entry : entries) entry.PooledObject.Follow(renewal);
}

// A type's list stays even when it becomes empty, so the type can still be spawned.
void ObjectPooler::ForgetDestroyed() {
    std::erase_if(pooledObjects, [](Ref<PoolableObject> object) { return !object; });
    for (auto& [type, entries] : poolDictionary)
        std::erase_if(entries, [](const PoolObject& entry) { return !entry.PooledObject; });
}
