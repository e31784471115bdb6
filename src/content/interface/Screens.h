#pragma once

#include "content/ui/Kit.h"
#include "platform/scene/Template.h"

class PoolableObject;
class UiInGameButtonContent;
class UiLoadingBlackout;
class UiPanelInGame;
class UiPanelLevelComplete;
class UiRunButtonContent;

/// The screens that every level goes through, and the overlays above them. Each builder adds one layer to the canvas.
namespace content {

struct InGameParts {
    UiPanelInGame& panel;
    GameObject& hud;
    UiInGameButtonContent& menuButtons;
    GameObject& menuLeftColumn;
    GameObject& menuRightColumn;
    UiRunButtonContent& runButtons;
    GameObject& runColumn;
};

struct LevelCompleteParts {
    UiPanelLevelComplete& panel;
    GameObject& rewards;
    GameObject& hud;
};

struct MainMenuParts {
    /// What stands below the pad: the title and the start button.
    GameObject& floor;
    CanvasGroup& title;
    /// The shade behind them, which hides the console.
    Image& veil;
};

MainMenuParts AddMainMenuPanel(GameObject& canvas);
/// The in-game panel's side buttons and the main menu's title and start button share the floor below the merge console.
InGameParts AddInGamePanel(GameObject& canvas, const MainMenuParts& mainMenu);
/// Keeps `floor`, of another layer, level with the main menu's floor.
void LevelWithMenuFloor(GameObject& canvas, GameObject& floor);
LevelCompleteParts AddLevelCompletePanel(GameObject& canvas);
void AddGameOverPanel(GameObject& canvas);

/// The button goes into the in-game panel.
void AddSettingsScreen(GameObject& canvas, const InGameParts& inGame);
void AddPauseScreen(GameObject& canvas);

void AddPraiseBanner(GameObject& canvas);
/// Told once in a session when progress cannot be saved, in the place of the main menu's title; it catches no touches.
void AddSaveNotice(GameObject& canvas, const MainMenuParts& menu);
void AddDimmer(GameObject& canvas);
void AddInputBlocker(GameObject& canvas);
void AddLoadingOverlay(GameObject& canvas);
/// The main menu's title keeps out of sight while the curtain shows its logo.
UiLoadingBlackout& AddCurtain(GameObject& canvas, const MainMenuParts& menu);

/// The texts that pop up in the world.
std::vector<Template<PoolableObject>> FloatingTextTemplates();

}  // namespace content
