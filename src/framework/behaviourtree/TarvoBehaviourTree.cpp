/*
 * Ticks a tree of nodes, in which each composite remembers its current child between ticks. A tick
 * goes down from the root through the current children to a leaf, and the leaf's status comes back
 * up the same path. On the way, selectors and sequences decide whether to stay, move on or start
 * over. Moving on ends the tick with Running, so the next child waits for the next tick.
 */
#include "framework/behaviourtree/TarvoBehaviourTree.h"

#include "platform/core/Log.h"

using Status = TarvoNode::Status;

namespace {

std::string Listing(const TarvoNode& node, size_t level) {
    // A node named "Eat" two levels below the root becomes the line "--Eat".
    std::string text = std::string(level, '-') + node.name + "\n";
    for (const auto& child : node.Children()) text += Listing(*child, level + 1);
    return text;
}

}  // namespace

Status TarvoNode::Process() { return children.empty() ? Status::Failure : children[currentChild]->Process(); }

Status TarvoNode::Advance(Status result) {
    // With three children, the first two calls give Running and the third gives `result` and goes
    // back to child 0. Without children the index also returns to 0, so it stays valid once a
    // child is added.
    if (++currentChild < children.size()) return Status::Running;
    currentChild = 0;
    return result;
}

std::unique_ptr<TarvoLeaf> TarvoLeaf::CreateLeaf(std::string leafName, Tick processMethod) {
    return std::make_unique<TarvoLeaf>(std::move(leafName), std::move(processMethod));
}

Status TarvoLeaf::Process() { return ProcessMethod ? ProcessMethod() : Status::Failure; }

std::unique_ptr<TarvoSelector> TarvoSelector::CreateSelector(std::string selectorName) {
    return std::make_unique<TarvoSelector>(std::move(selectorName));
}

TarvoSelector& TarvoSelector::CreateLeaf(std::string leafName, TarvoLeaf::Tick processMethod) {
    AddChild(TarvoLeaf::CreateLeaf(std::move(leafName), std::move(processMethod)));
    return *this;
}

Status TarvoSelector::Process() {
    Status status = TarvoNode::Process();
    // A success ends the round, so the next tick tries the first child again. Running leaves the
    // index alone, and the same child is resumed.
    if (status == Status::Success) currentChild = 0;
    return status == Status::Failure ? Advance(status) : status;
}

std::unique_ptr<TarvoSequence> TarvoSequence::CreateSequence(std::string sequenceName) {
    return std::make_unique<TarvoSequence>(std::move(sequenceName));
}

TarvoSequence& TarvoSequence::CreateLeaf(std::string leafName, TarvoLeaf::Tick processMethod) {
    AddChild(TarvoLeaf::CreateLeaf(std::move(leafName), std::move(processMethod)));
    return *this;
}

TarvoSelector& TarvoSequence::CreateSelector(std::string selectorName) {
    return AddChild(TarvoSelector::CreateSelector(std::move(selectorName)));
}

Status TarvoSequence::Process() {
    Status status = TarvoNode::Process();
    // Only a success moves on. Failure goes up with the index unchanged, so the children that
    // already succeeded are not run again.
    return status == Status::Success ? Advance(status) : status;
}

std::unique_ptr<TarvoBehaviourTree> TarvoBehaviourTree::CreateTree(std::string treeName) {
    return std::make_unique<TarvoBehaviourTree>(std::move(treeName));
}

TarvoSequence& TarvoBehaviourTree::CreateSequence(std::string sequenceName) {
    return AddChild(TarvoSequence::CreateSequence(std::move(sequenceName)));
}

void TarvoBehaviourTree::Init() const { Log::Info(Listing(*this, 0)); }
