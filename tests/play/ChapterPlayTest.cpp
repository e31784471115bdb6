/*
 * Follows what happens after the alien reaches the UFO: the reward, the map with its chapter
 * tiles, and the progress kept in the save. Tests either play a very short level to its end or
 * store a pending reach beforehand, then tap through the screens and wait for each to settle. The
 * pending reach and the unlocked maps are saved flags that must change together, or a chapter
 * would be lost or granted twice.
 */
#include "content/scenes/Scenes.h"
#include "game/endroad/EndRoadBlock.h"
#include "game/flow/SaveData.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "progression/currency/CurrencyManager.h"
#include "support/GameTest.h"
#include "ui/map/UiMapManager.h"
#include "ui/rewards/UiPopupEndLevelReach.h"

namespace {

class ChapterPlayTest : public GameTest {
protected:
    static UiMapManager& Map() { return *UiMapManager::Instance(); }
    static GameObject& TileButton(size_t chapter) { return Map().Tiles().at(chapter)->button->Owner(); }

    // The preparation runs as part of starting the game, which lets a test put save data in place
    // before the map looks at it.
    void StartWith(Action prepare) { StartGame({.arms = {3, 1}, .sheet = "2, F, Level End", .prepare = std::move(prepare)}); }
};

TEST_F(ChapterPlayTest, TheUfoBringsMoneyALimbASlotAndTheNextChapterOnce) {
    StartWith({});
    StartRun();
    // Breaks every block at the end of the road, so that this weak alien gets through.
    for (Ref<EndRoadBlock> block : FindComponents<EndRoadBlock>()) block->Hit(1e6f);
    FinishRun();
    Await("the reward", [] { return FindComponent<UiPopupEndLevelReach>() != nullptr; });
    const Ref<UiPopupEndLevelReach> reward = FindComponent<UiPopupEndLevelReach>();
    // Read before claiming, to give the balance that must hold at the end, after the second tap
    // and the visit to the map.
    const double money = CurrencyManager::GetAmount(CurrencyType::Money) + reward->moneyCount;
    EXPECT_EQ(reward->limbLevelText->GetText(), "Lvl 3");
    TapOn("ClaimReward");
    TapOn("ClaimReward");
    EXPECT_EQ(CountLogged("TarvoAnalytics.UfoReachedEvent"), 1);
    TapOn("NoThanksButton");
    TapOn("Continue");
    WaitForMainMenu();

    TapOn(TileButton(1));
    Await("the slot", [] { return SaveData::LevelEndReachSlotBonus() == 1; });
    EnterMergeArea();
    Await("the limb", [] { return SaveData::ClaimLimbs().empty(); });
    // One 3 was there from the start and the other is the limb from the reward.
    EXPECT_EQ(std::ranges::count(SaveData::AllSlotsData(), 3), 2);
    EXPECT_NEAR(CurrencyManager::GetAmount(CurrencyType::Money), money, 0.01);
    EXPECT_EQ(SaveData::EndRoadLevel(), 1);
    EXPECT_TRUE(SaveData::IsMapUnlocked(0));
    EXPECT_FALSE(SaveData::IsMapUnlocked(1));
}

TEST_F(ChapterPlayTest, AReachIsOwedUntilTheFrameThatStoresItsChapter) {
    PrepareGame({.prepare = [] { SaveData::SetIsUfoReached(true); }});
    content::StartGameAtLoader();
    Await("the chapter", [] {
        // Checked on every poll: exactly one of the two flags may be set, so the frame that
        // unlocks the chapter must also clear the reach.
        EXPECT_NE(SaveData::IsUfoReached(), SaveData::IsMapUnlocked(0));
        return SaveData::IsMapUnlocked(0);
    });
}

TEST_F(ChapterPlayTest, TheLessonPointsAtTheOpenTileAndResumesTheGame) {
    // The lesson has to work both for a player without a reach and for one whose first reach is
    // still pending, which moves the open tile from 0 to 1.
    for (bool earlyUfo : {false, true}) {
        NewApplication();
        PrepareGame({.prepare = [=] {
            SaveData::SetIsMapTutorialCompleted(false);
            SaveData::SetIsUfoReached(earlyUfo);
        }});
        content::StartGameAtLoader();
        Await("the lesson", [] {
            // The lesson is ready once the open tile has been moved under the mask image.
            return UiMapManager::Find() && Map().OpenTile() && Map().OpenTile()->Owner().IsUnder(Map().maskImage->Owner());
        });
        EXPECT_EQ(Time::Scale(), 0);
        TapOn(TileButton(earlyUfo ? 1 : 0));
        Await("the map to close", [] { return !UiMapManager::IsMapAnimating() && Time::Scale() == 1; });
        EnterMergeArea();
    }
}

TEST_F(ChapterPlayTest, TheLastChapterIsLeftByTheCloseButtonAndFurtherReachesOpenNothing) {
    StartWith([] {
        // With the last chapter already unlocked, the pending reach has nothing left to open, so
        // no tile is offered and the close button is the way out.
        SaveData::UnlockMap(4);
        SaveData::SetIsUfoReached(true);
    });
    RunSeconds(3);
    EXPECT_FALSE(Map().OpenTile());
    TapOn(*Map().Owner().Find("Close"));
    Await("the map to close", [] { return !UiMapManager::IsMapAnimating(); });

    // A further reach must leave the map closed after a restart, though its button still opens it.
    SaveData::SetIsUfoReached(true);
    Restart();
    EXPECT_FALSE(UiMapManager::IsMapAnimating());
    EXPECT_TRUE(UiMapManager::IsMapClosed());
    TapOn("MapButton");
    Await("the map", [] { return !UiMapManager::IsMapClosed(); });
}

}  // namespace
