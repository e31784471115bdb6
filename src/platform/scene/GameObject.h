#pragma once

#include <climits>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layer.h"

class Scene;

/// `dynamic_cast<T*>(component)`, learned once for each class: in every object of one class its `T` lies at the same place.
/// Lookups by type test many components each frame, and so are spared the search through the class tree.
template <class T> T* ComponentAs(Component* component) {
    if constexpr (std::is_base_of_v<T, Component>) {
        return component;
    } else {
        constexpr std::ptrdiff_t None = PTRDIFF_MIN;
        thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> places;
        if (!component) return nullptr;
        auto [place, isNew] = places.try_emplace(&typeid(*component), None);
        if (isNew) {
            if (T* match = dynamic_cast<T*>(component))
                place->second = reinterpret_cast<std::byte*>(match) - reinterpret_cast<std::byte*>(component);
        }
        return place->second == None ? nullptr : reinterpret_cast<T*>(reinterpret_cast<std::byte*>(component) + place->second);
    }
}

enum class TriggerPhase { Enter, Stay, Exit };

/// A node of a scene: a name, a pose, children and components. Setters return the object, so that they chain.
class GameObject final : public Object {
public:
    /// A new, active object without a parent, in the active scene.
    static GameObject& Create(std::string name);
    /// A new child, on this object's layer.
    GameObject& CreateChild(std::string name, Vec3 localPosition = {});

    const std::string& Name() const { return name; }
    GameObject& SetName(std::string value);
    /// The names from the root down, joined by slashes.
    std::string Path() const;
    const std::string& Tag() const { return tag; }
    bool HasTag(std::string_view value) const { return tag == value; }
    GameObject& SetTag(std::string value);
    Layer GetLayer() const { return layer; }
    GameObject& SetLayer(Layer value);
    Scene& GetScene() const { return *scene; }

    bool IsActiveSelf() const { return activeSelf; }
    /// This object and all above it are active. False while a template or a scene is still building it.
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    GameObject& SetActive(bool value);

    // Hierarchy

    Ref<GameObject> Parent() const { return parent; }
    /// Moves the object to its new parent's scene; without a parent it stays in its own.
    GameObject& SetParent(Ref<GameObject> newParent, bool keepWorldPose = true);
    /// Copy the list before a loop that adds, moves or removes children.
    const std::vector<GameObject*>& Children() const { return children; }
    int ChildCount() const { return int(children.size()); }
    GameObject& Child(int index) const { return *children.at(size_t(index)); }
    /// The first object of that name below this one, depth first, active or not.
    Ref<GameObject> Find(std::string_view descendantName) const;
    /// True for the object itself too.
    bool IsUnder(const GameObject& ancestor) const;
    int SiblingIndex() const;
    GameObject& SetSiblingIndex(int index);

    // Pose

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEuler() const { return ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    GameObject& SetLocalPosition(Vec3 value);
    GameObject& SetLocalRotation(Quat value);
    GameObject& SetLocalEuler(Vec3 degrees) { return SetLocalRotation(Euler(degrees)); }
    GameObject& SetLocalScale(Vec3 value);
    GameObject& SetLocalScale(float value) { return SetLocalScale(Vec3(value)); }
    GameObject& SetLocalPose(Vec3 position, Quat rotation);

    Vec3 Position() const { return Vec3(CachedPose().matrix[3]); }
    Quat Rotation() const { return CachedPose().rotation; }
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The product of the scales from the root down; exact unless a rotated child is under an uneven scale.
    Vec3 WorldScale() const { return CachedPose().scale; }
    const Mat4& LocalToWorld() const { return CachedPose().matrix; }
    /// Differs from its last reading whenever the world pose may have changed.
    uint32_t PoseVersion() const { return CachedPose().version; }
    GameObject& SetPosition(Vec3 value);
    GameObject& SetRotation(Quat value);
    GameObject& SetEulerAngles(Vec3 degrees) { return SetRotation(Euler(degrees)); }

    Vec3 Right() const { return Rotation() * vec::Right; }
    Vec3 Up() const { return Rotation() * vec::Up; }
    Vec3 Forward() const { return Rotation() * vec::Forward; }
    GameObject& Translate(Vec3 worldOffset) { return SetPosition(Position() + worldOffset); }
    /// Turns about its own axes.
    GameObject& Rotate(Vec3 degrees) { return SetLocalRotation(localRotation * Euler(degrees)); }
    GameObject& LookAt(Vec3 worldPoint, Vec3 up = vec::Up);

    Vec3 TransformPoint(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 1)); }
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    /// An axis that is scaled to nothing comes out as 0.
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 InverseTransformDirection(Vec3 world) const { return Inverse(Rotation()) * world; }

    // Components

    /// On an object that is active, the component wakes at once; otherwise when the object does.
    template <class T> T& Add() {
        return Add<T>([](T&) {});
    }
    /// The same, with `configure` run before the component can wake.
    template <class T, class F> T& Add(F&& configure) {
        T& component = static_cast<T&>(Attach(std::make_unique<T>()));
        static_cast<Component&>(component).hearsTriggers = Component::HearsTriggers<T>;
        configure(component);
        static_cast<Component&>(component).Refresh();
        if (Component::HearsTriggers<T>) LookForContactsAgain();
        return component;
    }

    template <class T> T& GetOrAdd() {
        T* component = GetComponent<T>();
        return component ? *component : Add<T>();
    }

    /// Visits each component that is a `T`, which may be an interface that is no `Component`.
    template <class T, class F> void ForEachComponent(F&& visit) const {
        for (size_t i = 0; i < components.size(); ++i) {
            if (!components[i]->IsAlive()) continue;
            if (T* match = ComponentAs<T>(components[i].get())) visit(*match);
        }
    }

    template <class T> Ref<T> GetComponent() const {
        for (const auto& component : components) {
            if (T* match = ComponentAs<T>(component.get()); match && component->IsAlive()) return match;
        }
        return nullptr;
    }

    /// Looks at this object first, then upwards.
    template <class T> Ref<T> GetComponentInParent() const {
        Ref<T> match = GetComponent<T>();
        return match || !parent ? match : parent->GetComponentInParent<T>();
    }

    /// Looks at this object first, then depth first. Without `includeInactive`, switched-off children are left out.
    template <class T> Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        if (Ref<T> match = GetComponent<T>()) return match;
        for (GameObject* child : children) {
            if (!includeInactive && !child->activeSelf) continue;
            if (Ref<T> match = child->GetComponentInChildren<T>(includeInactive)) return match;
        }
        return nullptr;
    }

    template <class T> std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> matches;
        Collect(matches, includeInactive);
        return matches;
    }

    /// For physics: tells the components of an active object, disabled ones too, of a trigger contact.
    void SendTrigger(TriggerPhase phase, Collider& other);
    /// For physics: some component here has a trigger callback of its own.
    bool HearsTriggers() const;
    /// For physics: from now on this object's components get `OnMoved`.
    void ReportMoves() { reportsMoves = true; }
    /// For physics: a component that hears triggers or a body has come or gone. The colliders here and below, which may be its
    /// body's, take note as of a move, so that who hears them and whose body they are is read again and their contacts are
    /// looked for again.
    void LookForContactsAgain();

private:
    friend class Scene;
    friend class World;

    struct WorldPose {
        Mat4 matrix;
        Quat rotation;
        Vec3 scale;
        uint32_t version = 0;
    };

    GameObject() = default;

    const WorldPose& CachedPose() const {
        if (poseIsStale) UpdateWorldPose();
        return world;
    }
    void UpdateWorldPose() const;
    void MarkPoseStale();
    Component& Attach(std::unique_ptr<Component> component);
    std::vector<GameObject*>& Siblings() const;
    void Link(GameObject* newParent, Scene& newScene);
    void MoveToScene(Scene& newScene);
    void RefreshActive();
    void UpdateActiveFlags(std::vector<Ref<Component>>& affected);

    template <class T> void Collect(std::vector<Ref<T>>& matches, bool includeInactive) const {
        ForEachComponent<T>([&](T& match) { matches.push_back(match); });
        for (GameObject* child : children)
            if (includeInactive || child->activeSelf) child->Collect(matches, includeInactive);
    }

    std::string name;
    std::string tag;
    Layer layer;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool underConstruction = false;
    bool dying = false;
    bool reportsMoves = false;
    mutable bool poseIsStale = true;
    Scene* scene = nullptr;
    GameObject* parent = nullptr;
    std::vector<GameObject*> children;
    std::vector<std::unique_ptr<Component>> components;
    Vec3 localPosition;
    Quat localRotation = NoRotation;
    Vec3 localScale = vec::One;
    mutable WorldPose world;
};

/// Destroys the object and all below it at the end of the frame, or of the frame in which `delay` scaled seconds are up.
void Destroy(Ref<GameObject> object, float delay = 0);
void Destroy(Ref<Component> component);
/// Takes effect at once, though the memory stays until the end of the frame, so `this` still outlives its callback.
void DestroyNow(Ref<GameObject> object);

template <class T> Ref<T> Component::GetComponent() const { return owner->GetComponent<T>(); }
template <class T> Ref<T> Component::GetComponentInParent() const { return owner->GetComponentInParent<T>(); }
template <class T> Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
    return owner->GetComponentInChildren<T>(includeInactive);
}
template <class T> std::vector<Ref<T>> Component::GetComponentsInChildren(bool includeInactive) const {
    return owner->GetComponentsInChildren<T>(includeInactive);
}
