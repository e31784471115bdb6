/*
 * Builds the screen interface on one canvas that carries a `UIManager`. `AddLayers` creates the
 * panels and some empty nodes from back to front and hands them on as `InterfaceLayers`. The
 * feature builders that run next, such as `AddShop`, put their content into those nodes and into
 * the columns of the in-game panel. The popup manager comes last, because it lists the popups that
 * the builders have left under `Popups`.
 */
#include "content/chapters/Chapters.h"
#include "content/collectables/Collectables.h"
#include "content/effects/Effects.h"
#include "content/event/EventScreens.h"
#include "content/interface/Screens.h"
#include "content/merge/MergeArea.h"
#include "content/offers/Offers.h"
#include "content/scenes/Scenes.h"
#include "content/shop/Shop.h"
#include "content/tutorial/TutorialInterface.h"
#include "content/ui/InterfaceLayers.h"
#include "framework/startup/UiLoadingBlackout.h"
#include "ui/hud/ScoreManager.h"
#include "ui/hud/UiOptions.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/UiPanelInGame.h"
#include "ui/popups/UiPopupPanelBase.h"
#include "ui/popups/UiPopupPanelManager.h"

namespace content {
namespace {

/// A fountain of confetti this large fills the screen.
constexpr float ConfettiScale = 2.4f * CanvasEffectScale;

/// From the bottom to the top.
InterfaceLayers AddLayers(UIManager& manager) {
    // The order of creation decides what covers what, so moving a call here moves a whole screen
    // in front of another one.
    GameObject& canvas = manager.Owner();
    const MainMenuParts menu = AddMainMenuPanel(canvas);
    // Takes parts of the menu, so the menu has to exist first; the save notice and the curtain
    // below need them too.
    const InGameParts inGame = AddInGamePanel(canvas, menu);
    manager.ingamePanel = inGame.panel;
    AddPraiseBanner(canvas);
    const LevelCompleteParts levelComplete = AddLevelCompletePanel(canvas);
    AddGameOverPanel(canvas);
    // An empty node that keeps a place in the stack. `AddShop` fills it only after all layers
    // exist, yet its content still lies under the settings, the dimmer and the popups. `Popups`,
    // `Map`, `Flights` and `Tutorial` work in the same way.
    GameObject& shop = kit::Node(canvas, "Shop");
    AddSettingsScreen(canvas, inGame);
    AddDimmer(canvas);
    GameObject& popups = kit::Node(canvas, "Popups");
    GameObject& map = kit::Node(canvas, "Map");
    manager.confettiRainbow = AddConfetti(kit::Node(canvas, "Confetti", kit::At(0, -700)), ConfettiScale);
    // Small scraps, thrown wide, leave the rewards under them readable.
    manager.confettiRainbow->startSize = {0.08f, 0.12f};
    GameObject& flights = kit::Node(canvas, "Flights");
    GameObject& tutorial = kit::Node(canvas, "Tutorial");
    AddSaveNotice(canvas, menu);
    AddPauseScreen(canvas);
    AddInputBlocker(canvas);
    AddLoadingOverlay(canvas);
    manager.loadingBlackout = AddCurtain(canvas, menu);

    // Later builders add to these pieces instead of searching for them: the offer buttons, for
    // example, go into the menu columns and are listed in `menuButtons`.
    return {.manager = manager,
            .inGame = inGame.panel,
            .hud = inGame.hud,
            .menuButtons = inGame.menuButtons,
            .menuLeftColumn = inGame.menuLeftColumn,
            .menuRightColumn = inGame.menuRightColumn,
            .runButtons = inGame.runButtons,
            .runColumn = inGame.runColumn,
            .levelComplete = levelComplete.panel,
            .levelEndRewards = levelComplete.rewards,
            .levelEndHud = levelComplete.hud,
            .shop = shop,
            .popups = popups,
            .map = map,
            .flights = flights,
            .tutorial = tutorial};
}

}  // namespace

void BuildInterfaceScene(Scene& scene) {
    scene.CreateObject("ScoreManager").Add<ScoreManager>();

    GameObject& canvas = Canvas::AddScreen(scene.CreateObject("Interface")).Owner();
    canvas.Add<UiOptions>();
    UIManager& manager = canvas.Add<UIManager>();
    // `AddScreen` has put the scaler on the canvas, so this lookup has to follow it.
    manager.canvasScaler = canvas.GetComponent<CanvasScaler>();
    // Two nodes without offset or size, so each is a point that stays in its corner whatever the
    // shape of the screen.
    manager.botLeftPoint = kit::Node(canvas, "BottomLeft", kit::Pin(anchor::BottomLeft, {}, {}));
    manager.topRightPoint = kit::Node(canvas, "TopRight", kit::Pin(anchor::TopRight, {}, {}));

    InterfaceLayers layers = AddLayers(manager);
    AddMergeHud(layers);
    AddTutorialInterface(layers);
    AddShop(layers);
    AddOfferPopups(layers);
    AddChapters(layers);
    AddEventScreens(layers);
    AddCollectables(layers);

    // Takes stock of the popups that exist at this moment. A builder that adds one has to run
    // before this line and place it under `Popups`, or the manager won't have it in its list.
    layers.popups.Add<UiPopupPanelManager>().popupPanels = layers.popups.GetComponentsInChildren<UiPopupPanelBase>(true);
}

}  // namespace content
