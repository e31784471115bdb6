/*
 * Builds the player's alien as a tree of scene objects and hands its components the references
 * that they work with. AddAlien makes the Player and its nested roots first; the helpers then read
 * those roots from the Player, hang their parts on them and store the results back in it. Body and
 * limbs start in their merge area poses, and their poses for the run are kept beside them as empty
 * anchor objects. The hit effects and the lost arm go straight into the scene, outside the alien's
 * own tree.
 */
#include "content/alien/Alien.h"

#include "content/Palette.h"
#include "content/alien/BodyModels.h"
#include "content/alien/LimbPlaces.h"
#include "content/alien/Limbs.h"
#include "content/alien/MiniAlien.h"
#include "content/alien/TentacleRig.h"
#include "content/effects/Effects.h"
#include "content/ui/Kit.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/physics/Physics.h"
#include "platform/render/GroundShadow.h"
#include "platform/render/Projector.h"
#include "platform/scene/Scene.h"
#include "player/LegTypeDatabase.h"
#include "player/LimbManager.h"
#include "player/Player.h"
#include "player/PlayerHealthBar.h"
#include "player/RangeIndicator.h"
#include "player/body/BodyController.h"
#include "player/body/BodyModel.h"
#include "player/effects/HitEffect.h"
#include "player/limbs/ArmController.h"
#include "player/limbs/ArmDecoy.h"
#include "player/limbs/LegController.h"
#include "player/limbs/LimbLegController.h"
#include "player/mini/MiniPlayer.h"
#include "player/mini/MiniPlayerManager.h"
#include "ui/widgets/Billboard.h"
#include "ui/widgets/ProgressBar.h"

namespace content {
namespace {

/// Where the body's root, which is its tail end, sits on the run.
constexpr Vec3 RunRootPosition{0, 0, -0.7f};

/// How a right-hand limb sits on the running body.
struct RunPose {
    // Along the body from its root, so AddLeg adds RunRootPosition.z to get a place in the alien's
    // own space.
    float z;
    // Degrees from straight ahead towards the limb's own side. AddRunAnchor multiplies it by the
    // side, so 70 becomes -70 on the left.
    float heading;
    float elevation;
    /// Sideways from the alien's middle: an arm's line of attack, a leg's foot.
    float reachX;
};

/// One for each pair of arms. The first pair covers the middle, and later ones widen the sweep.
constexpr std::array<RunPose, ArmPlaceCount / 2> ArmRunPoses = {{
    {0.85f, 70, 0, 0.3f},
    {0.45f, 105, 12, 0.9f},
    {1.1f, 42, 10, 0.55f},
    {0.1f, 135, 15, 1.15f},
    {0.7f, 85, 35, 0.15f},
    {0.3f, 118, -12, 1.3f},
    {1.2f, 55, -15, 0.7f},
    {-0.1f, 155, 32, 1.0f},
}};

// One for each leg place, not for each pair of places: both legs of a place use the same entry,
// the sibling with its side flipped.
constexpr std::array<RunPose, LegPlaceCount> LegRunPoses = {{
    {0.5f, 90, 0, 1.7f},
    {0.0f, 115, 0, 1.6f},
    {1.0f, 65, 0, 1.55f},
    {-0.25f, 140, 0, 1.3f},
}};

float SideOf(const LimbPlace& place) { return Sign(place.root.x); }

template <class Limb> Limb& AddPlace(GameObject& limbs, const std::string& name, const LimbPlace& place, float headingShift = 0) {
    Limb& limb = limbs.CreateChild(name).SetLocalPose(place.root, LimbRotation(place.heading + headingShift)).Add<Limb>();
    limb.limbId = place.id;
    limb.bodyStretchLevel = place.stretchLevel;
    return limb;
}

// The anchor is a sibling of the limb, not its child, so it stays put when the limb moves, and
// both poses are in the same space.
void AddRunAnchor(LimbBase& limb, const RunPose& pose, float side, float height) {
    limb.originalPosition = limb.Owner().Parent()->CreateChild(limb.Owner().Name() + " on the run");
    limb.originalPosition->SetLocalPose({side * 0.45f, height, pose.z}, LimbRotation(side * pose.heading, pose.elevation));
}

// Two neighbouring ids share a run pose and differ in side: ids 6 and 7 both take entry 3, and
// their reach points lie at x 1.15 and -1.15.
ArmController& AddArm(Player& player, GameObject& limbs, const LimbPlace& place) {
    const RunPose& pose = ArmRunPoses.at(size_t(place.id / 2));
    const float side = SideOf(place);
    ArmController& arm = AddPlace<ArmController>(limbs, fmt::format("Arm {}", place.id), place);
    AddRunAnchor(arm, pose, side, BodyHeight + 0.2f);

    GameObject& points = player.ascendRoot->CreateChild(arm.Owner().Name() + " points");
    arm.sensor = AddReach(arm, points, {side * pose.reachX, 0.95f, 1.5f}, *player.eggSpawnPoint);
    arm.target = arm.pullVerticalMovementRoot->CreateChild("Tip");
    const TentacleRig rig = AddTentacle(arm.Owner(), arm.target, place.id);
    arm.ikSolver = rig.solver;
    AddLimbVisual(rig, arm, LimbType::Arm);
    return arm;
}

/// In the merge area the two legs of a pair lie side by side under one slot; on the run they take a flank each.
LegController& AddLeg(Player& player, GameObject& limbs, const LimbPlace& place, bool isSibling) {
    // The place's heading is the middle of the pair, and each leg turns this far off it. Place 16
    // heads about 162 degrees, so its main leg points to 154 and the sibling to 170. On the left
    // the signs swap, and the sibling is again the inner one.
    constexpr float PairSpread = 8;
    const RunPose& pose = LegRunPoses.at(size_t(place.id - ArmPlaceCount));
    const float side = isSibling ? -SideOf(place) : SideOf(place);
    LegController& leg =
        AddPlace<LegController>(limbs, fmt::format("Leg {}{}", place.id, isSibling ? " sibling" : ""), place, -side * PairSpread);
    leg.isSiblingLeg = isSibling;
    AddRunAnchor(leg, pose, side, BodyHeight - 0.25f);

    const Vec3 foot(side * pose.reachX, 0, RunRootPosition.z + pose.z);
    // Main legs pass 16 to 19 and siblings 20 to 23, so no two legs share a number.
    AddSteppingLeg(leg, *player.sideMovementRoot, foot, place.id + (isSibling ? LegPlaceCount : 0)).liftRoot = player.ascendRoot;
    // The flag ends the recursion after one step. The sibling is reached through its main leg, as
    // AddLimbs puts just the main legs on the roster.
    if (!isSibling) leg.siblingLegController = AddLeg(player, limbs, place, true);
    return leg;
}

// LimbPlaces gives the arms first and each kind in order of id, so armControllers is indexed by id
// and legControllers by id minus ArmPlaceCount.
void AddLimbs(Player& player) {
    LimbManager& roster = player.Owner().Add<LimbManager>();
    roster.bodyController = player.bodyController;
    roster.limbTypeDatas = LimbCatalogue();
    GameObject& limbs = *player.bodyController->limbsParent;
    for (const LimbPlace& place : LimbPlaces()) {
        if (place.isArm) {
            roster.armControllers.push_back(AddArm(player, limbs, place));
        } else {
            roster.legControllers.push_back(AddLeg(player, limbs, place, false));
        }
    }
    player.limbManager = roster;
}

void AddBody(Player& player) {
    BodyController& body = player.rotateRoot->CreateChild("Body").Add<BodyController>();
    body.visualRoot = body.Owner().CreateChild("Body root", BodyRootPosition(0));
    body.bodyRootOriginalPosition = body.Owner().CreateChild("Body root on the run", RunRootPosition);
    body.bodyVisual = body.visualRoot->CreateChild("Bob");
    // The limbs hang beside bodyVisual, not under it, so moving that object shifts the models but
    // leaves the limb roots alone.
    body.limbsParent = body.visualRoot->CreateChild("Limbs");
    // It lies on its belly in the merge area, and gets up for the run.
    body.bodyModel = body.bodyVisual->CreateChild("Models", vec::Down * 0.12f);
    body.body1OriginalPosition = body.bodyVisual->CreateChild("Models on the run");
    body.backPivot = AddBodyTail(*body.bodyModel, BodySkin::Grown);

    // Room for both ends: the tail's rounded end lies 0.86 behind the root and the head reaches
    // 0.86 ahead of its middle. Level 0 comes to 0.87 + 1.7 = 2.57.
    constexpr float EndsLength = 1.7f;
    // These lists are filled together and share the stretch level as their index, so a level must
    // add one entry to each.
    for (int level = 0; level < BodyStretchLevels; ++level) {
        body.models.push_back(AddBodyModel(*body.bodyModel, *player.sideMovementRoot, level, BodySkin::Grown));
        // The model's visual is already stretched by BodyGrowth, so that factor is taken out here.
        // Level 3 gives 3.69 / 1.4, about 2.64, before the division by LengthPerScale.
        body.scaleValues.push_back(BodyLength(level) / BodyModel::LengthPerScale / BodyGrowth(level));
        body.colliderScaleValues.push_back(BodyLength(level) + EndsLength);
        body.bodyRootPositions.push_back(body.Owner().CreateChild("Body root in the merge area", BodyRootPosition(level)));
    }
    body.collTransform = body.visualRoot->CreateChild("Touch").SetTag("Body");
    body.collTransform->Add<Rigidbody>();
    // One unit deep, so that a depth scale from colliderScaleValues is also the length in units.
    body.collTransform->Add<BoxCollider>().size = {1.5f, 1.4f, 1};

    player.shadow = AddShadow(body.Owner().CreateChild("Shadow", {0, 0, 0.1f}), {2.7f, 3.5f});
    player.bodyController = body;
}

void AddTrigger(Player& player) {
    player.Owner().SetTag("Player").Add<Rigidbody>();
    BoxCollider& trigger = player.ascendRoot->CreateChild("Trigger").SetTag("Player").SetLayer("Player").Add<BoxCollider>();
    trigger.isTrigger = true;
    // Narrower than the alien looks, so that a near miss is a miss.
    trigger.center = {0, 0.85f, 0.2f};
    trigger.size = {1.5f, 1.7f, 2};
    // Starts switched off, so the alien triggers nothing until the collider is enabled through
    // playerCollider.
    trigger.SetEnabled(false);
    player.playerCollider = trigger;
}

void AddRangeRing(Player& player) {
    RangeIndicator& ring = player.ascendRoot->CreateChild("Range ring").Add<RangeIndicator>();
    ring.projector = ring.Owner().Add<Projector>();
    ring.projector->orthographicSize = 0;
    ring.projector->tint = Color::White.WithAlpha(0.8f);
    ring.rangeEffect = AddShockRing(ring.Owner().CreateChild("Flash", vec::Up * 0.1f), palette::LimbGlow, ParticleFacing::Ground);
    // Keeps a flash that has already started with the moving alien instead of leaving it behind on
    // the road.
    ring.rangeEffect->localSpace = true;
    player.rangeIndicator = ring;
}

void AddHealthBar(Player& player) {
    constexpr Vec2 Size{260, 56};
    GameObject& root = player.ascendRoot->CreateChild("Arm health", {0, 2.1f, -2.1f});
    Canvas::AddWorld(root, Size);
    root.Add<Billboard>().useLateUpdate = true;
    PlayerHealthBar& bar = root.Add<PlayerHealthBar>();
    bar.cg = root.Add<CanvasGroup>();
    bar.cg->alpha = 0;
    // The bar starts at alpha 0, and even unseen it would otherwise catch touches meant for what
    // lies behind it.
    bar.cg->blocksRaycasts = false;
    bar.healthBar = kit::Meter(root, kit::Fill(), palette::Warning);
    bar.healthText = kit::Label(root, "", kit::Fill(), 46);
    player.healthBar = bar;
}

void AddHitEffects(Scene& scene) {
    HitEffect& effects = scene.CreateObject("Hit effects").Add<HitEffect>();
    effects.hitEffect = AddImpact(effects.Owner(), Color::Hex(0xFFF3B0), 0.9f);
    effects.humanSplashEffect = AddSlimeSplash(effects.Owner(), palette::Slime, 0.9f);
    effects.wallSplashEffect = AddSlimeSplash(effects.Owner(), Color::Hex(0xC58BFF), 0.8f);
    effects.slimeBlastEffect = AddSlimeSplash(effects.Owner(), palette::Slime, 1.7f);
}

void AddArmDecoy(Scene& scene) {
    ArmDecoy& decoy = scene.CreateObject("Lost arm").Add<ArmDecoy>();
    decoy.rb = decoy.Owner().Add<Rigidbody>();
    decoy.Owner().Add<SphereCollider>().radius = 0.35f;
    // The scale sits on a child, so it enlarges the arm but not the collider's radius of 0.35.
    decoy.heldArmVisual = AddLooseArm(decoy.Owner().CreateChild("Size").SetLocalScale(1.7f));
}

}  // namespace

Player& AddAlien(Scene& scene) {
    scene.CreateObject("Limb catalogue").Add<LegTypeDatabase>().legTypeDatas = LimbCatalogue();

    Player& player = scene.CreateObject("Alien").Add<Player>();
    player.slowDownColor = palette::Slime;
    // Each root inherits the motion of the one before. Feet hang from this one and so stay down
    // when ascendRoot rises; the trigger, the reach points and the health bar rise with ascendRoot
    // but do not turn with rotateRoot, which carries the body.
    player.sideMovementRoot = player.Owner().CreateChild("Side movement");
    player.ascendRoot = player.sideMovementRoot->CreateChild("Ascend");
    player.rotateRoot = player.ascendRoot->CreateChild("Rotate");
    player.eggSpawnPoint = player.ascendRoot->CreateChild("Mouth", {0, 1.1f, 1.1f});
    player.textInfoPoint = player.ascendRoot->CreateChild("Texts", {0, 3, 0.5f});
    player.enemyAimPoint = player.ascendRoot->CreateChild("Aim point", vec::Up * BodyHeight);
    // Beside the body's middle, where the companion stands on the pad at rest: farther ahead or out it would stand under the
    // buttons and counters along the screen's top and left edge. It trails this point by a fifth of a second, so on the
    // road it runs beside the alien's hind half.
    player.miniPlayerPoint = player.sideMovementRoot->CreateChild("Mini alien's place", {-2.0f, 0, 0.2f});
    player.playerSensor = player.ascendRoot->CreateChild("Wall sensor", vec::Up * 0.3f).Add<PlayerSensor>();
    AddTrigger(player);
    // Must come before AddLimbs, which dereferences the bodyController and limbsParent set here.
    // The mouth must exist by then too, as AddArm uses it.
    AddBody(player);
    AddLimbs(player);
    AddRangeRing(player);
    AddHealthBar(player);

    AddHitEffects(scene);
    AddArmDecoy(scene);
    scene.CreateObject("Mini aliens").Add<MiniPlayerManager>().miniPlayerTemplate = MiniAlienTemplate();
    return player;
}

}  // namespace content
