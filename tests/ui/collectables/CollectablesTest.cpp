/*
 * Plays the collectables gallery through the running game: opening and scrolling it by touch,
 * unlocking a creature and meeting its popup after a level, and starting as a new player. Taps and
 * drags go through the screen, while unlocks are made directly on the manager.
 */
#include "game/flow/SaveData.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/Text.h"
#include "support/GameTest.h"
#include "ui/collectables/UiCollectable.h"
#include "ui/collectables/UiCollectableManager.h"
#include "ui/popups/UiPopUpCollectable.h"
#include "ui/popups/UiPopupPanelManager.h"

namespace {

class Collectables : public GameTest {
protected:
    static UiCollectableManager& Gallery() { return *UiCollectableManager::Instance(); }
    // Both halves are checked, because a tile that shows its locked and unlocked parts together
    // would be wrong too.
    static bool ShowsUnlocked(size_t index) {
        const UiCollectable& tile = *Gallery().Tiles().at(index);
        return tile.unlockedParts[0]->IsActiveSelf() && !tile.lockedParts[0]->IsActiveSelf();
    }
};

TEST_F(Collectables, TheGalleryOpensScrollsToItsLastTileAndCloses) {
    StartGame();
    TapOn("Collection");
    RunSeconds(0.4);
    // An assertion, as tile 5 is indexed below and a shorter list must end the test here.
    ASSERT_GE(Gallery().Tiles().size(), 6u);
    Ref<GameObject> row = Gallery().Tiles()[0]->Owner().Find("Collectable_Limb_Type1");
    ASSERT_TRUE(row && EventSystem::IsShown(*row));
    EXPECT_EQ(row->GetComponentInChildren<Text>()->GetText(), "<sprite=0>\n4");
    EXPECT_EQ(Gallery().Tiles()[5]->limbParent->GetComponentInChildren<Text>()->PlainText().find("sprite"), std::string::npos);

    // Screen y counts upwards from the bottom, so a negative foot means that the tile reaches
    // below the screen.
    auto footOfLastTile = [] { return EventSystem::ScreenRect(Gallery().Tiles().back()->Owner())->min.y; };
    EXPECT_LT(footOfLastTile(), 0);
    Drag({270, 200}, {270, 700});
    RunSeconds(1.5);
    EXPECT_GT(footOfLastTile(), 0);

    TapOn(*Gallery().Owner().Find("Close"));
    RunSeconds(0.4);
    EXPECT_EQ(Gallery().cg->alpha, 0);
    EXPECT_TRUE(TouchPointOf("Collection"));
}

TEST_F(Collectables, AnUnlockIsPresentedOnceAndKept) {
    StartGame();
    // The repeated unlock adds no second popup to the queue, and the unknown index 99 is reported
    // once and not saved.
    Gallery().UnlockedCollectable(1);
    Gallery().UnlockedCollectable(1);
    Gallery().UnlockedCollectable(99);
    EXPECT_EQ(TakeError("There is no collectable 99"), 1);
    EXPECT_FALSE(SaveData::IsCollectableUnlocked(99));
    EXPECT_EQ(UiPopupPanelManager::Instance()->Queue().size(), 1u);

    StartRun();
    FinishRun();
    GameManager::Instance()->NextLevel();
    Ref<UiPopUpCollectable> popup = FindComponent<UiPopUpCollectable>(true);
    Await("the popup", [&] { return popup->IsOpen(); });
    EXPECT_EQ(popup->alienText->GetText(), "Jellybell");
    TapOn(*popup->Owner().Find("Continue"));
    EXPECT_TRUE(UiPopupPanelManager::Instance()->Queue().empty());

    // After the restart the state has to come from what was saved.
    Restart();
    EXPECT_FALSE(ShowsUnlocked(0));
    EXPECT_TRUE(ShowsUnlocked(1));
}

TEST_F(Collectables, ANewPlayerHasNoButton) {
    StartGame({.newPlayer = true});
    EXPECT_FALSE(TouchPointOf("Collection"));
}

}  // namespace
