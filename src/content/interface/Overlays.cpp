/*
 * Builds the layers that lie over the game's screens: praise, the save notice, the dimmer, the
 * input blocker, the loading overlay and the curtain. Most are a canvas group that a small
 * component holds on to, so that the layer can be shown or hidden as a whole. The save notice and
 * the curtain also take hold of the main menu's title, so the menu has to be built before them.
 * The save notice needs the in-game panel on the same canvas as well.
 */
#include "content/interface/Screens.h"
#include "content/ui/Logo.h"
#include "framework/startup/UiLoadingBlackout.h"
#include "ui/hud/FullScreenLoadingIcon.h"
#include "ui/hud/UiBehindCurtain.h"
#include "ui/hud/UiBgDimmer.h"
#include "ui/hud/UiInputBlocker.h"
#include "ui/hud/UiSaveNotice.h"
#include "ui/texts/PerfectText.h"

namespace content {

using namespace kit;

namespace {

constexpr Vec2 NoticeSize{860, 200};

/// A hidden full-screen group, held by a component of class `T`.
template <class T> T& AddOverlay(GameObject& canvas, std::string name) {
    CanvasGroup& group = Group(canvas, std::move(name), Fill(), false);
    return group.Owner().Add<T>([&](T& overlay) { overlay.cg = group; });
}

}  // namespace

void AddPraiseBanner(GameObject& canvas) {
    constexpr float FontSize = 130;
    PerfectText& banner = Node(canvas, "PraiseBanner", At(0, 300, 960, 180)).Add<PerfectText>();
    banner.data = std::make_shared<PerfectTextData>(PerfectTextData{
        .randomPool = {"PERFECT!", "AWESOME!", "SLIMY!", "GOTCHA!"},
        .incrementalPool = {"NICE!", "GREAT!", "AMAZING!", "OUT OF THIS WORLD!"},
    });
    banner.visual = Node(banner.Owner(), "Visual");
    banner.textGroup = Node(*banner.visual, "TextGroup");
    // Made before the main text so that it lies behind it. Both start empty and have the same font
    // size; the glow layer carries a scale of 1.5.
    Text& glow = InkLabel(*banner.textGroup, "", Fill(), FontSize, palette::Money.WithAlpha(0.7f));
    glow.Owner().Add<PerfectTextGlow>([&](PerfectTextGlow& layer) {
        layer.textComponent = glow;
        layer.Scale = 1.5f;
    });
    banner.text = Label(*banner.textGroup, "", Fill(), FontSize);
}

void AddSaveNotice(GameObject& canvas, const MainMenuParts& menu) {
    GameObject& floor = Node(SafeArea(Node(canvas, "SaveNotice")), "Floor");
    // Registers this floor with the `MergeAreaDock` on the canvas, which `AddInGamePanel` adds, so
    // that call has to come first. When the side columns dock, the dock raises this floor's lower
    // edge as it does the menu's, by 102 + 2 * 140 + 24 = 406, and the notice keeps level with the
    // title.
    LevelWithMenuFloor(canvas, floor);
    // Where the title stands, and as wide, between the side buttons.
    const RectTransform& title = RectOf(menu.title.Owner());
    // The title's own parent is also a floor in a safe area, so the same anchors and offsets give
    // the same place. They are copied once: a later change to the title's rectangle does not reach
    // the notice.
    GameObject& place = Node(floor, "Place", {title.AnchorMin(), title.AnchorMax(), title.AnchoredPosition(), title.SizeDelta()});
    // The card is laid out at 860 wide and scaled to the title's width. A title 700 wide gives 700
    // / 860, about 0.81, and a card about 163 high. The offsets below are in the unscaled size.
    place.SetLocalScale(title.SizeDelta().x / NoticeSize.x);
    CanvasGroup& group = Group(place, "SaveNoticeCard", Sized(NoticeSize.x, NoticeSize.y));
    Card(group.Owner(), Fill());
    Picture(group.Owner(), "ui/alert", Pin(anchor::Left, {36, 4}, {120, 120}));
    InkLabel(group.Owner(), "Progress can't be saved", Pin(anchor::Left, {180, 34}, {640, 84}), 66).alignment = anchor::Left;
    InkLabel(group.Owner(), "The game keeps trying", Pin(anchor::Left, {180, -44}, {640, 60}), 48, palette::Ink.WithAlpha(0.7f))
        .alignment = anchor::Left;
    UiSaveNotice& notice = group.Owner().Add<UiSaveNotice>();
    notice.cg = group;
    notice.title = menu.title;
}

// The backdrop gives up its raycasts, so the dimmer darkens the screen but lets taps through. The
// input blocker is the reverse: a hit area with no picture.
void AddDimmer(GameObject& canvas) { Backdrop(AddOverlay<UiBgDimmer>(canvas, "Dimmer").Owner()).raycastTarget = false; }

void AddInputBlocker(GameObject& canvas) { AddOverlay<UiInputBlocker>(canvas, "InputBlocker").Owner().Add<HitArea>(); }

void AddLoadingOverlay(GameObject& canvas) {
    FullScreenLoadingIcon& overlay = AddOverlay<FullScreenLoadingIcon>(canvas, "LoadingOverlay");
    Backdrop(overlay.Owner(), 0.6f);
    overlay.loadingIcon = Picture(overlay.Owner(), "ui/spinner", At(0, 0, 200, 200));
}

// Returns the curtain with its version text still empty. The group made here is also what the
// menu's title watches.
UiLoadingBlackout& AddCurtain(GameObject& canvas, const MainMenuParts& menu) {
    CanvasGroup& group = Group(canvas, "Curtain");
    GameObject& root = group.Owner();
    Backdrop(root).color = Color::Hex(0x43299A);
    // Still, as the start-up screens leave it: they uncover the curtain at start, and hand the logo over to it.
    AddLogo(root);

    UiLoadingBlackout& curtain = root.Add<UiLoadingBlackout>();
    curtain.versionTmp = InkLabel(root, "", At(0, -400, 600, 50), 40, Color::Hex(0xB896FF));
    curtain.devModeTmp = Label(root, "DEVELOPER MODE", At(0, -470, 600, 60), 48, palette::Money).Owner();

    // The main menu's title stands below the logo's, and would show with it while the curtain opens or closes over the menu.
    menu.title.Owner().Add<UiBehindCurtain>([&](UiBehindCurtain& title) {
        // `menu.title` is the canvas group that was added to the label's own object, so the text
        // is found beside it.
        title.graphic = menu.title.GetComponent<Text>();
        title.curtain = group;
    });
    return curtain;
}

}  // namespace content
