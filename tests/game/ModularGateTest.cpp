/*
 * Assigns nine empty pieces to a gate frame, sets its width to 6 and presses the inspector button
 * that lays them out.
 */
#include "game/gates/ModularGateVisualHandler.h"
#include "support/EngineTest.h"
#include "support/TestInspector.h"

namespace {

using ModularGateTest = EngineTest;

TEST_F(ModularGateTest, ItsButtonFitsThePiecesToTheSize) {
    GameObject& root = Scenes::Persistent().CreateObject("Frame");
    ModularGateVisualHandler& frame = root.Add<ModularGateVisualHandler>();
    for (Ref<GameObject>* piece : {&frame.topLeft, &frame.topRight, &frame.bottomLeft, &frame.bottomRight, &frame.top,
                                   &frame.bottom, &frame.left, &frame.right, &frame.center})
        *piece = root.CreateChild("Piece");
    TestInspector::Set(frame, "gateWidth", 6.f);
    TestInspector::Press(frame, "UpdateVisuals");

    // At width 6 the corners and sides sit half the width from the middle, at x = -3 and 3. The
    // top bar keeps 4 of the 6 units and the centre 4.5.
    EXPECT_EQ(frame.topLeft->LocalPosition(), Vec3(-3, 3, 0));
    EXPECT_EQ(frame.right->LocalPosition(), Vec3(3, 1.5f, 0));
    EXPECT_EQ(frame.top->LocalScale(), Vec3(4, 1, 0.1f));
    EXPECT_EQ(frame.center->LocalScale(), Vec3(4.5f, 1.5f, 1));
}

}  // namespace
