/*
 * Builds three developer scenes for limbs: a bench of separate tentacles, a test body on four
 * stepping legs, and a human figure with IK targets. On the bench, AddBenchLimb makes each
 * tentacle, and the Add functions hand its bones, chain and solver to one debug component each. In
 * the test body, the legs are wired first and LegStarter sets them going when the scene starts.
 * Both limb scenes add the limb database before anything that looks limbs up by type.
 */
#include "content/Palette.h"
#include "content/alien/BodyModels.h"
#include "content/alien/Limbs.h"
#include "content/alien/TentacleRig.h"
#include "content/devscenes/DevScenes.h"
#include "content/flow/FlowContent.h"
#include "content/humans/Figure.h"
#include "devtools/limbs/BoneDebugger.h"
#include "devtools/limbs/IkTestBody.h"
#include "devtools/limbs/LegPosEditor.h"
#include "devtools/limbs/LimbMovementDebugger.h"
#include "devtools/limbs/LimbTargetDebugger.h"
#include "devtools/limbs/TestLegController.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ChainAnimator.h"
#include "platform/animation/FabrikSolver.h"
#include "platform/render/Camera.h"
#include "platform/render/GroundShadow.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "player/LegTypeDatabase.h"
#include "player/body/BodyModel.h"
#include "player/ik/CharacterIKController.h"
#include "player/limbs/LegController.h"
#include "player/limbs/LimbBoneController.h"
#include "player/limbs/LimbLegController.h"

namespace content {
namespace {

/// A tentacle that leaves a post towards the right. With a target, it reaches for that.
TentacleRig AddBenchLimb(GameObject& parent, const std::string& name, Vec3 position, LimbTypes level,
                         Ref<GameObject> target = nullptr) {
    GameObject& mount = parent.CreateChild(name, position).SetLocalRotation(LimbRotation(90, 25));
    AddBlock(mount, "Post", {}, Vec3(0.6f), palette::Ink);
    const TentacleRig rig = AddTentacle(mount, target, int(level));
    // The level must be in the catalogue, as its entry is used at once. Mesh and materials come
    // from there, so the limb looks as it does in the game.
    const LimbData data = FindLimbData(LimbCatalogue(), level);
    rig.renderer->mesh = data->LegMesh;
    rig.renderer->SetSharedMaterials(data->MainLegRendererMaterials);
    rig.chain->FollowIk(target);
    return rig;
}

/// A curl that is `size` of its full length and bend.
std::vector<BonePose> Curl(const chain::Bones& bones, float size) {
    // Works from the bones' present local positions and does not move them. Size 1 keeps the full
    // length and turns each bone by (-5, 0, 3) degrees, size 0 leaves 0.3 of the length and no
    // bend, and 0.8 gives 0.86 of the length with (-4, 0, 2.4). Applying a result and calling this
    // again would shorten the limb twice.
    std::vector<BonePose> poses;
    for (Ref<GameObject> bone : bones)
        poses.push_back({bone->LocalPosition() * Lerp(0.3f, 1.f, size), Euler(-5 * size, 0, 3 * size)});
    return poses;
}

LimbBoneController& AddBoneController(GameObject& holder, const TentacleRig& rig) {
    LimbBoneController& controller = holder.Add<LimbBoneController>();
    // The bones come first, as both poses below are made from them.
    controller.bones = rig.bones;
    controller.CreateDefaultPose();
    controller.CreateHalfPose();
    return controller;
}

void AddStepBench(GameObject& tools) {
    GameObject& alien = tools.CreateChild("Alien");
    GameObject& foot = tools.CreateChild("Foot", {0.5f, 0, 0});
    GameObject& nextFoot = tools.CreateChild("Next foot", {1, 0, 2.6f});
    // Measured from its mount, the foot starts 1.7 to the side. The next foot is 2.2 to the side
    // and 0.6 ahead of the target limb's mount, which itself stands 2 further along z, so the step
    // includes the alien's own advance.
    const TentacleRig limb = AddBenchLimb(alien, "Stepping limb", {-1.2f, 0.8f, 0}, LimbTypes::Type1, foot);
    // It stands where the stepping limb will be after its step, and shows the pose that this is to take.
    const TentacleRig model = AddBenchLimb(tools, "Target limb", {-1.2f, 0.8f, 2}, LimbTypes::Type2, nextFoot);
    model.renderer->tint = Color::White.WithAlpha(0.4f);

    TestLegController& bench = tools.Add<TestLegController>();
    bench.tailAnimator = limb.chain;
    bench.limbBoneController = AddBoneController(tools, limb);
    bench.animator = limb.animator;
    bench.ikTarget = foot;
    bench.alien = alien;
    // This controller lives on the target limb and the other one on the tools object, so each
    // holds the poses of its own bones.
    bench.targetLimbBoneController = AddBoneController(*model.object, model);
    bench.targetFootPoint = nextFoot;
    bench.targetSolver = model.solver;
}

void AddBoneBench(GameObject& tools) {
    const TentacleRig limb = AddBenchLimb(tools, "Bone stepping limb", {-1.2f, 0.8f, 4}, LimbTypes::Type4);
    // Takes the chain's own motion out, so that the bones stay in the pose that is applied next.
    limb.chain->amount = 0;
    chain::Apply(Curl(limb.bones, 1), limb.bones);

    BoneDebugger& debugger = tools.Add<BoneDebugger>();
    debugger.totalStep = 10;
    debugger.firstBoneCurve = Curve::EaseInOut();
    // Reaches 1 at half time, so the last bone has finished while the first, which eases over the
    // whole time, is still on its way.
    debugger.lastBoneCurve = Curve::Linear({{0, 0}, {0.5f, 1}});
    debugger.multiplierCure = Curve::Linear();
    debugger.bones = limb.bones;
    // One curve for each bone, sized before the multipliers are filled in. The start poses are
    // saved last, so they hold the curl applied above.
    debugger.testCurves.resize(limb.bones.size());
    debugger.FillCurveMultipliers();
    debugger.SaveStartPoses();
}

void AddPoseRecorder(GameObject& tools) {
    const TentacleRig limb = AddBenchLimb(tools, "Recorded limb", {-1.2f, 0.8f, 6}, LimbTypes::Type6);
    limb.chain->amount = 0;

    LimbMovementDebugger& debugger = tools.Add<LimbMovementDebugger>();
    debugger.limbMovementDebuggerDataHolder = limb.object->Add<LimbMovementDebuggerDataHolder>();
    debugger.bones = limb.bones;
    int stage = 0;
    // The sizes are stored in the order of the enum, starting from value 0. The limb goes from
    // full curl to none at the fourth stage and back to 0.9 at the sixth. Every pose is computed
    // from the same untouched bones, so the stages do not build on each other.
    for (float size : {1.f, 0.8f, 0.2f, 0.f, 0.3f, 0.9f}) debugger.Save(VisualLimbDebugStage(stage++), Curl(limb.bones, size));
}

// Works for any debugger with these four mesh fields. The leg must already have its limbVisual, so
// AddSteppingLeg has to come before this.
template <class Debugger> Debugger& AddLegDebugger(LegController& leg, const LimbLegController& stepping) {
    Debugger& debugger = leg.Owner().Add<Debugger>();
    debugger.legMesh = debugger.visualMesh = leg.limbVisual->legRenderer;
    // The foot point is kept at a tenth of full size.
    debugger.legTarget = AddBlock(*stepping.target, "Marker", {}, Vec3(3), palette::Ad).GetComponent<MeshRenderer>();
    // The ghost is not scaled down, so its 0.3 looks the same size as the other marker: 3 at a
    // tenth is also 0.3.
    debugger.legTargetGhost =
        AddBlock(*stepping.targetGhost, "Marker", {}, Vec3(0.3f), palette::Money).GetComponent<MeshRenderer>();
    // Switches off the renderers and not the objects, so both markers keep following their points
    // while hidden.
    debugger.legTarget->SetEnabled(false);
    debugger.legTargetGhost->SetEnabled(false);
    return debugger;
}

/// Does for the legs below it what the alien's roster does at the start of a run.
class LegStarter : public Component {
    // Runs after the scene is built, so it finds the legs even though BuildTestBody adds this
    // component before them. Each leg gets its visual first, then Init, then the run, and the type
    // is looked up in the scene's LegTypeDatabase.
    void Start() override {
        for (Ref<LegController> leg : GetComponentsInChildren<LegController>()) {
            leg->UpdateLegVisual(LegTypeDatabase::GetData(LimbTypes::Type3));
            leg->Init();
            leg->StartRun(true);
        }
    }
};

void AddLimbDatabase(Scene& scene) {
    scene.CreateObject("LegTypeDatabase").Add<LegTypeDatabase>().legTypeDatas = LimbCatalogue();
}

}  // namespace

void BuildLimbBench(Scene& scene) {
    AddStage(scene, {0, 10, -6}, {0, 0, 0.5f});
    AddLimbDatabase(scene);
    GameObject& tools = scene.CreateObject("Tools");
    // First, so that it is the limb that the changer finds.
    AddBenchLimb(tools, "Changing limb", {-1.2f, 0.8f, 8}, LimbTypes::Type9);
    // Starts at the type of the limb above, so that the tool and what is shown agree. The bench's
    // limbs stand 2 apart along z, from 0 to 8.
    tools.Add<TestLimbChanger>().legType = LimbTypes::Type9;
    AddStepBench(tools);
    AddBoneBench(tools);
    AddPoseRecorder(tools);
}

void BuildTestBody(Scene& scene) {
    Camera& camera = AddStage(scene, {0, 9, -11}, {0, 0, -1});
    AddLimbDatabase(scene);
    AddTransformHolder(scene);
    GameObject& tools = scene.CreateObject("Tools");
    // The view moves with the tools object but does not turn with the body, because the turning
    // node sits further down: Tools, Side, Turn, Visual, Body.
    camera.Owner().SetParent(tools);

    IkTestBody& body = tools.Add<IkTestBody>();
    body.speed = 3;
    body.sideMovementRoot = tools.CreateChild("Side");
    body.rotateRoot = body.sideMovementRoot->CreateChild("Turn");
    body.visual = body.rotateRoot->CreateChild("Visual");
    body.body = body.visual->CreateChild("Body", {0, 0.25f, -0.6f});
    AddBodyModel(*body.body, *body.sideMovementRoot, 0, BodySkin::Grown).Owner().SetActive(true);
    AddBodyTail(*body.body, BodySkin::Grown);
    AddShadow(body.rotateRoot->CreateChild("Shadow"), {2.7f, 3.5f});

    LegPosEditor& editor = tools.Add<LegPosEditor>();
    editor.randomYRange = {0.5f, 0.9f};
    LimbTargetDebuggerManager& manager = tools.Add<LimbTargetDebuggerManager>();
    PlayerEditorRef& references = tools.Add<PlayerEditorRef>();
    references.legsParent = body.rotateRoot->CreateChild("Legs");
    references.legsParent->Add<LegStarter>();

    // The sign of x picks the side and y the place along the body. For (-1, 0.5) the hip is at
    // (-0.45, 0.6, 0.5), the limb is turned by -90 and the foot rests at (-1.7, 0, 0.5).
    for (Vec2 place : {Vec2(-1, 0.5f), Vec2(1, 0.5f), Vec2(-1, -0.5f), Vec2(1, -0.5f)}) {
        const Vec3 hip(0.45f * place.x, 0.6f, place.y);
        // Counted before the new leg is added, so the numbers run from 0 to 3.
        const int number = references.legsParent->ChildCount();
        LegController& leg = references.legsParent->CreateChild(fmt::format("Leg {}", number), hip).Add<LegController>();
        leg.Owner().SetLocalRotation(LimbRotation(90 * place.x, 25));
        // A separate node with the same place and rotation as the leg, so the original pose
        // remains known when the leg itself is moved.
        leg.originalPosition = body.rotateRoot->CreateChild("Hip", hip).SetLocalRotation(leg.Owner().LocalRotation());
        const LimbLegController& stepping = AddSteppingLeg(leg, *body.sideMovementRoot, {1.7f * place.x, 0, place.y}, number);

        editor.legs.push_back(leg.Owner());
        (place.x < 0 ? editor.leftLimbs : editor.rightLimbs).push_back(leg.Owner());
        // The last leg draws its targets through LimbDebugger instead and stays out of the
        // manager, which therefore holds three. It is already in the editor's lists by now.
        if (number == 3) {
            AddLegDebugger<LimbDebugger>(leg, stepping).drawTargets = true;
            continue;
        }
        manager.limbTargetDebuggers.push_back(AddLegDebugger<LimbTargetDebugger>(leg, stepping));
        manager.limbTargetDebuggers.back()->limbBase = leg;
    }
    // Taken after the loop, so that it holds all four legs.
    references.legs = editor.legs;
}

void BuildHumanoidIk(Scene& scene) {
    AddStage(scene, {1.2f, 1.8f, 5}, {0, -0.1f, 0});
    GameObject& stand = scene.CreateObject("Stand");
    Animator& figure = AddFigure(stand, EarthLooks().front());
    // Detached and renamed because the inspector looks for "Tools" among the scene's root objects.
    // It also keeps the figure apart from the stand that holds its targets.
    figure.Owner().SetParent(nullptr).SetName("Tools");

    using Parts = CharacterIKController::IKParts;
    CharacterIKController& ik = figure.Owner().Add<CharacterIKController>();
    // The flags and the targets below belong together: the three parts named here are the ones
    // that get a target.
    ik.Parts = Parts::Head | Parts::HandRight | Parts::FootLeft;
    ik.startWeight = 1;
    ik.Head = AddBlock(stand, "Look here", {-0.55f, 1.8f, 1.2f}, Vec3(0.15f), palette::Money);
    ik.HandRight.target = AddBlock(stand, "Right hand", {0.55f, 1.3f, 0.2f}, Vec3(0.14f), palette::Warning);
    // The step's top is at 0.22 (centre 0.11 plus half of 0.22), so this target lies 0.1 above it
    // and within its edges. Moving one means moving the other.
    ik.FootLeft.target = stand.CreateChild("Left foot", {-0.18f, 0.32f, 0.25f});
    AddBlock(stand, "Step", {-0.2f, 0.11f, 0.35f}, {0.4f, 0.22f, 0.45f}, palette::Ad);
}

}  // namespace content
