#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

/// A node of a behaviour tree. By itself it passes each tick on to its current child; one without children fails.
class TarvoNode {
public:
    enum class Status { Success, Running, Failure };

    std::string name;
    /// A slot for the tree's user; the nodes never write it.
    Status CurrentStatus = Status::Success;

    explicit TarvoNode(std::string nodeName = "") : name(std::move(nodeName)) {}
    virtual ~TarvoNode() = default;

    template <class Node> Node& AddChild(std::unique_ptr<Node> child) {
        return static_cast<Node&>(*children.emplace_back(std::move(child)));
    }
    const std::vector<std::unique_ptr<TarvoNode>>& Children() const { return children; }

    /// One tick, which reaches one leaf at most.
    virtual Status Process();

protected:
    /// Goes on to the next child. After the last it starts over, and gives `result`.
    Status Advance(Status result);

    size_t currentChild = 0;

private:
    std::vector<std::unique_ptr<TarvoNode>> children;
};

namespace Tarvo::BehaviourTree {

/// Calls back into the tree's user; without a callback it fails.
class TarvoLeaf : public TarvoNode {
public:
    using Tick = std::function<Status()>;

    Tick ProcessMethod;

    TarvoLeaf() = default;
    TarvoLeaf(std::string leafName, Tick processMethod)
        : TarvoNode(std::move(leafName)), ProcessMethod(std::move(processMethod)) {}
    static std::unique_ptr<TarvoLeaf> CreateLeaf(std::string leafName, Tick processMethod);

    Status Process() override;
};

/// Tries its children in turn until one does not fail.
class TarvoSelector : public TarvoNode {
public:
    using TarvoNode::TarvoNode;
    static std::unique_ptr<TarvoSelector> CreateSelector(std::string selectorName);

    /// Returns the selector, so that calls chain.
    TarvoSelector& CreateLeaf(std::string leafName, TarvoLeaf::Tick processMethod);
    Status Process() override;
};

/// Runs its children in turn. It stays at one that fails, and tries that again at the next tick.
class TarvoSequence : public TarvoNode {
public:
    using TarvoNode::TarvoNode;
    static std::unique_ptr<TarvoSequence> CreateSequence(std::string sequenceName);

    /// Returns the sequence, so that calls chain.
    TarvoSequence& CreateLeaf(std::string leafName, TarvoLeaf::Tick processMethod);
    TarvoSelector& CreateSelector(std::string selectorName);
    Status Process() override;
};

/// The root, which ticks its first child only.
class TarvoBehaviourTree : public TarvoNode {
public:
    using TarvoNode::TarvoNode;
    static std::unique_ptr<TarvoBehaviourTree> CreateTree(std::string treeName);

    TarvoSequence& CreateSequence(std::string sequenceName);
    /// Writes the tree to the log, a node a line, with a dash for each level.
    void Init() const;
};

}  // namespace Tarvo::BehaviourTree

using Tarvo::BehaviourTree::TarvoBehaviourTree;
using Tarvo::BehaviourTree::TarvoLeaf;
using Tarvo::BehaviourTree::TarvoSelector;
using Tarvo::BehaviourTree::TarvoSequence;
