/*
 * Checks the inverse kinematics controller on a real figure, by comparing bone positions with the
 * targets they should reach. The constructor stops the figure's animation and creates the targets,
 * and a test then moves targets, switches parts on and runs frames for the solver to act. Between
 * them the tests cover the hand, its elbow hint and weight, the head, and the tweened poses.
 */
#include "content/humans/Figure.h"
#include "platform/animation/Animator.h"
#include "player/ik/CharacterIKController.h"
#include "support/EngineTest.h"

namespace {

using Parts = CharacterIKController::IKParts;
using Weight = CharacterIKController::WeightType;
using Target = IkPosition::IKTransformType;

class CharacterIKControllerTest : public EngineTest {
protected:
    CharacterIKControllerTest() {
        Animator& figure = content::AddFigure(GameObject::Create("Stage"), content::EarthLooks().front());
        // A frozen animation keeps the animated pose the same from frame to frame. Otherwise the
        // positions noted before the solver acts would be no baseline for later checks.
        figure.speed = 0;
        rig = *figure.humanoid;
        arm = rig.limbs[size_t(IkGoal::RightHand)];
        ik = figure.Owner().Add<CharacterIKController>();
        ik->CreateTargets();
        ik->startWeight = 1;
        RunFrames();
    }

    Ref<CharacterIKController> ik;
    HumanoidRig rig;
    HumanoidRig::Limb arm;
};

TEST_F(CharacterIKControllerTest, AHandReachesItsGoalByWeightWithTheElbowTowardsTheHint) {
    const Vec3 animated = arm.end->Position();
    const Vec3 goal = arm.upper->Position() + Vec3(0, 0, 0.3f);
    ik->HandRight.target->SetPosition(goal).SetEulerAngles({0, 40, 0});
    ik->HandRight.hint->SetPosition(arm.upper->Position() + vec::Up);
    ik->HandRight.useRotation = true;
    RunFrames();
    EXPECT_LT(Distance(arm.end->Position(), animated), 1e-4f) << "its bit is off";

    // Parts is a set of switches: the target and rotation given above had no effect until this one
    // was on.
    ik->Parts = Parts::HandRight;
    RunFrames();
    EXPECT_LT(Distance(arm.end->Position(), goal), 1e-3f);
    EXPECT_LT(Angle(arm.end->Rotation(), Euler(0, 40, 0)), 0.5f);
    EXPECT_LT(arm.lower->Position().y, goal.y + 0.1f);

    // The hint lies straight above the shoulder. Without it the elbow hangs below goal.y + 0.1,
    // and with it the elbow lifts above that line while the hand stays on the goal.
    ik->HandRight.useHint = true;
    RunFrames();
    EXPECT_LT(Distance(arm.end->Position(), goal), 1e-3f);
    EXPECT_GT(arm.lower->Position().y, goal.y + 0.1f);

    ik->HandRight.useWeight = true;
    ik->SetWeight(0.5f, 0.2f, Weight::HandRight);
    // Outlasts the 0.2 second tween, so the weight has settled at 0.5 and the hand is halfway
    // between its animated place and the goal.
    RunSeconds(0.5);
    EXPECT_LT(Distance(arm.end->Position(), Lerp(animated, goal, 0.5f)), 1e-3f);
}

TEST_F(CharacterIKControllerTest, TheHeadLooksAtItsTargetAndItsWeightIsNeverTweened) {
    ik->Parts = Parts::Head;
    ik->useHeadWeight = true;
    ik->Head->SetPosition({3, 2, 4});
    // The duration of 10 must not matter for the head: it faces the target within the next frames.
    ik->SetWeight(1, 10, Weight::Head);
    RunFrames();
    EXPECT_LT(Angle(rig.head->Forward(), ik->Head->Position() - rig.head->Position()), 0.5f);
}

TEST_F(CharacterIKControllerTest, ANewPoseStopsTheLastWhereItIsAndTargetsAreMadeOnce) {
    ik->SetPose({{{Target::KneeLeft, {4, 0, 0}}}}, 0.5f);
    RunFrames(5);
    const float reached = ik->FootLeft.hint->LocalPosition().x;
    // The knee is under way from 0 to 4, so the next pose interrupts a tween that is truly
    // running.
    EXPECT_TRUE(reached > 1 && reached < 3) << reached;

    ik->SetPose({{{Target::Head, {1, 2, 3}}}}, 0.005f);
    // No frame has run since SetPose, so a duration this short is applied within the call.
    EXPECT_EQ(ik->Head->LocalPosition(), Vec3(1, 2, 3));
    RunSeconds(1);
    // The old tween is stopped, not completed: the knee stays where it was instead of going on to
    // 4.
    EXPECT_EQ(ik->FootLeft.hint->LocalPosition().x, reached);

    ik->CreateTargets();
    EXPECT_EQ(TakeError("You Create already please delete!!"), 1);
    EXPECT_EQ(ik->Head->LocalPosition(), Vec3(1, 2, 3));
}

}  // namespace
