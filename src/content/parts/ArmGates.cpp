/*
 * Builds three gates: one that hatches arms, one that adds an arm and one that transforms. Each
 * starts from AddGate, which makes the gate itself, and then gets a world canvas with pictures,
 * texts and bars. The widgets that change during play are stored in fields of Gate, and the rest
 * are fixed decoration. The hatching gate also has an incubator beside it, with a bar and a badge
 * of its own. Order matters there, because the row of arms reads sprites that the gate must
 * already hold.
 */
#include "content/parts/PartKit.h"
#include "content/ui/Kit.h"
#include "game/eggs/CollectedPiece.h"
#include "game/gates/Gate.h"
#include "game/gates/GateArmAddBar.h"
#include "game/gates/GateEggInfo.h"
#include "game/road/FixedLane.h"
#include "platform/canvas/Canvas.h"

// The canvases here have 100 units to the metre and their origin on the ground.
namespace content::parts {
namespace {

constexpr Color Hatchery = Color::Hex(0x35C759);
/// Arms of every colour must stand out against it.
constexpr float PalePane = 0.75f;
constexpr int ShownArms = 6;

std::string ArmPicture(int level) { return fmt::format("gates/arm{}", level); }

// Level n is at index n - 1.
std::vector<SpritePtr> ArmSprites() {
    std::vector<SpritePtr> sprites;
    for (int level = 1; level <= MaxLimbLevel; ++level) sprites.push_back(Sprite::Get(ArmPicture(level)));
    return sprites;
}

GameObject& AddFace(GameObject& parent, float z) {
    return Canvas::AddWorld(parent.CreateChild("Face", {0, 0, z}), {400, 400}).Owner();
}

/// A bar between the level that has been reached and the next.
struct LevelBar {
    Image& fill;
    Text& from;
    Text& to;
};

LevelBar AddLevelBar(GameObject& face, float y, float width, Color color) {
    // Half the bar plus 32 puts a label 62 wide just clear of the bar's end: a bar of 200 has its
    // labels at -132 and 132.
    const float labelX = width / 2 + 32;
    Image& fill = kit::Bar(face, kit::At(0, y, width, 54), color);
    fill.fillAmount = 0;
    return {fill, kit::Label(face, "", kit::At(-labelX, y, 62, 90), 76), kit::Label(face, "", kit::At(labelX, y, 62, 90), 76)};
}

/// The header and the bar that hits fill.
GameObject& AddMainFace(Gate& gate) {
    constexpr float BarY = 62;
    GameObject& face = AddFace(*gate.gateMainPart, GateFaceZ);
    // GateHeaderY is in metres, hence the factor of 100.
    gate.slotAdditionText = kit::Label(face, "", kit::At(0, GateHeaderY * 100, 360, 100), 90);
    const LevelBar bar = AddLevelBar(face, BarY, 200, palette::Money);
    gate.progressBarMain = bar.fill;
    gate.mainGateFromLevelText = bar.from;
    gate.mainGateToLevelText = bar.to;
    // Lies over the bar, at the same height and nearly as wide, so the gate has to show one or the
    // other.
    gate.progressBarFullText = kit::Label(face, "MAX", kit::At(0, BarY, 190, 80), 70, palette::Money);
    return face;
}

void AddHatchingArms(Gate& gate, GameObject& face) {
    // The negative spacing makes neighbours overlap by 32, so six arms of 96 take up 6 * 96 - 5 *
    // 32 = 416 units.
    GameObject& row = kit::Row(face, "Arms", kit::At(0, 438, 400, 96), -32);
    for (int i = 0; i < ShownArms; ++i) {
        GameObject& slot = kit::Node(row, "Arm", kit::Sized(96, 96));
        GateArmAddBar& bar = slot.Add<GateArmAddBar>();
        // Reads the gate's sprites, so BuildArmGate has to set them before it calls this.
        bar.bgSprites = bar.fillSprites = gate.armSprites;
        // A dim silhouette with the coloured arm over it. The coloured one is uncovered from the
        // bottom, so at a fillAmount of 0.5 the lower half of the arm is in colour.
        bar.bgImage = kit::Picture(slot, ArmPicture(1), kit::Fill(), palette::Ink.WithAlpha(0.55f));
        bar.fillImage = kit::Picture(slot, ArmPicture(1), kit::Fill());
        bar.fillImage->fillMethod = FillMethod::BottomToTop;
        bar.fillImage->fillAmount = 0;
        gate.armAddBars.push_back(bar);
    }
}

void BuildIncubator(MeshBuilder& m) {
    constexpr float Depth = 2.4f;
    // Moved back by half its depth, so the front is at z = 0 and the body reaches 2.4 behind it.
    // It sinks 0.05 into the ground, which hides the lower edge.
    m.Box({1.9f, 1.7f, Depth}, 0.35f, 2).Move(0, 0.8f, Depth / 2).Gradient(Hatchery.Shaded(0.75f), Hatchery).Gloss(0.6f);
    m.Extrude(outline::RoundedRect({1.55f, 1.35f}, 0.45f), 0.2f, 0.05f).Move(0, 0.62f, 0).Paint(Chalk);
    // The opening is a dark shape laid in front of the body, not a hole. At -0.12 it is ahead of
    // the front, which would otherwise cover it.
    m.Polygon(outline::RoundedRect({1.25f, 1.1f}, 0.35f)).Move(0, 0.6f, -0.12f).Paint(palette::Ink).Gloss(0);
    m.Dome(0.6f, 12).Move(0, 1.62f, Depth / 2 + 0.3f).Paint(palette::Money).Gloss(1).Glow(0.5f);
}

GateEggInfo& AddEggBadge(GameObject& parent) {
    CanvasGroup& group = kit::Group(AddFace(parent, -0.4f), "Badge", kit::At(0, 0, 220, 130));
    kit::Label(group.Owner(), "+1", kit::At(-50, 0, 130, 130), 120, palette::Money);
    kit::Picture(group.Owner(), ArmPicture(1), kit::At(65, 0, 120, 120));
    GateEggInfo& badge = group.Owner().Add<GateEggInfo>();
    badge.cg = group;
    badge.rectTransform = kit::RectOf(group.Owner());
    // In canvas units: the badge goes from 4 m to 5.4 m above the ground.
    badge.startYPos = 400;
    badge.targetYPos = 540;
    return badge;
}

/// The machine that swallows the eggs. It stays on the conveyor, and stays standing when the gate is taken.
void AddIncubator(Gate& gate) {
    // A child of the gate's owner and not of gateMainPart, so what is done to the main part does
    // not touch it.
    GameObject& station = gate.Owner().CreateChild("Station");
    station.Add<FixedLane>().x = CollectedPiece::ConveyorX;
    // Deep, since an egg covers a unit in every frame.
    AddTrigger(station, {1.2f, 1.2f, 3}, {0, 0, 2}).Owner().SetTag("ConveyorCollider");
    gate.gateSidePart = AddModel(station, "Incubator", BuildIncubator);
    gate.gateEggInfo = AddEggBadge(station);

    // Just ahead of the machine's opening at -0.12, so the model does not cover the egg and the
    // bar.
    GameObject& face = AddFace(*gate.gateSidePart, -0.15f);
    kit::Picture(face, "gates/egg", kit::At(0, 300, 120, 120));
    const LevelBar bar = AddLevelBar(face, 205, 115, palette::Go);
    // The whole face, so the egg picture and the level numbers are shown or hidden along with the
    // bar.
    gate.progressBarCanvas = face;
    gate.progressBarSide = bar.fill;
    gate.sideGateFromLevelText = bar.from;
    gate.sideGateToLevelText = bar.to;
}

}  // namespace

void BuildArmGate(GameObject& root) {
    Gate& gate = AddGate(root, {"Arm", Hatchery, PalePane, 4.1f});
    gate.gateType = GateTypes::Arm;
    gate.isArmGate = true;
    // Must come before AddHatchingArms, which hands these sprites to the bars.
    gate.armSprites = ArmSprites();

    GameObject& face = AddMainFace(gate);
    gate.mainGateFromIcon = kit::Picture(face, ArmPicture(1), kit::At(-85, 195, 175, 175));
    kit::Picture(face, "ui/arrow_right", kit::At(25, 185, 60, 60));
    gate.mainGateToIcon = kit::Picture(face, ArmPicture(2), kit::At(112, 185, 115, 115));
    AddHatchingArms(gate, face);
    AddIncubator(gate);
}

void BuildAddArmGate(GameObject& root) {
    Gate& gate = AddGate(root, {"AddArm", Hatchery, PalePane});
    gate.gateType = GateTypes::AddArm;
    gate.isAddArmGate = true;

    GameObject& face = AddMainFace(gate);
    kit::Picture(face, "ui/plus", kit::At(-85, 190, 95, 95));
    kit::Picture(face, ArmPicture(1), kit::At(45, 195, 180, 180));
}

void BuildTransformationGate(GameObject& root) {
    constexpr int LowestLevel = 5, MiddleLevel = 7;
    Gate& gate = AddGate(root, {"Transformation", palette::Offer, PalePane, RoadWidth});
    gate.gateType = GateTypes::Transformation;

    GameObject& face = AddFace(*gate.gateMainPart, GateFaceZ);
    for (int level = LowestLevel; level <= MaxLimbLevel; ++level) {
        // Centres the row on level 7. With a highest level of 9 the arms stand at -350, -175, 0,
        // 175 and 350. If the lowest or highest level changes, MiddleLevel has to be moved to the
        // new middle.
        const float x = float(level - MiddleLevel) * 175;
        kit::Picture(face, ArmPicture(level), kit::At(x, 155, 195, 195));
        kit::Picture(face, "ui/star", kit::At(x, GateHeaderY * 100, 85, 85));
    }
}

}  // namespace content::parts
