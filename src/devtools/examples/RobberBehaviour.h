#pragma once

#include "framework/behaviourtree/TarvoBehaviourTree.h"
#include "platform/scene/GameObject.h"

class NavMeshAgent;

/// A behaviour tree at work: a robber who wants to get in, take the diamond and get to the van.
/// Both doors are locked, so he goes from one to the other for ever.
class RobberBehaviour : public Component {
public:
    using Status = TarvoNode::Status;
    enum class RobberState { Idle, Working };

    Ref<GameObject> diamond;
    Ref<GameObject> van;
    Ref<GameObject> backDoor;
    Ref<GameObject> frontDoor;

    Status GoToLocation(Vec3 destination);
    Status GoToDoor(const GameObject& door);
    Status GoToDiamond();
    Status GoToVan() { return GoToLocation(van->Position()); }

private:
    void Start() override;
    void Update() override;

    std::unique_ptr<TarvoBehaviourTree> tree;
    Ref<NavMeshAgent> agent;
    RobberState state = RobberState::Idle;
    Status treeStatus = Status::Running;
};
