/*
 * Builds a small tree from a sequence, a selector and leaves that read local variables by
 * reference, so a test can change a leaf's result between ticks.
 */
#include "framework/behaviourtree/TarvoBehaviourTree.h"
#include "support/EngineTest.h"

namespace {

using BehaviourTreeTest = EngineTest;
using enum TarvoNode::Status;

/// One letter for each tick's result.
std::string Tick(TarvoNode& node, int count) {
    std::string results;
    while (count-- > 0) results += "SRF"[int(node.Process())];
    return results;
}

TEST_F(BehaviourTreeTest, ASequenceStaysAtAFailureAndASelectorStartsOver) {
    TarvoNode::Status key = Failure, door = Failure;
    auto tree = TarvoBehaviourTree::CreateTree("Tree");
    TarvoSequence& enter = tree->CreateSequence("Enter");
    enter.CreateSelector("Unlock").CreateLeaf("Nothing", {}).CreateLeaf("Key", [&] { return key; });
    enter.CreateLeaf("Door", [&] { return door; });

    // Each tick tries one leaf. Nothing fails, which gives R, then Key fails and the selector with
    // it, which gives F and starts over.
    EXPECT_EQ(Tick(*tree, 4), "RFRF");
    key = Success;
    // R for Nothing, R as Key completes the selector, then F twice, because the sequence stays at
    // Door.
    EXPECT_EQ(Tick(*tree, 4), "RRFF");
    door = Success;
    EXPECT_EQ(Tick(*tree, 4), "SRRS");

    tree->Init();
    EXPECT_EQ(CountLogged("Tree\n-Enter\n--Unlock\n---Nothing\n---Key\n--Door\n"), 1);
}

}  // namespace
