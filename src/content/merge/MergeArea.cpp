#include "content/merge/MergeArea.h"

#include "content/alien/LimbPlaces.h"
#include "content/merge/MergeControls.h"
#include "content/merge/Slots.h"
#include "game/flow/GameManager.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "player/Player.h"
#include "progression/merge/AlienSlotManager.h"
#include "progression/merge/CursorLegs.h"
#include "progression/merge/DragDropSystem.h"
#include "progression/merge/EventAreaButtons.h"
#include "progression/merge/LimbSlot.h"
#include "progression/merge/UiMergeAreaInfo.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/upgrades/UiTarvoUpgradePanel.h"

namespace content {
namespace {

/// The slots hover just over the limbs, so that a crowd of arms hides none of them, and a little back, as the camera is.
constexpr Vec3 BodySlotOffset{0, 1.4f, -0.2f};
/// Above the pad's paint and below the shadows.
constexpr Vec3 MatCenter{0, 0.02f, 0.1f};
constexpr float MatRadius = 3.75f;
/// The console on the floor, from just behind the mat, and no taller than keeps its buttons clear of the status bar.
constexpr Vec2 ConsoleSize{MergeConsoleWidth, 538};
constexpr float ConsoleTop = MatCenter.z - MatRadius - 0.03f;
constexpr Vec3 ConsoleCenter{0, 0.05f, ConsoleTop - ConsoleSize.y / 2 * MergeCanvasUnit};
constexpr float ConsoleMargin = 22;
constexpr float ConsoleFoot = 26;
constexpr Color ConsoleColor = Color::Hex(0x4A4478);
constexpr Vec2 UpgradePanelSize{646, 220};
constexpr Vec2 MoveButtonSize{316, 220};

/// The narrow console, whose buttons' labels stay easy to read.
constexpr float NarrowConsoleWidth = 700;
constexpr float NarrowButtonScale = 0.68f;

/// A round landing mark under the alien, dark enough for its limbs and slots to stand out.
void BuildMat(MeshBuilder& m) {
    constexpr int Sides = 64;
    constexpr int Lamps = 20;
    const auto band = [&](float outer, float inner, Color color) {
        m.Lathe({{outer * MatRadius, 0}, {inner * MatRadius, 0}}, Sides).Paint(color);
    };
    band(1, 0.985f, palette::Ink);
    band(0.985f, 0.91f, ConsoleColor);
    band(0.91f, 0.89f, palette::LimbGlow);
    band(0.89f, 0.62f, Color::Hex(0x3F6FA8));
    band(0.62f, 0.6f, Color::Hex(0x63A0D6));
    band(0.6f, 0, Color::Hex(0x4A84BF));
    for (int i = 0; i < Lamps; ++i) {
        const Color color = i % 2 ? palette::Money : palette::Card;
        m.Disc(0.085f, 10).Move(0, 0.006f, 0.948f * MatRadius).Rotate(0, 360.f * float(i) / Lamps, 0).Paint(color);
    }
}

CanvasGroup& AddArmAndLegHints(GameObject& canvas) {
    CanvasGroup& hints = kit::Group(canvas, "ArmAndLegHints");
    for (float side : {-1.f, 1.f}) kit::Label(hints.Owner(), "ARMS", kit::At(side * 215, 165), 42);
    for (float side : {-1.f, 1.f}) kit::Label(hints.Owner(), "LEGS", kit::At(side * 235, -195), 42);
    return hints;
}

void AddBodyCanvas(AlienSlotManager& slots, GameObject& alienRoot) {
    slots.slotRoot = alienRoot.CreateChild("SlotRoot", BodyRootPosition(0));
    for (int level = 0; level < BodyStretchLevels; ++level)
        slots.slotRootPositions.push_back(alienRoot.CreateChild(fmt::format("SlotRootAt{}", level), BodyRootPosition(level)));
    slots.eventAreaPlayerCanvas = AddFlatCanvas(*slots.slotRoot, "BodySlots", BodySlotOffset, {});
    slots.allSlots = AddBodySlots(slots.eventAreaPlayerCanvas->Owner());
    slots.armLegTutorialCanvas = AddArmAndLegHints(slots.eventAreaPlayerCanvas->Owner());
}

void AddMoveButton(EventAreaButtons& buttons, GameObject& console) {
    buttons.buttonParentsCg =
        kit::Group(console, "Buttons", kit::Pin(anchor::BottomRight, {-ConsoleMargin, ConsoleFoot}, MoveButtonSize), false);
    buttons.moveButtonCg = kit::Group(buttons.buttonParentsCg->Owner(), "MoveButton");
    const auto move = kit::BlankButton(buttons.moveButtonCg->Owner(), "Move", kit::Fill(), kit::Tone::Green);
    move.OnClick(&buttons, &EventAreaButtons::Move);
    kit::Picture(move.face, "merge/move", kit::At(0, 40, 104, 104));
    kit::Label(move.face, "MOVE", kit::At(0, -48, 260, 76), 68);
    kit::Glint(move);
}

void AddConsole(AlienSlotManager& slots, EventAreaButtons& buttons) {
    slots.eventAreaFloorCanvas = AddFlatCanvas(slots.Owner(), "Console", ConsoleCenter, ConsoleSize);
    GameObject& console = slots.eventAreaFloorCanvas->Owner();
    kit::Card(console, kit::Fill(), ConsoleColor);
    const auto storage = AddStorageSlots(kit::Node(console, "Storage", kit::Pin(anchor::Top, {0, -92}, {})));
    slots.allSlots.insert(slots.allSlots.end(), storage.begin(), storage.end());
    AddExperienceBar(console, kit::Strip(1, -182, 92, ConsoleMargin));
    AddMoveButton(buttons, console);
    slots.upgradePanel = AddUpgradePanel(console, kit::Pin(anchor::BottomLeft, {ConsoleMargin, ConsoleFoot}, UpgradePanelSize));
}

/// Pins a button of the console's bottom row, at its corner, at `scale`: the side margin shrinks alike, and a smaller row
/// rises to stand midway between the experience bar and the console's foot.
void PlaceRowButton(GameObject& button, Vec2 corner, Vec2 size, float scale) {
    const Vec2 margin{(corner.x < 0.5f ? 1 : -1) * ConsoleMargin * scale, ConsoleFoot + (1 - scale) * size.y / 2};
    kit::RectOf(button).SetAnchoredPosition(margin + (Vec2(0.5f) - corner) * size * scale);
    button.SetLocalScale(scale);
}

}  // namespace

void NarrowMergeConsole(bool narrow) {
    AlienSlotManager* slots = AlienSlotManager::Find();
    EventAreaButtons* buttons = EventAreaButtons::Find();
    if (!slots || !slots->eventAreaFloorCanvas || !slots->upgradePanel || !buttons || !buttons->buttonParentsCg) return;
    kit::RectOf(slots->eventAreaFloorCanvas->Owner()).SetSizeDelta({narrow ? NarrowConsoleWidth : ConsoleSize.x, ConsoleSize.y});
    SpaceStorageSlots(slots->allSlots, narrow);
    const float scale = narrow ? NarrowButtonScale : 1;
    PlaceRowButton(slots->upgradePanel->Owner(), anchor::BottomLeft, UpgradePanelSize, scale);
    PlaceRowButton(buttons->buttonParentsCg->Owner(), anchor::BottomRight, MoveButtonSize, scale);
}

void AddMergeArea(Scene& scene) {
    GameObject& root = scene.CreateObject("MergeArea");
    AlienSlotManager& slots = root.Add<AlienSlotManager>();
    EventAreaButtons& buttons = root.Add<EventAreaButtons>();
    AddBodyCanvas(slots, *Player::Instance()->sideMovementRoot);
    AddConsole(slots, buttons);
    AddMesh(root.CreateChild("Mat", MatCenter), CachedMesh("MergeMat", BuildMat), Material::StandardMatte());
    buttons.eventAreaPlayerCanvas = slots.eventAreaPlayerCanvas;
    buttons.eventAreaFloorCanvas = slots.eventAreaFloorCanvas;
    buttons.mergeAreaInfo = UiMergeAreaInfo::Instance();
    root.Add<DragDropSystem>().cursorLegs = AddCursor(root);
    scene.CreateObject("TutorialManager").Add<TutorialManager>();

    // A level that starts running at once does not show the merge area under its main menu either.
    if (TutorialManager::IsSwerveStep() || GameManager::IsBonusLevel()) {
        slots.eventAreaPlayerCanvas->alpha = 0;
        slots.eventAreaFloorCanvas->alpha = 0;
    }
}

}  // namespace content
