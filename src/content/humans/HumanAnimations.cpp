/*
 * Computes the figures' animations from sines instead of stored keyframes, and assembles the
 * controller that plays them. A clip is a function that writes joint angles, offsets and scales
 * into a pose for a phase from 0 to 1. Small helpers pose limbs, crouch, squash or flail, and the
 * clips layer them, so the order of calls matters: most helpers overwrite a joint, a few add to
 * it. In looping clips the sines go through whole cycles, so that the end meets the start.
 * `MakeController` then gathers the clips into states joined by triggers.
 */
#include "content/humans/HumanAnimations.h"

#include "content/humans/Skeleton.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Assets.h"

namespace content {
namespace {

using namespace joint;

/// The ground that one cycle of two steps covers. These clips play at the figure's speed, so it is their length too.
constexpr float RunStride = 2.5f;
// A longer stride makes the feet slide less at high speed but also slows the steps, as the clip
// takes longer to cover.
constexpr float WalkStride = 1.5f;

/// A sine that goes through `cycles` in one pass of a clip.
float Wave(float phase, float cycles = 1, float shift = 0) { return std::sin((phase * cycles + shift) * 2 * Pi); }
/// From 0 up to 1 and back between two phases.
float Arc(float phase, float from, float to) { return std::sin(InverseLerp(from, to, phase) * Pi); }

/// Degrees: how far a limb is swung forward and spread out, and how far its middle joint is bent.
struct Swing {
    float forward = 0;
    float out = 0;
    float bend = 0;
    /// Turns the whole arm towards the middle of the body.
    float inward = 0;
    /// Waves the forearm sideways.
    float flap = 0;
};

// Replaces both joints' angles, so a later call for the same arm wins. `side` is 1 for the right
// and -1 for the left, which mirrors the sideways angles. Forward and bend are negated because a
// negative turn about x raises a hanging limb to the front.
void PoseArm(Pose pose, int side, Swing swing) {
    pose[Arm(side)].euler = {-swing.forward, -side * swing.inward, side * swing.out};
    pose[Arm(side) + 1].euler = {-swing.bend, 0, side * swing.flap};
}

// The knee bends the opposite way to the elbow, so its sign is positive. The ankle is left alone
// unless `footFlat` is set.
void PoseLeg(Pose pose, int side, Swing swing, bool footFlat = false) {
    pose[Thigh(side)].euler = {-swing.forward, 0, side * swing.out};
    pose[Thigh(side) + 1].euler.x = swing.bend;
    // Undoes the turns above it. For a thigh at 10 and a knee at 20 the foot gets 10 - 20 = -10,
    // and -10 + 20 - 10 = 0 keeps the sole level.
    if (footFlat) pose[Thigh(side) + 2].euler.x = swing.forward - swing.bend;
}

/// Bends the knees by lowering the hips, with the feet staying where they are.
void Squat(Pose pose, float degrees, float spread = 4) {
    constexpr float LegLength = 0.45f;
    // Bending the knee by twice the angle tilts the shin back as far as the thigh goes forward, so
    // the ankle stays below the hip.
    for (int side : BothSides) PoseLeg(pose, side, {.forward = degrees, .out = spread, .bend = 2 * degrees}, true);
    // The height that the bent legs lose: at 60 degrees 0.45 * (1 - 0.5) = 0.225. It is
    // subtracted, so an offset that is set afterwards with a plain assignment would lift the feet
    // off the ground.
    pose[Hips].offset.y -= LegLength * (1 - std::cos(degrees * Deg2Rad));
}

// Widens by half of what it flattens, which about keeps the volume: for 0.1 it is 1.05 * 1.05 *
// 0.9 = 0.99. A negative amount stretches.
void Squash(Pose pose, float amount) { pose[Hips].scale = {1 + amount / 2, 1 - amount, 1 + amount / 2}; }

void FlailArms(Pose pose, float t, float cycles) {
    for (int side : BothSides) {
        // A quarter of a cycle either way puts the arms half a cycle apart, so one goes up as the
        // other comes down.
        const float shift = side * 0.25f;
        PoseArm(pose, side,
                {.forward = -12, .out = 112 + 20 * Wave(t, cycles, shift), .flap = 20 + 28 * Wave(t, cycles, shift - 0.2f)});
    }
}

void SadIdle(Pose pose, float t) {
    const float sigh = Wave(t);
    Squat(pose, 10 + 4 * sigh);
    pose[Spine].euler = {6 + 3 * sigh, 9 * Wave(t, 1, 0.3f), 0};
    pose[Head].euler = {-4 + 5 * sigh, 16 * Wave(t, 1, 0.15f), 5};
    for (int side : BothSides) PoseArm(pose, side, {.forward = 16 + 4 * sigh, .out = 12, .bend = 6});
}

void RegularIdle(Pose pose, float t) {
    // Three small bounces for each look around. The angle stays between 2 and 16, so the knees do
    // not bend backwards.
    Squat(pose, 9 + 7 * Wave(t, 3), 6);
    pose[Spine].euler = {-3, 10 * Wave(t), 0};
    // The clamp cuts the tops off the sine, so the head turns quickly, rests at 34 degrees and
    // then turns to the other side.
    pose[Head].euler = {-10, Clamp(60 * Wave(t, 1, 0.04f), -34, 34), 0};
    for (int side : BothSides) PoseArm(pose, side, {.forward = -6, .out = 48, .flap = -85});
}

void Waving(Pose pose, float t) {
    Squat(pose, 12 + 10 * Wave(t, 2));
    pose[Spine].euler.z = 7 + 3 * Wave(t, 2);
    pose[Head].euler = {-14, 0, 7 + 4 * Wave(t, 2, -0.1f)};
    PoseArm(pose, 1, {.forward = -15, .out = 108, .flap = 22 + 30 * Wave(t, 3)});
    PoseArm(pose, -1, {.out = 22, .bend = 15});
}

void Dancing(Pose pose, float t) {
    // Two dips for each sway of the hips, one on either side.
    Squat(pose, 22 + 16 * Wave(t, 2, 0.25f), 9);
    pose[Hips].offset.x = 0.05f * Wave(t);
    pose[Hips].euler.y = 16 * Wave(t);
    pose[Spine].euler.z = 8 * Wave(t);
    pose[Head].euler = {-10 + 6 * Wave(t, 2), -10 * Wave(t), -11 * Wave(t, 1, -0.1f)};
    for (int side : BothSides) PoseArm(pose, side, {.forward = 35 + 30 * side * Wave(t), .out = 36, .bend = 80});
}

void RunningLegs(Pose pose, float t, float bounce) {
    for (int side : BothSides) {
        const float shift = side * 0.25f;
        // The knee runs about a third of a cycle ahead of the thigh. Its bend stays between 7 and
        // 103 degrees, so it does not snap the wrong way.
        PoseLeg(pose, side, {.forward = 10 + 55 * Wave(t, 1, shift), .out = 4, .bend = 55 + 48 * Wave(t, 1, shift + 0.33f)});
    }
    // Peaks twice in a clip, when the legs are farthest apart, and is 0 as they pass each other.
    // The body rises and stretches with it.
    const float flight = std::abs(Wave(t, 1, 0.25f));
    pose[Hips].offset.y = bounce * flight - 0.03f;
    pose[Hips].euler.y = -9 * Wave(t, 1, 0.25f);
    Squash(pose, 0.04f - 0.08f * flight);
}

void RegularRun(Pose pose, float t) {
    RunningLegs(pose, t, 0.13f);
    pose[Spine].euler = {14, 20 * Wave(t, 1, 0.25f), 0};
    pose[Head].euler = {-12, -9 * Wave(t, 1, 0.25f), 3 * Wave(t)};
    // The minus sets each arm against the leg on its own side: at phase 0 the right leg is in
    // front and the right arm behind.
    for (int side : BothSides) PoseArm(pose, side, {.forward = -62 * side * Wave(t, 1, 0.25f), .out = 26, .bend = 75});
}

void LookBackRun(Pose pose, float t) {
    RegularRun(pose, t);
    // Keeps the legs and arms of the regular run and replaces the turn of spine and head. Together
    // they turn the face by about 42 + 92 = 134 degrees, to look over the shoulder.
    pose[Spine].euler = {6, 42 + 9 * Wave(t, 1, 0.25f), 0};
    pose[Head].euler = {-18, 92 + 5 * Wave(t), 0};
}

void GoofyRun(Pose pose, float t) {
    RunningLegs(pose, t, 0.2f);
    pose[Spine].euler = {-9, 8 * Wave(t, 1, 0.25f), 8 * Wave(t)};
    pose[Head].euler = {-12, 0, 9 * Wave(t, 1, -0.12f)};
    FlailArms(pose, t, 1);
}

/// A duck, a leap with everything spread out, and a landing with knocking knees.
void Startle(Pose pose, float t) {
    // The leap peaks at phase 0.325. The two ducks, before and after, overlap its ends a little,
    // so the crouch flows into the jump and back.
    const float leap = Arc(t, 0.1f, 0.55f);
    const float duck = Arc(t, 0, 0.13f) + Arc(t, 0.52f, 0.72f);
    // Sets in with the landing, grows until phase 0.7 and goes on to the end.
    const float tremble = InverseLerp(0.55f, 0.7f, t) * Wave(t, 9);
    Squat(pose, 12 + 30 * duck + 22 * leap, 5 + 32 * leap);
    Squash(pose, 0.12f * duck - 0.12f * leap);
    // Added to what `Squat` has set, because the crouch must remain part of the height.
    pose[Hips].offset += Vec3(0.02f * tremble, 0.8f * leap, 0);
    pose[Spine].euler.x = -14 * InverseLerp(0.05f, 0.2f, t);
    pose[Head].euler = {-12, 9 * tremble, 0};
    pose[Head].scale = Vec3(1 + 0.18f * leap);
    FlailArms(pose, t, 4);
}

void Terrify(Pose pose, float t) {
    for (int side : BothSides) {
        // Cutting off the negative half keeps a foot down while the other is lifted, so the legs
        // take turns stamping.
        const float lift = std::max(0.f, Wave(t, 2, side * 0.25f));
        PoseLeg(pose, side, {.forward = 8 + 50 * lift, .out = 7, .bend = 16 + 70 * lift});
    }
    pose[Hips].offset.y = 0.06f * std::abs(Wave(t, 2, 0.25f)) - 0.01f;
    pose[Spine].euler = {-8, 12 * Wave(t), 5 * Wave(t, 2)};
    pose[Head].euler = {-14, 22 * Wave(t, 1, -0.1f), 0};
    FlailArms(pose, t, 3);
}

void Sit(Pose pose, float t) {
    pose[Hips].offset.y = -0.36f + 0.012f * Wave(t, 4);
    pose[Head].euler = {-4, Clamp(110 * Wave(t), -65, 65), 3 * Wave(t, 4)};
    for (int side : BothSides) {
        // The thighs are almost level and the knees little bent, so the figure sits with its legs
        // stretched out in front.
        PoseLeg(pose, side, {.forward = 88, .out = 6, .bend = 18});
        PoseArm(pose, side, {.forward = 50, .out = 12, .bend = 35});
    }
}

void Caught(Pose pose, float t) {
    for (int side : BothSides)
        PoseLeg(pose, side, {.forward = 50 * side * Wave(t), .out = 22, .bend = 45 + 40 * side * Wave(t, 1, 0.3f)});
    pose[Spine].euler = {-14, 0, 10 * Wave(t)};
    pose[Head].euler = {-15, 20 * Wave(t), 0};
    FlailArms(pose, t, 1);
}

/// The gun lies along the right forearm, which is held level and straight ahead whatever the lean.
void HoldGun(Pose pose, float lean) {
    constexpr float Twist = 22;
    pose[Spine].euler = {lean, Twist, 0};
    // Takes back the spine's lean and twist, so the eyes stay on the target, 8 degrees raised.
    pose[Head].euler = {-lean - 8, -Twist, -6};
    // Forward and bend add up to 90 + lean, and the spine's lean takes the rest off again: for 14
    // it is 56 + 48 - 14 = 90, which is level. `inward` cancels the twist in the same way, so a
    // change to one number needs its partner changed too.
    PoseArm(pose, 1, {.forward = 42 + lean, .bend = 48, .inward = Twist});
    PoseArm(pose, -1, {.forward = 66 + lean, .bend = 14, .inward = 32});
}

AnimationClip Aiming(float squat, float lean) {
    // Captures by value, as the clip outlives this call.
    return {1.2f, true, [=](Pose pose, float t) {
                Squat(pose, squat + 4 * Wave(t), 12);
                HoldGun(pose, lean);
            }};
}

AnimationClip BackingAway(float squat, float lean) {
    return {WalkStride, true, [=](Pose pose, float t) {
                Squat(pose, squat + 5 * Wave(t, 2), 8);
                for (int side : BothSides) {
                    // Steps are added to the angles from `Squat`, so they must come after it.
                    pose[Thigh(side)].euler.x += 26 * side * Wave(t);
                    // The knee bends further just while its thigh swings back. The foot is lifted
                    // on the way back and stands on the way forward, which makes this a backwards
                    // walk.
                    pose[Thigh(side) + 1].euler.x += 30 * std::max(0.f, side * Wave(t, 1, 0.25f));
                }
                HoldGun(pose, lean);
            }};
}

// A blend parameter refers to clips by their place in the list, so reordering them changes what
// the values set by other code mean. Idle has to stay first, because `MakeController` gives the
// first state no trigger.
std::vector<AnimatorState> States() {
    return {
        {.name = "Idle",
         .clips = {{3.2f, true, SadIdle}, {3.6f, true, RegularIdle}, {1.4f, true, Waving}, {0.95f, true, Dancing}},
         .blendParameter = "IdleType",
         .mirrorParameter = "Reverse"},
        {.name = "GetCaught", .clips = {{0.3f, true, Caught}}},
        {.name = "Run",
         .clips = {{RunStride, true, LookBackRun}, {RunStride, true, RegularRun}, {RunStride, true, GoofyRun}},
         .blendParameter = "RunType",
         .speedParameter = "RunSpeed",
         .mirrorParameter = "Reverse"},
        {.name = "Startle", .clips = {{1, false, Startle}}, .mirrorParameter = "Reverse"},
        {.name = "Terrify",
         .clips = {{0.9f, true, Terrify}},
         .startPhaseParameter = "TerrifyStartFrame",
         .mirrorParameter = "TerrifyMirrorState"},
        {.name = "Sit", .clips = {{3, true, Sit}}, .mirrorParameter = "Reverse"},
        {.name = "Attack",
         .clips = {Aiming(14, 3), Aiming(56, 14), BackingAway(44, 14), BackingAway(16, 3)},
         .blendParameter = "AttackType",
         .speedParameter = "AttackSpeed"},
    };
}

AnimatorController MakeController() {
    using Kind = AnimatorParameterKind;
    AnimatorController controller;
    controller.joints = JointNames();
    // Pairs the three joints of each limb with their opposites, which relies on them being
    // numbered in a row.
    for (int step = 0; step < 3; ++step) {
        controller.mirrorPairs.push_back({ArmL + step, ArmR + step});
        controller.mirrorPairs.push_back({ThighL + step, ThighR + step});
    }
    // The two speeds start at 1, so the clips play at their normal pace until someone sets them.
    controller.parameters = {{"RunType"},
                             {"IdleType"},
                             {"Reverse"},
                             {"TerrifyStartFrame"},
                             {"AttackType"},
                             {"TerrifyMirrorState", Kind::Bool},
                             {"RunSpeed", Kind::Float, 1},
                             {"AttackSpeed", Kind::Float, 1}};
    controller.states = States();

    // Each state but the first has a trigger of its own name, which works from anywhere except a catch.
    for (const AnimatorState& to : std::span(controller.states).subspan(1)) {
        const AnimatorId trigger{std::string_view(to.name)};
        controller.parameters.push_back({trigger, Kind::Trigger});
        for (const AnimatorState& from : controller.states) {
            // Nothing leads out of a catch. Other states may restart themselves: six targets from
            // six sources make 36 transitions, Run to Run among them.
            if (from.name != "GetCaught")
                controller.transitions.push_back({.from = from.name, .to = to.name, .parameter = trigger, .fade = 0.12f});
        }
    }
    return controller;
}

}  // namespace

// Figures share this one controller, which is const; what differs between them is set on their own
// animators.
std::shared_ptr<const AnimatorController> HumanAnimatorController() {
    return Assets::Cached<AnimatorController>("Human", MakeController);
}

}  // namespace content
