/*
 * Drives a figure of two joints through small state machines and reads the result from the joints'
 * positions, the current state and the reported events. Most clips merely hold the left joint at a
 * fixed x, so a position tells directly how clips were blended. Tests pass a controller to Build,
 * set parameters or ask for a state, and run frames at 30 to the second.
 */
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "support/EngineTest.h"

namespace {

using Kind = AnimatorParameterKind;

/// A clip that holds the left joint at one x offset.
AnimationClip Holding(float x) {
    // A looping clip, one second long. It writes only x of joint 0, so the other values show what
    // the animator itself does with the rest pose.
    return {1, true, [x](Pose pose, float) { pose[0].offset.x = x; }};
}

class AnimatorTest : public EngineTest {
protected:
    // Completes the controller with joints named like the children, and pairs them for mirroring.
    // The left joint rests at y = 1 so that a lost rest position would show.
    void Build(AnimatorController controller) {
        controller.joints = {"Left", "Right"};
        controller.mirrorPairs = {{0, 1}};
        GameObject& figure = GameObject::Create("Figure");
        left = figure.CreateChild("Left", {0, 1, 0});
        right = figure.CreateChild("Right");
        animator = figure.Add<Animator>();
        animator->controller = std::make_shared<AnimatorController>(std::move(controller));
    }

    float LeftX() const { return left->LocalPosition().x; }

    Ref<Animator> animator;
    Ref<GameObject> left;
    Ref<GameObject> right;
};

TEST_F(AnimatorTest, ATriggerWaitsForItsTransitionAndIsUsedUpByIt) {
    Build({.parameters = {{"Go", Kind::Trigger}, {"Mode", Kind::Integer}},
           .states = {{.name = "Locked"}, {.name = "Ready"}, {.name = "Gone"}},
           .transitions = {{.from = "Locked", .to = "Ready", .parameter = "Mode", .value = 2},
                           {.from = "Ready", .to = "Gone", .parameter = "Go"},
                           {.from = "Gone", .to = "Ready", .exitTime = 0.5f}}});
    // No transition out of Locked uses the trigger, so it has to stay set until Ready is reached,
    // however many frames pass.
    animator->SetTrigger("Go");
    animator->SetInteger("Mode", 1);
    RunFrames(3);
    EXPECT_EQ(animator->CurrentState(), "Locked");

    // Setting by hash must reach the same parameter as setting by name. The figure then passes
    // through Ready to Gone on the waiting trigger.
    animator->SetInteger(Animator::StringToHash("Mode"), 2);
    RunSeconds(0.4);
    EXPECT_EQ(animator->CurrentState(), "Gone");
    // The exit time of 0.5 has passed by now. Had the trigger not been used up, Ready would lead
    // straight back to Gone.
    RunSeconds(0.4);
    EXPECT_EQ(animator->CurrentState(), "Ready");

    // Unknown names are reported and leave the animator running; they do not throw.
    animator->SetFloat("Misspelt", 1);
    EXPECT_EQ(CountLogged("has no parameter"), 1);
    animator->Play("Nowhere");
    EXPECT_EQ(TakeError("has no state Nowhere"), 1);
}

TEST_F(AnimatorTest, FadesNeverJumpEvenWhenOneCutsIntoAnother) {
    Build({.states = {{.name = "A", .clips = {Holding(0)}},
                      {.name = "B", .clips = {Holding(10)}},
                      {.name = "C", .clips = {Holding(-4)}}}});
    animator->CrossFade("B", 1);
    // Fifteen frames are half of the one-second fade, which puts the joint halfway between 0 and
    // 10.
    RunFrames(15);
    EXPECT_NEAR(LeftX(), 5, 0.01f);

    // The new fade must start from the blended pose at 5. Starting from the full pose of B would
    // jump to 10.
    animator->CrossFade("C", 1);
    RunFrames();
    EXPECT_NEAR(LeftX(), 5, 0.1f);
    RunSeconds(1);
    EXPECT_EQ(left->LocalPosition(), Vec3(-4, 1, 0));
}

TEST_F(AnimatorTest, ParametersBlendPaceAndMirrorAState) {
    Build({.parameters = {{"Style", Kind::Float, 1.25f}, {"Pace", Kind::Float, 3}, {"Start"}, {"Flip", Kind::Bool}},
           .states = {{.name = "Move",
                       .clips = {Holding(0), Holding(4), Holding(8)},
                       .blendParameter = "Style",
                       .speedParameter = "Pace",
                       .startPhaseParameter = "Start",
                       .mirrorParameter = "Flip"}}});
    RunFrames(5);
    // Style 1.25 lies a quarter of the way from the second clip to the third: 4 + 0.25 * 4 = 5.
    // Five frames at pace 3 cover 5 / 30 * 3 = 0.5 of the clip.
    EXPECT_FLOAT_EQ(LeftX(), 5);
    EXPECT_NEAR(animator->NormalizedTime(), 0.5f, 1e-4f);

    animator->SetFloat("Style", 7);
    animator->SetFloat("Start", 0.3f);
    animator->SetBool("Flip", true);
    // Playing the state anew starts it at phase 0.3, and one frame at pace 3 adds 0.1. Style 7 is
    // past the last clip and is held at its value of 8, which mirroring moves to the right joint
    // as -8.
    animator->Play("Move");
    RunFrames();
    EXPECT_NEAR(animator->NormalizedTime(), 0.4f, 1e-4f);
    EXPECT_FLOAT_EQ(LeftX(), 0);
    EXPECT_FLOAT_EQ(right->LocalPosition().x, -8);
}

TEST_F(AnimatorTest, EventsFireOncePerPassAndUnscaledTimeOutlastsAPause) {
    const AnimationClip looping{.length = 0.5f, .events = {{0, "start"}, {0.5f, "tap"}}};
    const AnimationClip single{.length = 0.5f, .loop = false, .events = {{0.5f, "once"}}};
    Build({.states = {{.name = "Loop", .clips = {looping}}, {.name = "Single", .clips = {single}}}});
    std::vector<std::string> events;
    animator->OnEvent.Add(&owner, [&](const std::string& name) { events.push_back(name); });

    // With time stopped not even the event at the very start of the clip may fire.
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_TRUE(events.empty());

    animator->useUnscaledTime = true;
    RunSeconds(0.9);
    animator->Play("Single");
    RunSeconds(2);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "tap", "start", "tap", "once"}));
}

TEST_F(AnimatorTest, AFarFigureKeepsItsStateButIsNotPosed) {
    // The transition names neither a source nor a condition, so the state changes without any
    // parameter being set.
    Build({.states = {{.name = "Rest"}, {.name = "Out", .clips = {Holding(2)}}}, .transitions = {{.to = "Out"}}});
    animator->cullDistance = 50;
    GameObject& camera = GameObject::Create("Camera").SetPosition({0, 0, -60});
    camera.Add<Camera>();
    // At 60 units, beyond the limit of 50, the state still advances but the joint stays at rest.
    // At 40 units one frame is enough to pose it.
    RunSeconds(1);
    EXPECT_EQ(animator->CurrentState(), "Out");
    EXPECT_EQ(LeftX(), 0);

    camera.SetPosition({0, 0, -40});
    RunFrames();
    EXPECT_EQ(LeftX(), 2);
}

}  // namespace
