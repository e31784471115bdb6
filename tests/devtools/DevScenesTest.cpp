/*
 * Drives the developer scenes through their buttons, fields, keys and touches, then measures what
 * moved, was drawn or was logged. A test opens its scene by name, which also gets the game ready
 * when no scenes are registered yet. It then reaches components through `Tool`, `Press` and `Set`,
 * and runs frames or seconds before checking the outcome. Many references are to live objects, so
 * values needed for comparison are copied before the action that changes them.
 */
#include "devtools/DevToolsTest.h"
#include "devtools/examples/FrameworkExamples.h"
#include "devtools/examples/RobberBehaviour.h"
#include "devtools/limbs/BoneDebugger.h"
#include "devtools/limbs/IkTestBody.h"
#include "devtools/limbs/LegPosEditor.h"
#include "devtools/limbs/LimbMovementDebugger.h"
#include "devtools/limbs/LimbTargetDebugger.h"
#include "devtools/limbs/TestLegController.h"
#include "devtools/record/TouchGestureController.h"
#include "devtools/testing/TestDisplays.h"
#include "platform/animation/Animator.h"
#include "platform/canvas/Canvas.h"
#include "platform/device/Input.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Texture.h"
#include "player/LegTypeDatabase.h"
#include "player/ik/CharacterIKController.h"
#include "player/limbs/LimbBoneController.h"
#include "services/effects/GradientTexture.h"
#include "services/effects/TWWater.h"

namespace {

class DevScenesTest : public DevToolsTest {
protected:
    // The straight distance from the first bone to the last, so a curled or drawn-in limb gives a
    // smaller value than a stretched one.
    static float Span(const chain::Bones& bones) { return Distance(bones.front()->Position(), bones.back()->Position()); }

    // Both events of a key are posted before any frame runs; the two frames after them separate
    // one key from the next, which matters when a letter is repeated.
    void Type(std::string_view keys) {
        for (char key : keys) {
            Input::PostKey(Key(key), true);
            Input::PostKey(Key(key), false);
            RunFrames(2);
        }
    }
};

TEST_F(DevScenesTest, TheBenchLimbDrawsInAndReachesForTheNextFootPoint) {
    Open("Limb bench");
    const TestLegController& bench = Tool<TestLegController>();
    const chain::Bones& bones = bench.limbBoneController->Bones();
    // Taken before the shrink, because `bones` refers to the live limb and would give the shorter
    // span afterwards.
    const float span = Span(bones);
    Press<TestLegController>("ShrinkTail");
    RunSeconds(5.1);
    EXPECT_NEAR(bones.back()->LocalPosition().z, -0.05f, 1e-4f);
    EXPECT_LT(Span(bones), span * 0.7f);

    Press<TestLegController>("UnShrinkTail");
    RunSeconds(10.5);
    // The limb is judged after the body has reached z 2, since the tip must then be close to the
    // new target and not merely stretched out again.
    EXPECT_NEAR(bench.alien->Position().z, 2, 1e-3f);
    EXPECT_LT(Distance(bones.back()->Position(), bench.targetFootPoint->Position()), 0.3f);
}

// Bone 5 is the sample for the whole pose. Its expected depth is read from the default pose first,
// and the half pose must put it at exactly half of that.
TEST_F(DevScenesTest, TheBoneControllerAppliesItsPosesAndReturnsFromAShrink) {
    Open("Limb bench");
    LimbBoneController& controller = Tool<LimbBoneController>();
    const GameObject& bone = *controller.bones[5];
    const float z = controller.defaultPose[5].Position.z;
    Press<LimbBoneController>("SetDefaultPose");
    EXPECT_FLOAT_EQ(bone.LocalPosition().z, z);
    Press<LimbBoneController>("SetHalfPose");
    EXPECT_FLOAT_EQ(bone.LocalPosition().z, z / 2);

    Press<TestLegController>("ShrinkTail");
    RunSeconds(5.1);
    controller.StartRoutine(controller.UnShrink());
    RunSeconds(0.6);
    // The bone must come back to the half pose that was set before the shrink, not to the default
    // pose, so the expected depth is again `z / 2`.
    EXPECT_NEAR(bone.LocalPosition().z, z / 2, 1e-4f);
}

TEST_F(DevScenesTest, BonesAreSteppedInAndReset) {
    Open("Limb bench");
    const BoneDebugger& debugger = Tool<BoneDebugger>();
    const float span = Span(debugger.bones);
    // One press more than there are steps, so the last press also checks that stepping past the
    // end leaves the bones at their final place.
    Press<BoneDebugger>("RotateNextStep", debugger.totalStep + 1);
    RunFrames(2);
    for (Ref<GameObject> bone : debugger.bones) EXPECT_NEAR(bone->LocalPosition().z, -0.05f, 1e-4f);
    Press<BoneDebugger>("RotatePreviousStep", debugger.totalStep + 2);
    // Stepping back may miss the first span by a tenth, whereas ResetBones must restore it to
    // within a thousandth.
    EXPECT_NEAR(Span(debugger.bones), span, span * 0.1f);
    Press<BoneDebugger>("ResetBones");
    EXPECT_NEAR(Span(debugger.bones), span, 1e-3f);

    // With no steps to take, both buttons must leave the step at 0 and the limb as it was.
    Set<BoneDebugger>("totalStep", 0);
    for (const char* button : {"RotateNextStep", "RotatePreviousStep"}) {
        Press<BoneDebugger>(button);
        EXPECT_EQ(debugger.currentStep, 0);
        EXPECT_NEAR(Span(debugger.bones), span, 1e-3f);
    }
}

TEST_F(DevScenesTest, TheBoneBenchTakesNewStartPosesAndCurves) {
    Open("Limb bench");
    BoneDebugger& debugger = Tool<BoneDebugger>();
    Press<BoneDebugger>("RotateNextStep", 4);
    // The span after four steps is the reference: once SaveStartPoses has run, ResetBones must
    // return to this shape, even though two other buttons are pressed in between.
    const float span = Span(debugger.bones);
    for (const char* button : {"SaveStartPoses", "TestAngles", "RotateNextStep", "ResetBones"}) Press<BoneDebugger>(button);
    EXPECT_NEAR(Span(debugger.bones), span, 1e-3f);

    debugger.multiplierCure = Curve::Linear({{0, 2}, {1, 4}});
    Press<BoneDebugger>("FillCurveMultipliers");
    // The multipliers come out one above the curve at its ends: 2 gives 3, and 4 gives 5.
    EXPECT_FLOAT_EQ(debugger.CurveRotateMultipliers.front(), 3);
    EXPECT_FLOAT_EQ(debugger.CurveRotateMultipliers.back(), 5);
    debugger.CurveTest(2);
    EXPECT_EQ(debugger.testCurves[2].Keys().size(), 1u);
    Press<BoneDebugger>("ResetTestCurve");
    EXPECT_TRUE(debugger.testCurves[2].Keys().empty());
}

TEST_F(DevScenesTest, RecordedPosesPlayWithinTheirList) {
    Open("Limb bench");
    LimbMovementDebugger& player = Tool<LimbMovementDebugger>();
    auto& records = player.limbMovementDebuggerDataHolder->LimbMovementDebuggerDatas;
    // Compares bone 5 with the same bone in a recorded pose. The bone is read at each call, so the
    // result changes as the limb plays.
    const auto distanceTo = [&](size_t record) {
        return Distance(player.bones[5]->LocalPosition(), records[record].poses[5].position);
    };
    // Pressed at the start of the list, where there is nothing to go back to; the three forward
    // presses must still end at record 2.
    Press<LimbMovementDebugger>("PlayBackward");
    Press<LimbMovementDebugger>("PlayForward", 3);
    RunFrames(2);
    EXPECT_EQ(player.stage, VisualLimbDebugStage::ShrinkEnd);
    EXPECT_LT(distanceTo(2), 1e-5f);

    Press<LimbMovementDebugger>("PlayForwardAnimated");
    // Measured before any frame runs, so it is the full way the animation has to cover to record
    // 3. A sixtieth of that way is expected to remain when it has finished.
    const float way = distanceTo(3);
    RunSeconds(9);
    EXPECT_NEAR(distanceTo(3), way / 60, 1e-5f);
    Press<LimbMovementDebugger>("PlayForward", 3);
    // Three more presses ask for more records than remain, and the id must stop at 5.
    EXPECT_EQ(player.dataId, 5);

    // `records` refers to the player's own list, so clearing it leaves the buttons nothing to
    // play. None of them may then move the id.
    records.clear();
    player.dataId = 0;
    for (const char* button : {"PlayForward", "PlayForwardAnimated", "PlayBackward"}) Press<LimbMovementDebugger>(button);
    EXPECT_EQ(player.dataId, 0);
}

TEST_F(DevScenesTest, TheLimbChangerDressesItsLimb) {
    Open("Limb bench");
    Set<TestLimbChanger>("isArm", true);
    Set<TestLimbChanger>("legType", int(LimbTypes::Type5));
    // The mesh must match in both respects, the type and the arm variant, because the database
    // gives a mesh for a type and a kind of limb together.
    EXPECT_EQ(Tool<TestLimbChanger>().GetComponentInChildren<SkinnedMeshRenderer>()->mesh,
              LegTypeDatabase::GetData(LimbTypes::Type5)->GetMesh(LimbType::Arm));
}

TEST_F(DevScenesTest, TheTestBodyWalksFromTheFirstTouchAndSteersWithinItsLimits) {
    Open("Test body");
    const IkTestBody& body = Tool<IkTestBody>();
    RunSeconds(1);
    // Compared exactly: without a touch the body must not have moved forward at all, even after a
    // second.
    EXPECT_EQ(body.Owner().Position().z, 0);
    // Three drags of three quarters of the width add up to 2.25 widths to the right; the body must
    // still settle at x 2.83.
    for (int i = 0; i < 3; ++i) Drag(Screen::Size() * Vec2(0.2f, 0.7f), Screen::Size() * Vec2(0.95f, 0.7f));
    Await("a leg to step", [&] { return body.ShrinkingLimbsCount() > 0; });
    RunSeconds(4);
    EXPECT_NEAR(body.CharacterTransform()->Position().x, 2.83f, 0.01f);
    EXPECT_GT(body.Owner().Position().z, 12);
    for (Ref<LimbDebugger> leg : FindComponents<LimbDebugger>())
        EXPECT_LT(Distance(leg->legTarget->Owner().Position(), leg->Owner().Position()), 4) << "a foot is left behind";
}

TEST_F(DevScenesTest, LegGizmosFollowTheManagersSwitches) {
    Open("Test body");
    const Gizmos& drawn = Overlay::Get().LastGizmos();
    // Copied as numbers, because `drawn` is read again after the switches change and the checks
    // compare the increase.
    const size_t spheres = drawn.spheres.size(), lines = drawn.lines.size();
    const auto& debuggers = Tool<LimbTargetDebuggerManager>().limbTargetDebuggers;
    for (const char* flag : {"drawTargetGhostLine", "drawGhostArea", "drawTargets", "showTargetMesh"})
        Set<LimbTargetDebuggerManager>(flag, true);
    // Goes to the inspector directly, since `Press` would pick the component that `Tool` finds,
    // and this test must close the first debugger in the list.
    TestInspector::Press(*debuggers[0], "CloseAll");
    RunFrames();
    // Each debugger still open adds 2 spheres and 5 lines. With four debuggers, one of them
    // closed, that makes 6 spheres and 15 lines.
    EXPECT_EQ(drawn.spheres.size() - spheres, 2 * (debuggers.size() - 1));
    EXPECT_EQ(drawn.lines.size() - lines, 5 * (debuggers.size() - 1));
    EXPECT_FALSE(debuggers[0]->legTarget->IsEnabled());
    EXPECT_TRUE(debuggers[1]->legTarget->IsEnabled());
}

TEST_F(DevScenesTest, ThePoseEditorArrangesTheLegs) {
    Open("Test body");
    const LegPosEditor& editor = Tool<LegPosEditor>();
    Press<LegPosEditor>("RandomizeRotation");
    // The angles are expected to within a hundredth of a degree, so this button has to give the
    // same result on each run.
    EXPECT_NEAR(editor.leftLimbs[0]->LocalEuler().y, 5, 0.01f);
    EXPECT_NEAR(editor.rightLimbs[1]->LocalEuler().y, 270, 0.01f);
    Press<LegPosEditor>("SetOriginalRotation");
    EXPECT_NEAR(editor.leftLimbs[1]->LocalEuler().y, 82, 0.01f);
    Set<LegPosEditor>("randomYRange", Vec2(2, 3));
    Press<LegPosEditor>("RandomizeLegPoseY");
    // A middle of 2.5 with a tolerance of 0.5 is the range from 2 to 3 set above.
    for (Ref<GameObject> leg : editor.legs) EXPECT_NEAR(leg->LocalPosition().y, 2.5f, 0.5f);
}

TEST_F(DevScenesTest, TheFigureCanBeGivenNewTargetsOnce) {
    Open("Humanoid IK");
    // The second press must be refused: the error is expected exactly once, and the head's target
    // must still hang under the common parent.
    Press<CharacterIKController>("Create Targets", 2);
    RunSeconds(1);
    EXPECT_EQ(TakeError("You Create already please delete!!"), 1);
    EXPECT_EQ(Tool<CharacterIKController>().Head->Parent()->Name(), "IKTargetParent");
}

TEST_F(DevScenesTest, TheRobberGoesRoundTheWallsFromDoorToDoor) {
    Open("Framework examples");
    const RobberBehaviour& robber = Tool<RobberBehaviour>();
    std::vector<Bounds> walls;
    for (Ref<MeshRenderer> block : FindComponents<MeshRenderer>())
        if (block->Owner().Name() == "Wall") walls.push_back(block->WorldBounds());
    // Without this, a scene with no object named "Wall" would pass, as the loop below would have
    // nothing to check.
    ASSERT_FALSE(walls.empty());

    for (Ref<GameObject> door : {robber.frontDoor, robber.backDoor, robber.frontDoor}) {
        // The condition also does the checking: whenever it is evaluated, the robber's position
        // seen from above, in x and z, must be outside each wall. Coming within 2 units of the
        // door ends the wait.
        Await(door->Name(), [&] {
            const Vec3 position = robber.Owner().Position();
            for (const Bounds& wall : walls)
                EXPECT_FALSE((Rect{{wall.min.x, wall.min.z}, {wall.max.x, wall.max.z}}.Contains({position.x, position.z})));
            return Distance(position, door->Position()) < 2;
        });
    }
    EXPECT_EQ(robber.diamond->Parent()->Name(), "Town");
}

TEST_F(DevScenesTest, TheStateMachineTimerAndCubeExamplesRun) {
    Open("Framework examples");
    for (int state : {3, 1, 2, 0}) {
        Set<TarvoStateMachineExample>("CurrentState", state);
        RunFrames(2);
        EXPECT_EQ(int(Tool<TarvoStateMachineExample>().CurrentState()), state);
    }

    Set<TarvoWaitExample>("isUpdate", true);
    // Seven seconds hold two complete waits of three, ending at 3 and 6, with a second to spare.
    // The switch goes off before the messages are counted.
    RunSeconds(7);
    Set<TarvoWaitExample>("isUpdate", false);
    EXPECT_EQ(TakeError("3 saniye bekledim"), 2);
    for (const char* button : {"TrySequence", "StepPlay", "StepPlayComplete", "Complete"}) Press<TarvoWaitExample>(button);
    RunSeconds(15);
    EXPECT_EQ(CountLogged("Just StepPlay"), 4);
    EXPECT_EQ(TakeError("3 saniyeBekledim bitti"), 1);
    // Three logged lines contain this text, but two are expected as errors, so the two counts
    // differ on purpose.
    EXPECT_EQ(CountLogged(":update"), 3);
    EXPECT_EQ(TakeError(":update"), 2);
    EXPECT_EQ(TakeError("bekledim"), 4);

    Drag(Screen::Size() * Vec2(0.5f, 0.7f), Screen::Size() * Vec2(0.5f, 0.7f) - Vec2(30, 0));
    // A drag to the left gives a positive angle. At 30 frames a second the product is 36 degrees,
    // accepted within 7.
    EXPECT_NEAR(Tool<StartCubeRotate>().Owner().LocalEuler().y, 36 * 30 * FrameSeconds, 7);
}

TEST_F(DevScenesTest, KeysTakeBlocksFromThePoolAndGiveThemBack) {
    Open("Pool test");
    // After these keys, three Init messages less two Clean messages leave one block, which both
    // the list and the scene must show.
    Type("KKHLJJ");
    EXPECT_EQ(Tool<PoolableTestComponent>().poolables1.size(), 1u);
    EXPECT_EQ(FindComponents<TestPoolable>().size(), 1u);
    EXPECT_EQ(CountLogged("Poolable object Init!"), 3);
    EXPECT_EQ(CountLogged("Poolable object Clean!"), 2);
}

TEST_F(DevScenesTest, TheEffectsAnswerTheirInspectors) {
    Open("Rendering effects");
    Set<TWWaterCameraDepthTextureMode>("depthTextureMode", 0);
    EXPECT_EQ(Camera::Main()->depthTextureMode, DepthTextureMode::None);

    // Both ends get the same colour, so the first texel must be red whichever end the gradient
    // starts from.
    for (const char* end : {"Color1", "Color2"}) Set<GradientTexture>(end, Color::Red);
    Press<GradientTexture>("RegenerateTexture");
    const auto& texels = Tool<GradientTexture>().material->MainTexture()->Bytes();
    EXPECT_EQ(std::vector<int>(texels.begin(), texels.begin() + 3), (std::vector{255, 0, 0}));
}

TEST_F(DevScenesTest, MarkersFollowTheFinger) {
    Open("Touch markers");
    const TouchGestureController& markers = Tool<TouchGestureController>();
    const Vec2 finger = Screen::Size() * Vec2(0.3f, 0.7f);
    Input::PostPress(finger);
    RunFrames(2);
    EXPECT_TRUE(markers.dots[0]->IsActiveSelf());
    // The dot's place is converted to screen coordinates first, so the tolerance of 1 is in the
    // same units as the finger's position.
    EXPECT_LT(Distance(Canvas::SpaceToScreen(markers.dots[0]->Position()), finger), 1);
    Input::PostRelease(finger);
    RunFrames(2);
    EXPECT_FALSE(markers.dots[0]->IsActiveSelf());

    Set<TouchGestureController>("gestureType", int(TouchGestureController::GestureType::Hand));
    Tap(finger);
    const Ref<Animator> hand = markers.hands[0]->GetComponent<Animator>();
    // The hand must still show its press right after the tap and drop it within half a second,
    // unlike the dot, which is checked two frames after the release.
    EXPECT_TRUE(hand->GetBool("isPressed"));
    RunSeconds(0.5);
    EXPECT_FALSE(hand->GetBool("isPressed"));
}

}  // namespace
