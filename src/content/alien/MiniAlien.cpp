/*
 * Describes how to build the small companion alien, as a function that MiniAlienTemplate wraps in
 * a template. BuildMiniAlien nests the roots for scale, place, turn and jump, then adds the body
 * and the limbs. Body and limb roots hang from the jump root, while feet and arm points hang from
 * the centre above it, so a turn or jump moves the body without dragging those targets along. The
 * roots and the mouth must be set before AddLimbs, which dereferences them.
 */
#include "content/alien/MiniAlien.h"

#include "content/alien/BodyModels.h"
#include "content/alien/Limbs.h"
#include "content/alien/TentacleRig.h"
#include "platform/animation/FabrikSolver.h"
#include "platform/physics/Physics.h"
#include "platform/render/GroundShadow.h"
#include "player/body/BodyModel.h"
#include "player/mini/MiniArmController.h"
#include "player/mini/MiniBodyManager.h"
#include "player/mini/MiniLimbManager.h"
#include "player/mini/MiniPlayer.h"
#include "player/mini/MiniTailAnimatorController.h"

namespace content {
namespace {

// Shrinks what hangs below the Scale object, so lengths there are written at full size: an arm's
// rest height of 1.5 comes out as 0.825.
constexpr float Size = 0.55f;
/// From the middle of the body back to its tail.
constexpr Vec3 TailPosition{0, 0, -0.7f};

/// Gives the limb a tentacle that points along `pose` both while it idles and while it follows `target`.
void AddMiniTentacle(MiniLimbBase& limb, GameObject& target, Quat pose, bool isRight) {
    const Quat idle = MiniTailAnimatorController::IdleRotation(isRight);
    // The tentacle below gets the idle rotation, so the socket cancels it in advance: pose *
    // Inverse(idle) * idle is pose again. Changing one of the two rotations alone would tilt the
    // limb.
    GameObject& socket = limb.Owner().CreateChild("Socket").SetLocalRotation(pose * Inverse(idle));
    const TentacleRig rig = AddTentacle(socket, target, limb.Owner().SiblingIndex());
    rig.object->SetLocalRotation(idle);

    MiniTailAnimatorController& tail = rig.object->Add<MiniTailAnimatorController>();
    tail.ikSolver = rig.solver;
    tail.chainAnimator = rig.chain;
    tail.ikTarget = target;
    tail.animator = rig.animator;
    tail.levelUpParticle = rig.levelUpParticle;
    tail.creationParticle = rig.creationParticle;
    tail.limbRenderer = rig.renderer;
    tail.limbBase = limb;
    tail.isOnLeg = !limb.IsArm();
    tail.isRight = isRight;
    // Starts the limb with the look of the catalogue's first level.
    tail.UpdateVisual(LimbCatalogue().front());
    limb.tailAnimator = tail;
    limb.isLeft = !isRight;
}

MiniArmController& AddArm(MiniPlayer& mini, GameObject& limbs, float side) {
    // Low things pass under a small alien's shoulders, so its arms feel ahead at the height of a grown one's.
    const Vec3 rest(side * 0.7f, 1.5f, 1.6f);
    MiniArmController& arm = limbs.CreateChild("Arm", {side * 0.6f, BodyHeight + 0.25f, 0.3f}).Add<MiniArmController>();
    // Comes before the tentacle, which takes pullVerticalMovementRoot as its target.
    arm.idleTargetBasePosition = AddReach(arm, mini.sideMovementRoot->CreateChild("Arm points"), rest, *mini.eggSpawnPoint);
    AddMiniTentacle(arm, *arm.pullVerticalMovementRoot, LimbRotation(side * 70, 20), side > 0);
    return arm;
}

MiniLegController& AddLeg(MiniPlayer& mini, GameObject& limbs, float side, float z) {
    const Vec3 foot(side * 1.3f, 0, z);
    MiniLegController& leg = limbs.CreateChild("Leg", {side * 0.45f, BodyHeight - 0.25f, z}).Add<MiniLegController>();
    leg.target = mini.sideMovementRoot->CreateChild("Foot", foot);
    // Lifting moves this child, so a raised foot keeps its place on the ground in the parent. The
    // tentacle follows the child.
    leg.targetYRoot = leg.target->CreateChild("Lift");
    leg.targetGhost = mini.sideMovementRoot->CreateChild("Rest point", foot);
    AddMiniTentacle(leg, *leg.targetYRoot, LimbRotation(side * 90, 40), side > 0);
    return leg;
}

void AddLimbs(MiniPlayer& mini, GameObject& limbs) {
    MiniLimbManager& manager = mini.Owner().Add<MiniLimbManager>();
    // Hangs from the alien's root, beside the Scale object, so Size does not shrink what is put
    // here.
    manager.legTargetParents = mini.Owner().CreateChild("Mini alien's feet");
    manager.armControllers = {AddArm(mini, limbs, 1), AddArm(mini, limbs, -1)};
    // Makes four legs in two pairs, with each sibling on the other side and 0.4 farther back:
    // right at 0.2 with left at -0.2, then left at -0.4 with right at -0.8. The manager lists the
    // first of each pair, which holds the sibling.
    for (const auto& [side, z] : {std::pair{1.f, 0.2f}, {-1.f, -0.4f}}) {
        MiniLegController& leg = AddLeg(mini, limbs, side, z);
        leg.siblingLegController = AddLeg(mini, limbs, -side, z - 0.4f);
        leg.siblingLegController->isSiblingLeg = true;
        manager.legControllers.push_back(leg);
    }
    mini.legManager = manager;
}

void BuildMiniAlien(GameObject& root) {
    MiniPlayer& mini = root.Add<MiniPlayer>();
    mini.miniFollow = root.Add<MiniFollow>();
    mini.scaleRoot = root.CreateChild("Scale").SetLocalScale(Size);
    mini.sideMovementRoot = mini.scaleRoot->CreateChild("Centre");
    mini.carRotateRoot = mini.sideMovementRoot->CreateChild("Turn");
    mini.jumpRoot = mini.carRotateRoot->CreateChild("Jump");
    mini.eggSpawnPoint = mini.jumpRoot->CreateChild("Mouth", {0, BodyHeight + 0.5f, 1});
    AddShadow(*mini.sideMovementRoot, {2.6f, 3.2f});

    MiniBodyPart& body = mini.jumpRoot->CreateChild("Body", TailPosition).Add<MiniBodyPart>();
    // The companion has a single body model, that of level 0, and its eyes follow the motion of
    // the root.
    body.models = {AddBodyModel(body.Owner(), root, 0, BodySkin::Mini)};
    AddBodyTail(body.Owner(), BodySkin::Mini);
    body.limbsParent = mini.jumpRoot->CreateChild("Limbs");
    mini.miniBodyManager = root.Add<MiniBodyManager>();
    mini.miniBodyManager->bodyPart = body;
    AddLimbs(mini, *body.limbsParent);

    root.Add<Rigidbody>();
    BoxCollider& trigger = root.Add<BoxCollider>();
    trigger.isTrigger = true;
    trigger.center = {0, 0.6f, 0};
    // The collider sits on the root, above the Scale object, so these are final units, not shrunk
    // by Size. It spans heights 0 to 1.2.
    trigger.size = {1.3f, 1.2f, 1.4f};
}

}  // namespace

Template<MiniPlayer> MiniAlienTemplate() { return {"Mini alien", BuildMiniAlien}; }

}  // namespace content
