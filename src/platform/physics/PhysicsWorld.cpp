#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/Geometry.h"
#include "platform/scene/GameObject.h"

namespace {

/// A collider can move this far before the tree has to change.
constexpr float BoundsSlack = 0.25f;
/// Leaves put back each step; keeps the tree shallow, though a road fills it in order.
constexpr int RebalancedPerStep = 2;

/// Puts the box in the tree, or moves the leaf that the proxy has there when it leaves the slack.
void Place(btDbvt& tree, btDbvtNode*& leaf, btDbvtVolume box, ColliderProxy& proxy) {
    if (leaf)
        tree.update(leaf, box, BoundsSlack);
    else
        leaf = tree.insert(box, &proxy);
}

}  // namespace

void PhysicsWorld::Add(Collider& collider) {
    collider.proxy = &proxies[collider.InstanceId()];
    collider.proxy->collider = collider;
    MarkMoved(*collider.proxy);
}

void PhysicsWorld::Remove(Collider& collider) {
    const ColliderProxy* proxy = std::exchange(collider.proxy, nullptr);
    if (!proxy) return;
    if (proxy->leaf) tree.remove(proxy->leaf);
    if (proxy->heardLeaf) heardTree.remove(proxy->heardLeaf);
    dynamics.RemoveScenery(collider.InstanceId());
    proxies.erase(collider.InstanceId());
}

void PhysicsWorld::MarkMoved(ColliderProxy& proxy) {
    if (!std::exchange(proxy.moved, true)) moved.push_back(proxy);
}

void PhysicsWorld::Run(Phase phase) {
    if (phase != Phase::FixedPhysics) return;
    CatchUp();
    dynamics.Step();
    CatchUp();
    tree.optimizeIncremental(RebalancedPerStep);
    heardTree.optimizeIncremental(RebalancedPerStep);
    FindContacts();
    ReportContacts();
}

void PhysicsWorld::CatchUp() {
    for (ColliderProxy* proxy : moved) {
        if (!proxy) continue;
        const Collider& collider = *proxy->collider;
        proxy->moved = false;
        const Volume volume = collider.WorldVolume();
        const Ref<Rigidbody> body = collider.AttachedRigidbody();
        proxy->stood = proxy->stood && volume == proxy->volume && body == proxy->body;
        proxy->volume = volume;
        proxy->body = body;
        proxy->heard = collider.Owner().HearsTriggers() || (body && body->Owner().HearsTriggers());
        const Bounds bounds = proxy->volume.WorldBounds();
        const btDbvtVolume box = btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
        Place(tree, proxy->leaf, box, *proxy);
        if (proxy->heard)
            Place(heardTree, proxy->heardLeaf, box, *proxy);
        else if (proxy->heardLeaf)
            heardTree.remove(std::exchange(proxy->heardLeaf, nullptr));
        if (!std::exchange(proxy->unsettled, true)) unsettled.push_back(proxy);

        if (!collider.isTrigger && !body)
            dynamics.PlaceScenery(collider.InstanceId(), proxy->volume);
        else
            dynamics.RemoveScenery(collider.InstanceId());
    }
    moved.clear();
}

void PhysicsWorld::FindContacts() {
    for (auto& [ids, contact] : contacts) {
        const ColliderProxy *first = contact.first.proxy, *second = contact.second.proxy;
        if (!first || !second || first->unsettled || second->unsettled) contact.touching = false;
    }
    for (ColliderProxy* proxy : unsettled) {
        if (!proxy) continue;
        // Of two that have both moved, the later one finds the pair.
        SearchBounds(proxy->heard ? tree : heardTree, proxy->volume.WorldBounds(), [&](ColliderProxy& other) {
            if (other.unsettled || !(other.collider->isTrigger || proxy->collider->isTrigger)) return;
            const bool older = proxy->collider->InstanceId() < other.collider->InstanceId();
            Touch(older ? *proxy : other, older ? other : *proxy);
        });
        proxy->unsettled = false;
    }
    // Only now: a pair of which one has moved must not be taken for one of two that stood.
    for (ColliderProxy* proxy : unsettled) {
        if (proxy) proxy->stood = true;
    }
    unsettled.clear();
}

void PhysicsWorld::Touch(ColliderProxy& first, ColliderProxy& second) {
    if (!geometry::Overlap(first.volume, second.volume)) return;
    const Ref<Rigidbody> firstBody = first.collider->AttachedRigidbody(), secondBody = second.collider->AttachedRigidbody();
    if (firstBody == secondBody) return;
    Contact& contact = contacts[{first.collider->InstanceId(), second.collider->InstanceId()}];
    // Two that have stood still touched before, when nobody heard them: the contact goes on as it would have had it been kept.
    const bool goesOn = (contact.first.proxy == &first && contact.second.proxy == &second) || (first.stood && second.stood);
    contact = {{first, firstBody}, {second, secondBody}, true, goesOn};
}

void PhysicsWorld::ReportContacts() {
    // Callbacks can remove proxies, but only a step changes the contacts.
    for (auto& [ids, contact] : contacts) {
        if (contact.touching && !std::exchange(contact.entered, true)) Report(TriggerPhase::Enter, contact);
        Report(contact.touching ? TriggerPhase::Stay : TriggerPhase::Exit, contact);
    }
    std::erase_if(contacts, [](const auto& entry) { return !entry.second.touching; });
}

void PhysicsWorld::Report(TriggerPhase phase, const Contact& contact) {
    const auto tell = [&](const Contact::Side& side, const Contact::Side& other) {
        if (!side.proxy || !other.proxy) return;
        GameObject& object = side.proxy->collider->Owner();
        object.SendTrigger(phase, *other.proxy->collider);
        if (side.proxy && other.proxy && side.body && &side.body->Owner() != &object)
            side.body->Owner().SendTrigger(phase, *other.proxy->collider);
    };
    tell(contact.first, contact.second);
    tell(contact.second, contact.first);
}
