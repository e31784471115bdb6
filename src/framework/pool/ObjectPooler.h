#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/MonoSingleton.h"
#include "framework/pool/PoolableObject.h"
#include "platform/scene/Template.h"

/// Hands out reusable objects by component type and template name, and makes more as they are needed.
/// A blank key stands for any template of the type.
class ObjectPooler : public MonoSingleton<ObjectPooler> {
public:
    struct PoolObject {
        Ref<PoolableObject> PooledObject;
        /// The name of the template that it was made from.
        std::string Key;
    };

    /// Each is pooled under the `T` of the `Template<T>` that it was converted from.
    std::vector<Template<PoolableObject>> ItemsToPool;

    /// An activated object; empty when no template fits.
    static Ref<PoolableObject> GetPooledObject(std::string_view typeName, std::string_view key);

    /// The same; finding none is an error.
    template <class T> static Ref<T> GetPooledObject(std::string_view key = "") {
        static const std::string typeName = FullTypeName(typeid(T));
        Ref<PoolableObject> object = GetPooledObject(typeName, key);
        if (Ref<T> component = object.template As<T>()) return component;
        Log::Error("Component: {} does not exist in PooledObject.", TypeName(typeid(T)));
        if (object) object->Deactivate();
        return nullptr;
    }

    /// Takes back all that lies in a scene about to be unloaded, and all else that is out unless it asks to stay.
    static void CallAllPooledObjects(std::string_view fromScene, bool worldPosStays);

    /// Makes one more object, inactive.
    Ref<PoolableObject> SpawnObject(const Template<PoolableObject>& item);
    /// The entries of a type, or null when the pool does not know it.
    const std::vector<PoolObject>* GetList(std::string_view typeName) const;
    template <class T> void ClearObjectWithType(std::string_view key = "") { ClearObjects(FullTypeName(typeid(T)), key); }

private:
    friend class PoolableObject;

    void Awake() override;
    /// Keeps the pool's own references to an object that has come back.
    void Follow(const Renewal& renewal);
    Ref<PoolableObject> FindOrSpawn(std::string_view typeName, std::string_view key);
    void ClearObjects(std::string_view typeName, std::string_view key);
    void ForgetDestroyed();

    std::vector<Ref<PoolableObject>> pooledObjects;
    std::map<std::string, std::vector<PoolObject>, std::less<>> poolDictionary;
};
