/*
 * Drives the developer overlay through scripted taps, drags and key presses, and checks it against
 * the running game. StartGame must leave no overlay component at all, while StartInDeveloperMode
 * makes its labels available to TapInOverlay. Overlay touches, the scene list and the inspector
 * buttons are then judged by their effect on the alien, the loaded scenes, the game state and the
 * saved level.
 */
#include "devtools/DevToolsTest.h"
#include "game/flow/SaveData.h"
#include "platform/device/Input.h"
#include "platform/device/Screen.h"
#include "platform/overlay/OverlayLayer.h"

namespace {

using OverlayTest = DevToolsTest;

TEST_F(OverlayTest, APlayerSeesNothingOfIt) {
    StartGame();
    Input::PostKey(Key::F1, true);
    RunFrames(2);
    EXPECT_FALSE(Overlay::Get().IsOpen());
    EXPECT_FALSE(Overlay::Get().TouchPoint("Dev"));
    EXPECT_FALSE(FindComponent<OverlayLayer>(true));
}

TEST_F(OverlayTest, ItKeepsItsTouchesFromTheGame) {
    StartInDeveloperMode();
    StartRun();
    // Gives the change in target position for a drag of 5% of the screen's width. With the log
    // open, a drag at height 0.2 must give 0 while one at 0.6 still steers.
    const auto dragAt = [this](float height) {
        const float before = Alien().TargetXPosition();
        Drag(Screen::Size() * Vec2(0.7f, height), Screen::Size() * Vec2(0.75f, height));
        return Alien().TargetXPosition() - before;
    };
    TapInOverlay("Dev");
    TapInOverlay("Log");
    EXPECT_EQ(dragAt(0.2f), 0);
    EXPECT_GT(dragAt(0.6f), 0);
    TapInOverlay("Hide");
    EXPECT_GT(dragAt(0.2f), 0);
}

TEST_F(OverlayTest, EverySceneOpensFromARunAndTheGameRestartsAfterIt) {
    StartInDeveloperMode();
    for (const content::DevScene& scene : content::DevScenes()) {
        SCOPED_TRACE(scene.name);
        StartRun();
        TapInOverlay("Dev");
        TapInOverlay(scene.name);
        RunSeconds(2);
        EXPECT_TRUE(Scenes::Find(scene.name));
        EXPECT_EQ(bool(GameManager::Find()), scene.joinsGame);
        // A scene that fills the screen takes one more tap on Dev before Tools is tapped.
        if (scene.fillsScreen) TapInOverlay("Dev");
        TapInOverlay("Tools");
        TapInOverlay("Restart the game");
        TapInOverlay("Hide");
        WaitForMainMenu();
        EXPECT_FALSE(Scenes::Find(scene.name));
    }
}

TEST_F(OverlayTest, AnInspectorButtonLosesTheLevelAndThePanelRetriesIt) {
    StartInDeveloperMode({.level = 2});
    StartRun();
    for (const char* label : {"Dev", "Game tools", "LevelFail", "Hide"}) TapInOverlay(label);
    EXPECT_EQ(GameManager::CurrentState(), GameStates::GameOver);
    TapOn("Continue");
    WaitForMainMenu();
    EXPECT_EQ(SaveData::CurrentLevel(), 2);
    StartRun();
}

}  // namespace
