#include "content/interface/PanelParts.h"
#include "content/interface/Screens.h"
#include "content/merge/MergeArea.h"
#include "game/flow/GameManager.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/LayoutGroup.h"
#include "progression/merge/AlienSlotManager.h"
#include "ui/hud/UiButtonContents.h"
#include "ui/hud/UiLevelUpdater.h"
#include "ui/hud/UiTransformationText.h"
#include "ui/panels/UiPanelGameOver.h"
#include "ui/panels/UiPanelInGame.h"
#include "ui/panels/UiPanelMainMenu.h"
#include "ui/widgets/UiSimpleAnimations.h"

namespace content {

using namespace kit;

namespace {

constexpr Vec2 GoButtonSize{680, 170};
/// As a share of the screen's height.
constexpr float VeilHeight = 0.47f;
/// The columns of buttons start below the counters and the status bar.
constexpr float ColumnTop = 250;
constexpr Vec2 ColumnSize{150, 1100};

constexpr float ColumnSpacing = 26;

constexpr float ColumnMargin = 8;

Place EdgeColumnPlace(Vec2 corner) {
    return Pin(corner, {corner == anchor::TopLeft ? ColumnMargin : -ColumnMargin, -ColumnTop}, ColumnSize);
}

/// A column of buttons from the top that can part after its first: the rest then stand so that the last ends `foot` below
/// the column's top.
class EdgeColumnLayout : public StackLayout {
public:
    float foot = 0;

    void Arrange() override {
        StackLayout::Arrange();
        const std::vector<RectTransform*> items = Items();
        if (foot <= 0 || items.size() < 2) return;
        float top = foot + spacing;
        for (size_t i = 1; i < items.size(); ++i) top -= items[i]->Size().y + spacing;
        top = std::max(top, items.front()->Size().y + spacing);
        for (size_t i = 1; i < items.size(); ++i) {
            const Vec2 size = items[i]->Size();
            Place(*items[i], {(GetRect().Size().x - size.x) / 2, top}, size);
            top += size.y + spacing;
        }
    }
};

GameObject& AddEdgeColumn(GameObject& parent, std::string name, Vec2 corner) {
    GameObject& column = Node(parent, std::move(name), EdgeColumnPlace(corner));
    EdgeColumnLayout& layout = column.Add<EdgeColumnLayout>();
    layout.vertical = true;
    layout.spacing = ColumnSpacing;
    layout.alignment = anchor::Top;
    return column;
}

/// On a narrow screen the side columns lie over the merge area's pad, and beside the shortest body over its outer slots. A
/// tall screen has floor to spare below the console: there, in the main menu and the merge area, the columns become two rows
/// on that floor, over the status bar, and the main menu's title and button stand on the rows.
/// Where the screen has neither that floor nor room for the columns beside a full console, the console narrows to the band
/// between them, and each column parts: its first button stands in the pad's top corner, the rest beside the console, from
/// its foot up to the pad's bottom corner.
///
/// It runs from the start, before the panel shows, so that the console has its width before a tutorial points at its slots.
class MergeAreaDock : public Component {
public:
    /// The panel's room for its buttons.
    Ref<GameObject> area;
    Ref<GameObject> left;
    Ref<GameObject> right;
    /// What the main menu shows below the pad, on each layer.
    std::vector<Ref<GameObject>> menuFloors;
    Ref<Image> menuVeil;

    void Update() override {
        CoverConsole();
        const GameStates state = GameManager::CurrentState();
        // The columns show in the main menu and the merge area.
        const bool shown = state == GameStates::MainMenu || state == GameStates::Gameplay;
        const bool room = HasRoom();
        // The console keeps its width once the run has begun, as the camera then leaves it behind.
        const AlienSlotManager* slots = AlienSlotManager::Find();
        if (slots && !slots->IsRunStarted()) {
            const bool narrow = !room && ConsoleMeetsColumns();
            if (narrow != ConsoleIsNarrow()) NarrowMergeConsole(narrow);
        }
        Part(shown && ConsoleIsNarrow());
        const bool dock = shown && room;
        if (dock == docked) return;
        docked = dock;
        Lay(*left, dock ? Pin(anchor::Bottom, {0, DockFoot}, DockRow) : EdgeColumnPlace(anchor::TopLeft));
        Lay(*right, dock ? Pin(anchor::Bottom, {0, DockFoot + RowHeight + RowGap}, DockRow) : EdgeColumnPlace(anchor::TopRight));
        for (Ref<GameObject> floor : menuFloors) RectOf(*floor).SetOffsetMin({0, dock ? DockHeight : 0});
    }

private:
    /// Just over the status bar.
    static constexpr float DockFoot = 102;
    /// Room for the shop button's badge, beside it in its row.
    static constexpr float DockSpacing = 40;
    static constexpr float RowHeight = 140;
    /// Room for the stickers that stand out over the lower row's buttons.
    static constexpr float RowGap = 24;
    /// Up to the console's edge, which the shop button's badge may meet.
    static constexpr float DockHeight = DockFoot + 2 * RowHeight + RowGap;
    static constexpr Vec2 DockRow{1000, RowHeight};

    bool docked = false;

    /// Raises the main menu's veil until the opaque part below its fade reaches over the console's top, stored limbs and
    /// all, wherever the screen's shape puts it: the title and the button stand over the console.
    void CoverConsole() const {
        const std::optional<Rect> console = ConsoleRect(), panel = EventSystem::ScreenRect(*menuVeil->Owner().Parent());
        const float pixelsPerUnit = PixelsPerUnit();
        if (!console || !panel || pixelsPerUnit <= 0) return;
        const float shareTop = VeilHeight * panel->Size().y / pixelsPerUnit;
        const float fade = menuVeil->sprite->border.w * menuVeil->borderScale;
        const float consoleTop = (console->max.y - panel->min.y) / pixelsPerUnit;
        RectOf(menuVeil->Owner()).SetOffsetMax({0, std::max(0.f, consoleTop + fade - shareTop)});
    }

    /// Parts the columns so that the lower parts end at the console's foot, or closes them up again.
    void Part(bool parted) const {
        float foot = 0;
        const std::optional<Rect> console = ConsoleRect(), column = EventSystem::ScreenRect(*left);
        if (parted && console && column) foot = (column->max.y - console->min.y) / PixelsPerUnit();
        for (GameObject* side : {&*left, &*right}) side->GetComponent<EdgeColumnLayout>()->foot = foot;
    }

    void Lay(GameObject& column, const Place& place) const {
        RectOf(column)
            .SetAnchors(place.anchorMin, place.anchorMax)
            .SetSizeDelta(place.sizeDelta)
            .SetAnchoredPosition(place.position);
        StackLayout& layout = *column.GetComponent<EdgeColumnLayout>();
        layout.vertical = !docked;
        layout.spacing = docked ? DockSpacing : ColumnSpacing;
        layout.alignment = docked ? anchor::Center : anchor::Top;
    }

    static bool ConsoleIsNarrow() {
        const AlienSlotManager* slots = AlienSlotManager::Find();
        return slots && slots->eventAreaFloorCanvas && RectOf(slots->eventAreaFloorCanvas->Owner()).Size().x < MergeConsoleWidth;
    }

    static std::optional<Rect> ConsoleRect() {
        const AlienSlotManager* slots = AlienSlotManager::Find();
        if (!slots || !slots->eventAreaFloorCanvas) return {};
        return EventSystem::ScreenRect(slots->eventAreaFloorCanvas->Owner());
    }

    float PixelsPerUnit() const {
        const std::optional<Rect> room = EventSystem::ScreenRect(*area);
        return room ? room->Size().x / RectOf(*area).Size().x : 0;
    }

    bool HasRoom() const {
        const std::optional<Rect> console = ConsoleRect(), room = EventSystem::ScreenRect(*area);
        if (!console || !room) return false;
        return room->min.y + DockHeight * PixelsPerUnit() <= console->min.y;
    }

    /// Whether the console at its full width would reach under a side column.
    bool ConsoleMeetsColumns() const {
        const AlienSlotManager* slots = AlienSlotManager::Find();
        const std::optional<Rect> console = ConsoleRect(), room = EventSystem::ScreenRect(*area);
        if (!console || !room) return false;
        const float fullWidth = console->Size().x * MergeConsoleWidth / RectOf(slots->eventAreaFloorCanvas->Owner()).Size().x;
        return (room->Size().x - fullWidth) / 2 < (ColumnMargin + ColumnSize.x) * PixelsPerUnit();
    }
};

CanvasGroup& AddLevelText(GameObject& hud) {
    CanvasGroup& group = Group(hud, "LevelText", Pin(anchor::Top, {-10, -22}, {310, 104}), false);
    Card(group.Owner(), Fill(), palette::Offer);
    group.Owner().Add<UiLevelUpdater>().levelText = Label(group.Owner(), "", At(0, 8, 270, 70), 60);
    return group;
}

CanvasGroup& AddMergeInfo(GameObject& hud) {
    CanvasGroup& group = Group(hud, "MergeInfo", Pin(anchor::Top, {0, -240}, {640, 160}), false);
    Card(group.Owner(), Fill());
    InkLabel(group.Owner(), "Merge two limbs of\nthe <color=#8E5CF7>same level</color>!", At(0, 12, 560, 110), 52);
    return group;
}

UiTransformationText& AddTransformationText(GameObject& hud) {
    CanvasGroup& group = Group(hud, "Transformation", At(0, 520, 650, 140), false);
    Spin(Rays(group.Owner(), At(0, 16, 560, 560)).Owner());
    Ribbon(group.Owner(), "TRANSFORMATION!", Fill());
    return group.Owner().Add<UiTransformationText>([&](UiTransformationText& banner) { banner.cg = group; });
}

}  // namespace

ButtonParts AddGoButton(GameObject& parent, std::string name, Place place, std::string text) {
    const ButtonParts button = TextButton(parent, std::move(name), place, Tone::Green, std::move(text), "ui/play");
    Pulse(button.Owner(), 1.05f);
    Glint(button);
    return button;
}

CanvasGroup& AddTapToContinue(GameObject& panel, std::string text, Action onTap) {
    CanvasGroup& group = Group(panel, "TapToContinue");
    Button& area = group.Owner().Add<Button>();
    area.OnClick.Add(area, onTap);
    AddGoButton(group.Owner(), "Continue", At(0, -560, GoButtonSize.x + 80, GoButtonSize.y), std::move(text)).OnClick(onTap);
    return group;
}

MainMenuParts AddMainMenuPanel(GameObject& canvas) {
    UiPanelMainMenu& panel = AddPanel<UiPanelMainMenu>(canvas, "MainMenuPanel", {GameStates::MainMenu});
    panel.Owner().Add<HitArea>();
    // It hides the merge area's console, which does not work yet, and reaches down behind the banner.
    Image& veil = Picture(panel.Owner(), "ui/veil", Fill(), Color::Hex(0x35237D));
    veil.GetRect().SetAnchors(anchor::BottomLeft, {1, VeilHeight});
    GameObject& area = Node(SafeArea(panel.Owner()), "Floor");
    // Narrow enough to stand between the side buttons beside the console.
    Text& title = Label(area, "GRABBLER", Pin(anchor::Bottom, {0, 300}, {700, 200}), 190, palette::Slime);
    title.outlineWidth = 0.1f;
    title.shadowDrop = 0.1f;
    title.Owner().SetLocalEuler({0, 0, 3});
    AddGoButton(area, "StartButton", Pin(anchor::Bottom, {0, 100}, GoButtonSize), "TAP TO PLAY")
        .OnClick(&panel, &UiPanelMainMenu::StartButton);
    return {area, title.Owner().Add<CanvasGroup>(), veil};
}

InGameParts AddInGamePanel(GameObject& canvas, const MainMenuParts& mainMenu) {
    UiPanelInGame& panel = AddPanel<UiPanelInGame>(canvas, "InGamePanel", {GameStates::MainMenu, GameStates::Gameplay});
    // The safe area stays active while the shop is open, so that it never has to find the banner again.
    panel.contentCg = Group(SafeArea(panel.Owner()), "Content");
    GameObject& hud = panel.contentCg->Owner();
    panel.levelTextCg = AddLevelText(hud);

    UiInGameButtonContent& menu = Node(hud, "MenuButtons").Add<UiInGameButtonContent>();
    menu.cg = menu.Owner().Add<CanvasGroup>();
    UiRunButtonContent& run = Node(hud, "RunButtons").Add<UiRunButtonContent>();
    run.cg = run.Owner().Add<CanvasGroup>();
    run.cg->SetShown(false);
    panel.runButtonContent = run;

    panel.topMergeInfoText = AddMergeInfo(hud);
    panel.transformationText = AddTransformationText(hud);
    panel.uiElements = {menu, panel.transformationText};
    MergeAreaDock& dock = canvas.Add<MergeAreaDock>();
    dock.area = menu.Owner();
    dock.menuFloors = {mainMenu.floor};
    dock.menuVeil = mainMenu.veil;
    dock.left = AddEdgeColumn(menu.Owner(), "LeftColumn", anchor::TopLeft);
    dock.right = AddEdgeColumn(menu.Owner(), "RightColumn", anchor::TopRight);
    return {panel, hud, menu, *dock.left, *dock.right, run, AddEdgeColumn(run.Owner(), "RunColumn", anchor::TopRight)};
}

void LevelWithMenuFloor(GameObject& canvas, GameObject& floor) {
    canvas.GetComponent<MergeAreaDock>()->menuFloors.push_back(floor);
}

void AddGameOverPanel(GameObject& canvas) {
    UiPanelGameOver& panel = AddPanel<UiPanelGameOver>(canvas, "GameOverPanel", {GameStates::GameOver});
    Backdrop(panel.Owner());
    Ribbon(panel.Owner(), "GAME OVER", At(0, 520, 900, 190), Tone::Red);
    GameObject& upsideDown = Node(panel.Owner(), "Upside Down", At(0, 20, 520, 520)).SetLocalEuler({0, 0, 160});
    UiSimpleAnimations& flailing =
        Picture(upsideDown, "ui/alien", Fill(), Color::Hex(0xB9B4D6)).Owner().Add<UiSimpleAnimations>();
    flailing.type = UiSimpleAnimations::RotateShake;
    flailing.rotateShakeRotationRange = {-10, 10};
    flailing.rotateShakeWaitDuration = {0.5f, 1.5f};
    AddTapToContinue(panel.Owner(), "TAP TO RETRY", [&panel] { panel.OnTapToContinueClick(); });
}

}  // namespace content
