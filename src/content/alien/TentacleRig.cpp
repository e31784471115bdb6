/*
 * Puts together the objects that make a tentacle move: a chain of nested bones, the renderer and
 * the animating components, plus two particle effects. AddTentacle returns them in a rig, which
 * AddLimbVisual then wires into a limb's controller. AddSteppingLeg does both for a leg, after
 * creating the foot points that its solver needs as a target.
 */
#include "content/alien/TentacleRig.h"

#include "content/Palette.h"
#include "content/alien/TentacleMesh.h"
#include "content/effects/Effects.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ChainAnimator.h"
#include "platform/animation/FabrikSolver.h"
#include "platform/core/Assets.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "player/limbs/LimbBase.h"
#include "player/limbs/LimbLegController.h"
#include "player/limbs/LimbVisualController.h"
#include "player/limbs/ReachingArm.h"

namespace content {
namespace {

// The spacing must match the bones the mesh is skinned to, or the skin would be distorted even at
// rest.
constexpr float BoneLength = LimbVisualController::ArmLength / (TentacleBones - 1);
/// Effects play on the limb a little way out from the body.
constexpr Vec3 EffectPosition{0, 0.3f, -0.8f};

std::string BoneName(int bone) { return fmt::format("Bone {}", bone); }

/// A still pose: `bend` gives each bone's pitch from its place along the limb, and `length` scales the limb.
AnimationClip LimbPose(float length, float (*bend)(float along)) {
    return {.sample = [=](Pose pose, float) {
        // The root bone keeps its own place and pitch. A pose of one bone skips the loop, so the
        // division by zero below is never reached.
        for (size_t bone = 1; bone < pose.size(); ++bone) {
            // Bones run towards -z, so a positive offset draws each one nearer its parent: a
            // length of 0.8 takes a fifth off every gap.
            pose[bone].offset.z = BoneLength * (1 - length);
            pose[bone].euler.x = bend(float(bone) / float(pose.size() - 1));
        }
    }};
}

AnimatorController TentacleController() {
    AnimatorController controller;
    // The names come from the function that also names the bone objects, so joints and objects
    // can't drift apart.
    for (int bone = 0; bone < TentacleBones; ++bone) controller.joints.push_back(BoneName(bone));
    controller.parameters = {{"Normal", AnimatorParameterKind::Trigger}};
    // Pitches add up from bone to bone, so small numbers go a long way: Lying runs from -4.2 to 7
    // degrees, and its fifteen bones together turn the tip by 21.
    controller.states = {
        // Sprawled out for the merge area, and then reared up like a cobra.
        {.name = "Lying", .clips = {LimbPose(0.8f, [](float along) { return Lerp(-5.f, 7.f, along); })}},
        {.name = "Normal", .clips = {LimbPose(0.8f, [](float along) { return 8 * std::sin(along * 7.5f) + 7 * along * along; })}},
    };
    // This is the only transition, so once reared up the limb doesn't lie down again through this
    // controller.
    controller.transitions = {{.to = "Normal", .parameter = "Normal", .fade = 0.5f}};
    return controller;
}

}  // namespace

TentacleRig AddTentacle(GameObject& parent, Ref<GameObject> target, int variant) {
    TentacleRig rig;
    GameObject& object = parent.CreateChild("Tentacle");
    rig.object = object;
    // Each bone is a child of the one before, so turning one carries everything beyond it along.
    // The list must be complete before the components below receive it.
    for (int bone = 0; bone < TentacleBones; ++bone)
        rig.bones.push_back(bone == 0 ? object.CreateChild(BoneName(0))
                                      : rig.bones.back()->CreateChild(BoneName(bone), vec::Back * BoneLength));

    rig.renderer = object.Add<SkinnedMeshRenderer>([&](SkinnedMeshRenderer& renderer) { renderer.SetBones(rig.bones); });
    if (target) {
        rig.animator = object.Add<Animator>(
            [](Animator& animator) { animator.controller = Assets::Cached<AnimatorController>("Tentacle", TentacleController); });
        rig.solver = object.Add<FabrikSolver>([&](FabrikSolver& solver) {
            solver.bones = rig.bones;
            solver.target = target;
            // The chain animator gets this solver and the same bones, so the solver leaves the
            // moving to it.
            solver.moveBones = false;
        });
    }
    rig.chain = object.Add<ChainAnimator>([&](ChainAnimator& chain) {
        chain.bones = rig.bones;
        chain.solver = rig.solver;
        // The speed repeats after five variants but the offset doesn't: variants 0 and 5 both wave
        // at 2.4, with offsets of 0 and 12.
        chain.waveOffset = 2.4f * float(variant);
        chain.wavingSpeed = 2.4f + 0.25f * float(variant % 5);
    });

    // The effects hang beside the tentacle, not on a bone, so they stay put while it waves.
    GameObject& effects = parent.CreateChild("Effects", EffectPosition);
    rig.levelUpParticle = AddSparkleBurst(effects, palette::Money, 1.1f);
    rig.creationParticle = AddPuff(effects, Color::White, 0.8f);
    return rig;
}

LimbVisualController& AddLimbVisual(const TentacleRig& rig, LimbBase& limb, LimbType kind) {
    return rig.object->Add<LimbVisualController>([&](LimbVisualController& visual) {
        visual.limbType = kind;
        visual.warningColor = Color::Hex(0xD01818);
        visual.addColor = Color::Hex(0xB8FF8A);
        visual.bones = rig.bones;
        visual.ikFabricLeg = rig.solver;
        visual.tailAnimator = rig.chain;
        visual.legRenderer = rig.renderer;
        visual.animator = rig.animator;
        visual.levelUpParticle = rig.levelUpParticle;
        visual.extraArmParticle = rig.levelUpParticle;
        visual.creationParticle = rig.creationParticle;
        visual.limbBase = limb;
        // This comes after the references above are set, as the update may need them.
        visual.UpdateVisual(nullptr);
        limb.limbVisual = visual;
    });
}

GameObject& AddReach(ReachingArm& arm, GameObject& parent, Vec3 restPosition, GameObject& mouth) {
    arm.armReachRoot = parent.CreateChild("Reach", restPosition);
    arm.pullVerticalMovementRoot = arm.armReachRoot->CreateChild("Hop");
    arm.pullTargetRoot = mouth;
    // The rest point is a sibling of the reach root at the same position, so it stays behind to
    // mark home when the reach root moves.
    return parent.CreateChild("Rest point", restPosition);
}

LimbLegController& AddSteppingLeg(LimbBase& leg, GameObject& footing, Vec3 foot, int variant) {
    // Feet land well ahead, or at running speed they would only ever trail behind.
    constexpr Vec3 Lead{0, 0, 1.9f};
    // The anchor is drawn in towards the body's middle. A foot at (1, 0, 0.5) gets its anchor at
    // (0.7, 0, 2.02) and its rest point at (1, 0, 2.4).
    constexpr Vec3 AnchorShift{0.7f, 1, 1};

    LimbLegController& stepping = leg.Owner().Add<LimbLegController>();
    GameObject& points = footing.CreateChild(leg.Owner().Name()).CreateChild("Foot points");
    stepping.targetParent = points.CreateChild("Anchor", foot * AnchorShift + Lead * 0.8f);
    stepping.targetGhost = points.CreateChild("Rest point", foot + Lead);
    stepping.target = points.CreateChild("Foot", foot).SetParent(stepping.targetParent);
    stepping.slimeParticle = AddSlimeSplash(points, palette::Slime, 0.45f);

    // The foot must exist by now: without a target, AddTentacle would leave out the solver and the
    // animator.
    const TentacleRig rig = AddTentacle(leg.Owner(), stepping.target, variant);
    stepping.ikSolver = rig.solver;
    stepping.limbVisualController = AddLimbVisual(rig, leg, LimbType::Leg);
    stepping.limbVisualController->limbLegController = stepping;
    return stepping;
}

}  // namespace content
