#pragma once

#include <functional>
#include <string>
#include <typeinfo>

#include "platform/scene/GameObject.h"

/// A named function that builds and wires a tree of objects under a fresh root. `T` is the component that callers
/// want from the root, and may be incomplete where a template is only stored.
template <class T = GameObject> class Template {
public:
    using Builder = std::function<void(GameObject& root)>;

    Template() = default;
    Template(std::string name, Builder build) : name(std::move(name)), build(std::move(build)), type(&typeid(T)) {}

    /// A template of a component is also one of its base classes, and of a plain object.
    template <class U>
        requires(!std::same_as<U, T> && (std::same_as<T, GameObject> || std::derived_from<U, T>))
    Template(const Template<U>& other) : name(other.name), build(other.build), type(other.type) {}

    explicit operator bool() const { return bool(build); }
    const std::string& Name() const { return name; }
    const Builder& Build() const { return build; }
    /// The `T` that it was first made with.
    const std::type_info& Type() const { return *type; }

private:
    template <class> friend class Template;

    std::string name;
    Builder build;
    const std::type_info* type = &typeid(GameObject);
};

namespace detail {
GameObject& BuildAndWake(const std::string& name, const Template<>::Builder& build, const Template<>::Builder& configure,
                         Ref<GameObject> parent);
}

/// Builds a copy under `parent`, or in the active scene, runs `configure` on its root, then wakes it: each active
/// component gets `Awake` and `OnEnable`, depth first. `Start` comes later, so the caller can still set it up.
template <class T>
Ref<T> Instantiate(const Template<T>& source, Ref<GameObject> parent = nullptr, const Template<>::Builder& configure = {}) {
    GameObject& root = detail::BuildAndWake(source.Name(), source.Build(), configure, parent);
    if constexpr (std::same_as<T, GameObject>)
        return root;
    else
        return root.GetComponent<T>();
}

/// The same, at a world position and rotation.
template <class T> Ref<T> Instantiate(const Template<T>& source, Vec3 position, Quat rotation, Ref<GameObject> parent = nullptr) {
    return Instantiate(source, parent, [&](GameObject& root) { root.SetPosition(position).SetRotation(rotation); });
}
