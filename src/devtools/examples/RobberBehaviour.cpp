/*
 * Builds a behaviour tree at start and runs it each frame until it succeeds. The leaves all walk
 * through GoToLocation and share its one state field, so a leaf has to be called until it stops
 * returning Running before another can begin its own walk.
 */
#include "devtools/examples/RobberBehaviour.h"

#include "platform/navigation/NavMeshAgent.h"

using Status = TarvoNode::Status;

void RobberBehaviour::Start() {
    agent = GetComponent<NavMeshAgent>();
    tree = TarvoBehaviourTree::CreateTree("Tree");
    TarvoSequence& steal = tree->CreateSequence("Steal Something");
    steal.CreateSelector("Open Door")
        .CreateLeaf("Go To FrontDoor", [this] { return GoToDoor(*frontDoor); })
        .CreateLeaf("Go To BackDoor", [this] { return GoToDoor(*backDoor); });
    steal.CreateLeaf("Go To Diamond", [this] { return GoToDiamond(); }).CreateLeaf("Go To Van", [this] { return GoToVan(); });
    tree->Init();
}

void RobberBehaviour::Update() {
    if (treeStatus != Status::Success) treeStatus = tree->Process();
}

Status RobberBehaviour::GoToLocation(Vec3 destination) {
    constexpr float NearEnough = 2;
    if (state == RobberState::Idle) {
        agent->SetDestination(destination);
        state = RobberState::Working;
        return Status::Running;
    }
    // A path that ends 2 units or more from the goal fails at once. With the path's end 1 away,
    // the robber is still Running at 10 and succeeds at 1.5.
    const bool reachable = Distance(agent->PathEndPosition(), destination) < NearEnough;
    if (reachable && Distance(Owner().Position(), destination) >= NearEnough) return Status::Running;
    state = RobberState::Idle;
    return reachable ? Status::Success : Status::Failure;
}

Status RobberBehaviour::GoToDoor(const GameObject& door) {
    const Status status = GoToLocation(door.Position());
    // Arrival counts as failure, since the door is locked; the selector then tries its next door.
    return status == Status::Success ? Status::Failure : status;
}

Status RobberBehaviour::GoToDiamond() {
    const Status status = GoToLocation(diamond->Position());
    if (status == Status::Success) diamond->SetParent(Owner());
    return status;
}
