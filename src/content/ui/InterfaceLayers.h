#pragma once

class GameObject;
class UIManager;
class UiInGameButtonContent;
class UiPanelInGame;
class UiPanelLevelComplete;
class UiRunButtonContent;

namespace content {

/// The places of the screen interface, from the bottom to the top, to which each area adds its screens. All cover the screen.
/// A `UiElement` appears only if it is also listed in the `uiElements` of the panel or group that holds it.
struct InterfaceLayers {
    UIManager& manager;

    /// Shown in the main menu, the merge area and the run.
    UiPanelInGame& inGame;
    /// Its safe area, which goes while the shop is open. The top 150 units are taken by the settings button on the left and
    /// the level in the middle; the counters have 360 x 230 on the right.
    GameObject& hud;
    /// In the `hud`: shown once the tutorial is finished, until the run starts.
    UiInGameButtonContent& menuButtons;
    /// Two columns of `menuButtons`, down the left and right edges, for buttons of up to 190 x 190.
    GameObject& menuLeftColumn;
    GameObject& menuRightColumn;
    /// In the `hud`: shown during the run. It has a column on the right, too.
    UiRunButtonContent& runButtons;
    GameObject& runColumn;

    UiPanelLevelComplete& levelComplete;
    /// In that panel, over its stars and under its multiplier: the end-road rewards and the special event's results.
    GameObject& levelEndRewards;
    /// That panel's topmost safe area, for its counters.
    GameObject& levelEndHud;

    GameObject& shop;
    /// Above the `UiBgDimmer`. Every `UiPopupPanelBase` in it is registered with the popup manager.
    GameObject& popups;
    GameObject& map;
    /// For coins and tickets in flight.
    GameObject& flights;
    GameObject& tutorial;
};

}  // namespace content
