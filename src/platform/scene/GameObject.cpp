/*
 * Keeps a tree of objects and derives two things from it: whether an object is active, and where
 * it is in the world. Activity is pushed down at once, first as flags through the whole subtree
 * and then as component callbacks. World poses are lazy: a change only marks the subtree stale,
 * and the next reading recomputes from the topmost stale ancestor down. An object stands in
 * exactly one sibling list, its parent's or its scene's roots, so moving it means leaving the old
 * list before `Link` enters it in the new one.
 */
#include "platform/scene/GameObject.h"

#include <algorithm>

#include "platform/scene/World.h"

namespace {

/// Divides axis by axis; an axis of no size gives `fallback`.
Vec3 Unscale(Vec3 v, Vec3 scale, Vec3 fallback) {
    // Sizes up to 1e-8 of either sign count as none. For v (6, 5, 4), scale (2, 0, -1) and
    // fallback (0, 0, 0) the result is (3, 0, -4).
    for (int axis = 0; axis < 3; ++axis) v[axis] = std::abs(scale[axis]) > 1e-8f ? v[axis] / scale[axis] : fallback[axis];
    return v;
}

}  // namespace

GameObject& GameObject::Create(std::string name) { return Scenes::Active().CreateObject(std::move(name)); }

GameObject& GameObject::CreateChild(std::string childName, Vec3 position) {
    if (!IsAlive()) throw EmptyRefError("Cannot add a child to the destroyed object " + name);
    // The layer is copied once: a later `SetLayer` on this object does not reach the child.
    return World::Get().NewObject(std::move(childName), this, *scene).SetLayer(layer).SetLocalPosition(position);
}

GameObject& GameObject::SetName(std::string value) {
    name = std::move(value);
    return *this;
}

std::string GameObject::Path() const { return parent ? parent->Path() + "/" + name : name; }

GameObject& GameObject::SetTag(std::string value) {
    tag = std::move(value);
    return *this;
}

GameObject& GameObject::SetLayer(Layer value) {
    layer = value;
    return *this;
}

// Activity

GameObject& GameObject::SetActive(bool value) {
    activeSelf = value;
    RefreshActive();
    return *this;
}

void GameObject::RefreshActive() {
    // All flags change before any callback runs, so that each callback sees the tree as it will be.
    std::vector<Ref<Component>> affected;
    UpdateActiveFlags(affected);
    // A callback may destroy a component further down the list, whose `Ref` then tests false and
    // is passed over.
    for (Ref<Component> component : affected)
        if (component) component->Refresh();
}

void GameObject::UpdateActiveFlags(std::vector<Ref<Component>>& affected) {
    bool active = activeSelf && !underConstruction && !dying && (parent ? parent->activeInHierarchy : scene->awake);
    // Below this object activity depends on this flag and the children's own state, so when it has
    // not changed the subtree needs no visit.
    if (active == activeInHierarchy) return;
    activeInHierarchy = active;
    for (const auto& component : components) {
        // Routines end here, before any `OnDisable` of this change runs.
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    // Goes down only after its own flag is set, because the children read it.
    for (GameObject* child : children) child->UpdateActiveFlags(affected);
}

// Hierarchy

std::vector<GameObject*>& GameObject::Siblings() const { return parent ? parent->children : scene->roots; }

// The caller must have taken the object off its old list. Parent and scene are set before
// `Siblings` is called, which picks the new list from them.
void GameObject::Link(GameObject* newParent, Scene& newScene) {
    parent = newParent;
    MoveToScene(newScene);
    Siblings().push_back(this);
    MarkPoseStale();
}

void GameObject::MoveToScene(Scene& newScene) {
    // Relies on a subtree lying wholly in one scene.
    if (scene == &newScene) return;
    scene = &newScene;
    for (GameObject* child : children) child->MoveToScene(newScene);
}

GameObject& GameObject::SetParent(Ref<GameObject> newParent, bool keepWorldPose) {
    if (newParent == parent || dying || !IsAlive()) return *this;
    if (newParent && newParent->IsUnder(*this)) throw std::invalid_argument("Cannot put " + name + " under itself");

    // A copy, not a reference: `Link` makes the pose stale, and the setters below may recompute
    // it. The erase comes before `Link` because `Siblings` must still give the old list.
    WorldPose before = CachedPose();
    std::erase(Siblings(), this);
    Link(newParent, newParent ? *newParent->scene : *scene);
    if (keepWorldPose) {
        SetPosition(Vec3(before.matrix[3])).SetRotation(before.rotation);
        // A world scale of 6 under a parent of scale 2 becomes a local 3. Where the parent has no
        // size, the axis keeps its local scale.
        SetLocalScale(parent ? Unscale(before.scale, parent->WorldScale(), localScale) : before.scale);
    }
    RefreshActive();
    return *this;
}

Ref<GameObject> GameObject::Find(std::string_view descendantName) const {
    for (GameObject* child : children) {
        if (child->name == descendantName) return child;
        if (Ref<GameObject> found = child->Find(descendantName)) return found;
    }
    return nullptr;
}

bool GameObject::IsUnder(const GameObject& ancestor) const { return this == &ancestor || (parent && parent->IsUnder(ancestor)); }

int GameObject::SiblingIndex() const { return int(std::ranges::find(Siblings(), this) - Siblings().begin()); }

GameObject& GameObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    // The index counts in the list without this object: in A, B, C, moving A to 2 gives B, C, A,
    // and 5 is clamped to the same place.
    if (std::erase(siblings, this)) siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), this);
    return *this;
}

// Pose

void GameObject::MarkPoseStale() {
    // Below a stale object all are stale already: none can be brought up to date without it.
    if (poseIsStale) return;
    // Until a reading clears this flag, further moves stop at the check above, so `OnMoved` comes
    // once for a run of changes and not for each.
    poseIsStale = true;
    if (reportsMoves) {
        for (const auto& component : components) component->OnMoved();
    }
    for (GameObject* child : children) child->MarkPoseStale();
}

void GameObject::UpdateWorldPose() const {
    Mat4 local = Compose(localPosition, localRotation, localScale);
    if (parent) {
        // Brings the ancestors up to date first, which keeps the rule that nothing fresh lies
        // below something stale. The version rises even if the numbers come out the same.
        const WorldPose& above = parent->CachedPose();
        world = {above.matrix * local, above.rotation * localRotation, above.scale * localScale, world.version + 1};
    } else {
        world = {local, localRotation, localScale, world.version + 1};
    }
    poseIsStale = false;
}

GameObject& GameObject::SetLocalPosition(Vec3 value) {
    // Marked before the value is stored, so a pose read inside `OnMoved` would cache the old
    // position as current.
    if (value != localPosition) MarkPoseStale();
    localPosition = value;
    return *this;
}

GameObject& GameObject::SetLocalRotation(Quat value) {
    // Compared before it is normalized, so a longer quaternion for the same turn counts as a
    // change.
    if (value == localRotation) return *this;
    localRotation = glm::normalize(value);
    MarkPoseStale();
    return *this;
}

GameObject& GameObject::SetLocalScale(Vec3 value) {
    if (value != localScale) MarkPoseStale();
    localScale = value;
    return *this;
}

GameObject& GameObject::SetLocalPose(Vec3 position, Quat rotation) {
    return SetLocalPosition(position).SetLocalRotation(rotation);
}

GameObject& GameObject::SetPosition(Vec3 value) {
    return SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value);
}

// World rotation is the parent's times the local one, so the parent's is undone from the left.
GameObject& GameObject::SetRotation(Quat value) { return SetLocalRotation(parent ? Inverse(parent->Rotation()) * value : value); }

GameObject& GameObject::LookAt(Vec3 worldPoint, Vec3 up) {
    Vec3 direction = Normalized(worldPoint - Position());
    // With the point at the object's own position there is no direction to face, and the rotation
    // stays.
    return direction == vec::Zero ? *this : SetRotation(LookRotation(direction, up));
}

Vec3 GameObject::InverseTransformPoint(Vec3 point) const {
    // The ancestors are undone first, from the root down, then this object's offset, turn and
    // scale. With local position (1, 0, 0), no turn and scale 2, (5, 0, 0) becomes (2, 0, 0). Only
    // local values are used, so no cached pose is refreshed.
    if (parent) point = parent->InverseTransformPoint(point);
    return Unscale(Inverse(localRotation) * (point - localPosition), localScale, vec::Zero);
}

// Components

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    component->owner = this;
    // Components are held by pointer, so the reference stays good when the list grows.
    return *components.emplace_back(std::move(component));
}

bool GameObject::HearsTriggers() const {
    return std::ranges::any_of(components, [](const auto& component) { return component->hearsTriggers; });
}

void GameObject::LookForContactsAgain() {
    // Nothing below an inactive object is active, so the whole branch can be left out.
    if (!activeInHierarchy) return;
    if (reportsMoves) {
        for (const auto& component : components) component->OnMoved();
    }
    for (GameObject* child : children) child->LookForContactsAgain();
}

void GameObject::SendTrigger(TriggerPhase phase, Collider& other) {
    // Size and activity are read anew at each turn: a callback may add components, or deactivate
    // the object, which ends the round.
    for (size_t i = 0; i < components.size() && activeInHierarchy; ++i) {
        Component& component = *components[i];
        if (!component.awake || component.dying) continue;
        switch (phase) {
            case TriggerPhase::Enter: component.Guard("OnTriggerEnter", [&] { component.OnTriggerEnter(other); }); break;
            case TriggerPhase::Stay: component.Guard("OnTriggerStay", [&] { component.OnTriggerStay(other); }); break;
            case TriggerPhase::Exit: component.Guard("OnTriggerExit", [&] { component.OnTriggerExit(other); }); break;
        }
    }
}

// An empty reference is ignored here and in the two functions below.
void Destroy(Ref<GameObject> object, float delay) {
    if (object) World::Get().DestroyLater(*object, delay);
}

void Destroy(Ref<Component> component) {
    if (component) World::Get().DestroyLater(*component);
}

void DestroyNow(Ref<GameObject> object) {
    if (object) World::Get().DestroyNow(*object);
}

GameObject& detail::BuildAndWake(const std::string& name, const Template<>::Builder& build, const Template<>::Builder& configure,
                                 Ref<GameObject> parent) {
    return World::Get().BuildAndWake(name, build, configure, parent);
}
