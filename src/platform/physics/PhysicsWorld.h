#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <map>
#include <unordered_map>

#include "platform/core/System.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Dynamics.h"

enum class TriggerPhase;

/// An enabled collider as the world last saw it. A collider that is switched off and on again gets a new one.
struct ColliderProxy : Object {
    Ref<Collider> collider;
    Volume volume;
    Ref<Rigidbody> body;
    btDbvtNode* leaf = nullptr;
    /// Its leaf among those that are heard.
    btDbvtNode* heardLeaf = nullptr;
    /// Its volume is out of date.
    bool moved = false;
    /// It has moved since its contacts were last looked for.
    bool unsettled = false;
    /// Its volume and body are as they were when its contacts were last looked for.
    bool stood = false;
    /// A component of its object or of its body's has a trigger callback. A contact that neither side hears is not kept.
    bool heard = false;
};

/// Knows where every collider is, and who touches whom. Only colliders that have moved cost anything. Private to this room.
class PhysicsWorld : public System<PhysicsWorld> {
public:
    Dynamics dynamics;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void MarkMoved(ColliderProxy& proxy);

    /// Visits, in no fixed order, each collider whose bounds `reaches` accepts.
    template <class Test, class Visit> void Search(const Test& reaches, const Visit& visit) {
        CatchUp();
        if (tree.m_root) Descend(*tree.m_root, reaches, visit);
    }

    template <class Visit> void SearchBounds(const Bounds& area, const Visit& visit) {
        CatchUp();
        SearchBounds(tree, area, visit);
    }

    void Run(Phase phase) override;

private:
    struct Contact {
        struct Side {
            Ref<ColliderProxy> proxy;
            Ref<Rigidbody> body;
        };

        Side first, second;
        bool touching = true;
        bool entered = false;
    };

    template <class Visit> static void SearchBounds(const btDbvt& in, const Bounds& area, const Visit& visit) {
        const auto reaches = [&](const Bounds& box) {
            return glm::all(glm::lessThanEqual(box.min, area.max) && glm::lessThanEqual(area.min, box.max));
        };
        if (in.m_root) Descend(*in.m_root, reaches, visit);
    }

    template <class Test, class Visit> static void Descend(const btDbvtNode& node, const Test& reaches, const Visit& visit) {
        if (!reaches(Bounds{FromBullet(node.volume.Mins()), FromBullet(node.volume.Maxs())})) return;
        if (node.isleaf()) return visit(*static_cast<ColliderProxy*>(node.data));
        Descend(*node.childs[0], reaches, visit);
        Descend(*node.childs[1], reaches, visit);
    }

    /// Brings the volumes of the colliders that have moved up to date.
    void CatchUp();
    void FindContacts();
    void Touch(ColliderProxy& first, ColliderProxy& second);
    void ReportContacts();
    static void Report(TriggerPhase phase, const Contact& contact);

    btDbvt tree;
    /// Those that are heard: a collider that nobody hears only looks for contacts among them.
    btDbvt heardTree;
    std::unordered_map<int, ColliderProxy> proxies;
    std::vector<Ref<ColliderProxy>> moved;
    std::vector<Ref<ColliderProxy>> unsettled;
    /// By the ids of the two colliders, which is the order of the callbacks.
    std::map<std::pair<int, int>, Contact> contacts;
};
