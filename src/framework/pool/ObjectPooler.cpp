#include "framework/pool/ObjectPooler.h"

#include "framework/extensions/TarvoStringExtensions.h"

using TarvoStringExtensions::Trim;

void ObjectPooler::Awake() {
    MonoSingleton::Awake();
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
        if (entry.PooledObject && !entry.PooledObject->IsActive() && (key.empty() || entry.Key == key)) return entry.PooledObject;
    }
    for (const auto& item : ItemsToPool) {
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
    // By index, since a clean-up may borrow another object, which may be a new one, or clear the pool.
    for (size_t i = 0, count = pool.pooledObjects.size(); i < std::min(count, pool.pooledObjects.size()); ++i) {
        Ref<PoolableObject> object = pool.pooledObjects[i];
        if (!object) continue;
        const bool liesInScene = !Trim(fromScene).empty() && object->Owner().GetScene().Name() == fromScene;
        if (!liesInScene && (!object->IsActive() || object->dontCallbackToPool)) continue;
        // Giving it back runs the borrower's code, which may destroy it, or clear the pool's entries.
        const Ref<GameObject> owner = object->Owner();
        object->Deactivate();
        if (owner) owner->SetParent(pool.Owner(), worldPosStays);
    }
    pool.ForgetDestroyed();
}

void ObjectPooler::ClearObjects(std::string_view typeName, std::string_view key) {
    const std::vector<PoolObject>* entries = GetList(typeName);
    if (!entries) return;
    for (const PoolObject& entry : std::vector(*entries)) {
        if (entry.PooledObject && (Trim(key).empty() || entry.Key == key)) DestroyNow(entry.PooledObject->Owner());
    }
    ForgetDestroyed();
}

void ObjectPooler::Follow(const Renewal& renewal) {
    for (Ref<PoolableObject>& object : pooledObjects) object.Follow(renewal);
    for (auto& [type, entries] : poolDictionary)
        for (PoolObject& entry : entries) entry.PooledObject.Follow(renewal);
}

void ObjectPooler::ForgetDestroyed() {
    std::erase_if(pooledObjects, [](Ref<PoolableObject> object) { return !object; });
    for (auto& [type, entries] : poolDictionary)
        std::erase_if(entries, [](const PoolObject& entry) { return !entry.PooledObject; });
}
