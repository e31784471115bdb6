/*
 * Turns the looks of humans into templates for single humans, and gives those to the groups that a
 * level places. Each group's builder goes through AddHumanGroup, which attaches both lists of
 * human templates, the spawn points and the exclamation sign. A human's builder, BuildHuman,
 * stacks the body, collider, mover and health bar, and lets AddShooter arm those who may shoot.
 * The seat and egg tables are worked out from the same crowd layout and tuning, so they follow
 * when those change.
 */
#include "content/humans/Humans.h"

#include "content/Palette.h"
#include "content/humans/Figure.h"
#include "content/humans/HumanTuning.h"
#include "content/humans/Weapons.h"
#include "content/parts/Parts.h"
#include "content/ui/Kit.h"
#include "content/vehicles/Vehicles.h"
#include "game/eggs/CollectedPiece.h"
#include "game/humans/HealthBar.h"
#include "game/humans/Human.h"
#include "game/humans/HumanAnimationController.h"
#include "game/humans/HumanGroup.h"
#include "game/humans/SideMoverController.h"
#include "game/obstacles/Barricade.h"
#include "game/shooters/HumanShooter.h"
#include "game/shooters/HumanShooterWarning.h"
#include "game/shooters/HumanShooterWeapon.h"
#include "platform/animation/Animator.h"
#include "platform/canvas/Image.h"
#include "platform/physics/Physics.h"
#include "platform/render/GroundShadow.h"
#include "platform/render/SpriteRenderer.h"

namespace content {
namespace {

using Attribute = HumanGroupAttributeType;

constexpr float FacingTheAlien = 180;
/// Signs lean back by this much, towards the camera.
constexpr float SignTilt = 22;
/// Signs lie over the road's labels.
constexpr int SignOrder = 50;
/// Those on foot are a little larger than life, to be made out from four seconds away. Riders must fit their seats.
constexpr float OnFootScale = 1.18f;
/// Room for the tallest hat, between the top of the head and whatever hangs over it.
constexpr float HatRoom = 0.55f;

// The sign starts at scale zero, so it can't be seen until other code scales it up.
SpriteRenderer& AddSign(GameObject& parent, std::string_view sprite, Vec3 position) {
    auto& sign = parent.CreateChild("Sign", position).SetLocalEuler({SignTilt, 0, 0}).SetLocalScale(0).Add<SpriteRenderer>();
    sign.sprite = Sprite::Get(sprite);
    sign.sortingOrder = SignOrder;
    return sign;
}

// Only the width follows the figure. At 0.006 per unit, a scale of 1 gives a bar 0.96 wide and a
// scale of 1.5 one of 1.44, while the height stays 0.24 for both, before any scale of the parents.
HealthBar& AddHealthBar(GameObject& parent, float height, float scale) {
    GameObject& root = parent.CreateChild("HealthBar", {0, height, 0});
    GameObject& plate = root.CreateChild("Plate").SetLocalEuler({SignTilt, 0, 0}).SetLocalScale(0.006f);
    auto& bar = root.Add<HealthBar>();
    bar.barFill = kit::Bar(plate, kit::Pin(anchor::Center, {}, {160 * scale, 40}), palette::Warning);
    return bar;
}

// Call this last: it copies the mover, the animation controller and the health bar's position out
// of `human`, so BuildHuman must have set them.
void AddShooter(Human& human, Animator& figure, GameObject& helmet) {
    const auto tuning = HumanTuning::Get();
    auto& shooter = human.Owner().Add<HumanShooter>();
    shooter.slowRunSpeedMinMax = tuning->walkSpeed;
    shooter.fireRateMinMax = tuning->secondsBetweenShots;
    shooter.shootAngleMinMax = tuning->aimError;
    shooter.bulletRange = tuning->bulletRange;
    shooter.attackRange = tuning->attackRange;
    shooter.attackDuration = tuning->attackDuration;
    shooter.human = human;
    shooter.rotateRoot = human.sideMoverController->rotateRoot;
    shooter.camTarget = human.Owner().CreateChild("CamTarget");
    shooter.animationController = human.animationController;
    shooter.weaponSystem = AddWeapons(*figure.humanoid->limbs[size_t(IkGoal::RightHand)].end);

    // The human faces the alien, so the sign's mount turns it back to be read from that side.
    const Vec3 overBar = human.healthBar->Owner().LocalPosition() + vec::Up;
    // The mount hangs on the body, which carries the sideways movement, and not on the part that
    // turns. The warning therefore follows the human but keeps facing the same way.
    GameObject& mount =
        human.sideMoverController->sideMovementRoot->CreateChild("Warning", overBar).SetLocalEuler({0, FacingTheAlien, 0});
    shooter.shooterWarning = AddSign(mount, "humans/shooter_warning", {}).Owner().Add<HumanShooterWarning>();

    shooter.helmetRb = helmet.SetLayer({}).Add<Rigidbody>();
    auto& shape = helmet.Add<BoxCollider>();
    shape.size = {0.75f, 0.4f, 0.75f};
    shape.center = {0, 0.25f, 0};
    // Off while the helmet is worn, so its box takes no part in collisions until something enables
    // it.
    shape.SetEnabled(false);
}

// Nests root, Body, Lean, Middle and the figure, so that each motion has a transform of its own:
// Body shifts sideways, Lean turns, and Middle rotates the figure about its centre. Collider,
// shadow and health bar sit on Body and so don't turn with the figure.
void BuildHuman(GameObject& root, const HumanLook& look, bool mayShoot) {
    const float scale = look.physique.scale;
    const float height = FigureHeight * scale;
    // The wider of chest and belly counts, plus 0.22 on each side. The default physique gives 2 *
    // (0.235 + 0.22) = 0.91, hence a capsule of radius 0.455.
    const float width = 2 * (std::max(look.physique.chest, look.physique.belly) + 0.22f) * scale;
    GameObject& body = root.SetTag("Human").CreateChild("Body");
    GameObject& lean = body.CreateChild("Lean");
    // The pivot is at half the height, 0.885 for a scale of 1.
    GameObject& middle = lean.CreateChild("Middle", {0, height / 2, 0});
    Animator& figure = AddFigure(middle, look);
    // Takes the pivot's lift off again, so that the feet stay at the body's origin.
    figure.Owner().SetLocalPosition({0, -height / 2, 0});
    // The group may stand on a deck high above the road.
    const Ref<HumanGroup> group = root.GetComponentInParent<HumanGroup>();
    AddShadow(body, Vec2(width * 1.35f)).groundY = group ? group->Owner().Position().y : 0;

    root.Add<Rigidbody>();
    auto& collider = body.SetLayer("Human").Add<CapsuleCollider>();
    collider.isTrigger = true;
    collider.radius = width / 2;
    collider.height = height;
    collider.center = {0, height / 2, 0};

    auto& sideMover = root.Add<SideMoverController>();
    sideMover.rotationSensitivity = 12;
    sideMover.sideSpeedMinMax = {1.2f, 2.2f};
    sideMover.sideDelayMinMax = {0.15f, 0.6f};
    sideMover.sideMovementMinMax = {0.5f, 1.4f};
    sideMover.sideMovementRoot = body;
    sideMover.rotateRoot = lean;

    // `at` throws for a type that has no reward, where plain indexing would read past the end.
    const HumanTuning::Reward reward = HumanTuning::Get()->rewards.at(size_t(look.type));
    auto& human = root.Add<Human>();
    human.humanType = look.type;
    human.isMan = look.isMan;
    human.IsBoss = HumanGroup::IsBaseType(look.type, HumanBaseType::Boss);
    // Headgear in the look marks a shooter, not the type: PinkAstronaut is a Shooter1 without any,
    // so it is unarmed even on foot.
    human.IsUnarmed = !look.helmet || !mayShoot;
    human.eggSpawnCount = reward.eggs;
    human.moneyAmount = reward.money;
    human.sideMoverController = sideMover;
    human.midRotationRoot = middle;
    human.animationController = root.Add<HumanAnimationController>();
    human.animationController->SetAnimator(figure);
    human.collectedPiece = EggTemplate();
    human.collider = collider;
    // Both the height and the hat room grow with the figure: at scale 1.5 the bar hangs at 2.655 +
    // 0.825 = 3.48.
    human.healthBar = AddHealthBar(body, height + HatRoom * scale, scale);

    if (!look.helmet) return;
    GameObject& helmet = AddHelmet(figure, look);
    // Riders keep their headgear on but get no weapon, warning or rigid body for it.
    if (mayShoot) AddShooter(human, figure, helmet);
}

// Each builder keeps a reference to its look, so `looks` must outlive the templates. Both callers
// pass lists that are static for this reason; a temporary vector would leave the references
// dangling.
std::vector<std::pair<HumanType, Template<Human>>> HumanTemplates(const std::vector<HumanLook>& looks, bool mayShoot) {
    std::vector<std::pair<HumanType, Template<Human>>> templates;
    for (const HumanLook& look : looks)
        templates.push_back({look.type, {look.name, [&look, mayShoot](GameObject& root) { BuildHuman(root, look, mayShoot); }}});
    return templates;
}

/// Of a crowd on foot.
constexpr int CrowdRows = 5;

/// Staggered rows of four and three, so that nobody hides behind another.
std::vector<Vec3> CrowdPoints(int rows, float firstZ) {
    constexpr Vec2 Spacing{1, 1.3f};
    std::vector<Vec3> points;
    for (int row = 0; row < rows; ++row) {
        // Each row is centred on x = 0: four stand at -1.5, -0.5, 0.5 and 1.5, and three at -1, 0
        // and 1, in the gaps of the row before. Five rows make 4 + 3 + 4 + 3 + 4 = 18 places, the
        // last row 5.2 behind the first.
        const int count = row % 2 == 0 ? 4 : 3;
        for (int i = 0; i < count; ++i)
            points.push_back({(float(i) - float(count - 1) / 2) * Spacing.x, 0, firstZ + float(row) * Spacing.y});
    }
    return points;
}

// The crowd starts at 1.8 rather than 0 to leave room for the barricade, so its last row stands at
// 7.
Template<HumanGroup> BarricadeGroupTemplate(std::string label, BarricadeType type) {
    return {std::move(label), [type](GameObject& root) {
                HumanGroup& group = AddHumanGroup(root, Attribute::Barricade, root, CrowdPoints(CrowdRows, 1.8f), FacingTheAlien);
                group.barricade = AddBarricade(root, type, {});
            }};
}

}  // namespace

// Being on foot decides both whether the humans may shoot and how large they are. The spawn points
// are children of `floor`, not of the scaled "Humans" object, so the larger scale doesn't spread
// them apart.
HumanGroup& AddHumanGroup(GameObject& root, Attribute attribute, GameObject& floor, const std::vector<Vec3>& points, float yaw) {
    const bool isOnFoot = attribute == Attribute::Normal || attribute == Attribute::Barricade;
    auto& group = root.Add<HumanGroup>();
    group.attributeType = attribute;
    group.humanTemplates = HumanTemplates(EarthLooks(), isOnFoot);
    group.humanAtronauts = HumanTemplates(AstronautLooks(), isOnFoot);
    group.humanParent = floor.CreateChild("Humans").SetLocalScale(isOnFoot ? OnFootScale : 1);
    for (Vec3 point : points) group.spawnPoints.push_back(floor.CreateChild("SpawnPoint", point).SetLocalEuler({0, yaw, 0}));
    group.exclamationSprite = AddSign(root, "humans/exclamation", {0, 4.7f, 2.5f});
    return group;
}

Template<HumanGroup> HumanGroupTemplate() {
    return {"HumanGroupNormal",
            [](GameObject& root) { AddHumanGroup(root, Attribute::Normal, root, CrowdPoints(CrowdRows, 0), FacingTheAlien); }};
}

GroupSeats HumanGroupSeats() {
    using enum Tarvo::LevelParser::HumanParserAttributeType;
    // Where the first row starts doesn't change the count, so this also holds for the barricade
    // groups, which start at 1.8.
    const size_t crowd = CrowdPoints(CrowdRows, 0).size();
    return {{Normal, crowd},
            {Barricade, crowd},
            {BarricadePolice, crowd},
            {BarricadeArmy, crowd},
            {HumanTruck, TruckSeatCount()},
            {DestructibleTruck, CarSeatCount()}};
}

CatchEggs HumanCatchEggs() {
    using namespace Tarvo::LevelParser;
    CatchEggs eggs;
    const std::vector<HumanTuning::Reward>& rewards = HumanTuning::Get()->rewards;
    // Steps through the sheet's types by number, both ends included, so it relies on their values
    // being consecutive.
    for (int type = int(HumanParserTypes::Normal); type <= int(HumanParserTypes::BossShooter2); ++type) {
        const auto placed = size_t(ParserHumanGroupData::ParserTypeToHumanType(HumanParserTypes(type)));
        // A type without a reward gets no entry. A negative number would turn into a huge size_t
        // and be left out as well.
        if (placed < rewards.size()) eggs[HumanParserTypes(type)] = rewards[placed].eggs;
    }
    return eggs;
}

std::vector<Template<>> HumanPartTemplates() {
    return {HumanGroupTemplate(),
            BarricadeGroupTemplate("HumanGroupBarricadeNormal", BarricadeType::Normal),
            BarricadeGroupTemplate("HumanGroupBarricadePolice", BarricadeType::Police),
            BarricadeGroupTemplate("HumanGroupBarricadeArmy", BarricadeType::Army),
            TruckTemplate(),
            DestructibleCarTemplate()};
}

}  // namespace content
