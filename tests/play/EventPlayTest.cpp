/*
 * Plays the special event from its button in the main menu to the slot that a win pays. EnterEvent
 * leads from level 13 into the bonus level, ReachUfo plays that level with its quests met or not,
 * and AwaitReload bridges the level loads in between. Whether the event is open hangs on a stored
 * time and the wall clock, so the tests set these instead of waiting.
 */
#include "game/bonus/BonusLevelManager.h"
#include "game/endroad/EndRoadBlock.h"
#include "game/flow/SaveData.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Text.h"
#include "platform/device/AdService.h"
#include "progression/currency/CurrencyManager.h"
#include "support/GameTest.h"
#include "ui/event/UiSpecialEventButton.h"
#include "ui/event/UiSpecialEventTaskPanel.h"

namespace {

class EventPlayTest : public GameTest {
protected:
    static UiSpecialEventTaskPanel& Tasks() { return *UiSpecialEventTaskPanel::Instance(); }

    void AwaitReload() {
        // The loading state has to be seen first, or the main menu that is still up could pass for
        // the reloaded one.
        Await("the reload", [] { return GameManager::CurrentState() == GameStates::LoadingLevel; });
        WaitForMainMenu();
    }

    void EnterEvent(double skipIts = 0) {
        StartGame({.level = 13, .skipIts = skipIts, .sheet = "2, F, Level End", .prepare = [] {
                       // The countdown runs for 14 hours, as the button's test shows, so a bonus
                       // level 15 hours ago leaves the event open.
                       TKPlayerPrefs::SetTimestamp("LastBonusLevelTime", WallClock::UtcNow() - std::chrono::hours(15));
                   }});
        TapOn("PlayEvent");
        AwaitReload();
        ASSERT_TRUE(GameManager::IsBonusLevel());
    }

    void ReachUfo(bool meetQuests) {
        StartRun();
        BonusLevelManager& event = *BonusLevelManager::Instance();
        // The quests alone decide the result: the capsules are broken either way, so the alien
        // reaches the UFO in a lost event too.
        for (const auto& quest : event.CurrentQuests())
            if (meetQuests) event.QuestAdvanced(quest->Type(), quest->GoalCount);
        for (Ref<EndRoadBlock> block : FindComponents<EndRoadBlock>()) block->Hit(1e6f);
        FinishRun();
    }
};

TEST_F(EventPlayTest, TheButtonIsHiddenThenCountsDownThenInvites) {
    StartGame({.level = 12});
    EXPECT_FALSE(FindComponent<UiSpecialEventButton>());

    SaveData::SetCurrentLevel(13);
    Restart();
    const Ref<UiSpecialEventButton> button = FindComponent<UiSpecialEventButton>();
    // A moment of the 14 hours has already gone by, and the label rounds down to whole minutes.
    EXPECT_EQ(button->timerText->GetText(), "13h 59m");
    EXPECT_FALSE(button->IsOn());
    WallClock::Set(WallClock::UtcNow() + std::chrono::hours(14));
    RunFrames(2);
    TapOn(button->Owner());
    TapOn("Lose It Button");
    EnterMergeArea();
    EXPECT_FALSE(GameManager::IsBonusLevel());
}

TEST_F(EventPlayTest, AWonEventGivesASlotAndLeavesTheLevelWhereItWas) {
    EnterEvent();
    EXPECT_EQ(Tasks().cg->alpha, 1);
    EXPECT_FALSE(FindComponent<UiSpecialEventButton>()->IsOn());
    EXPECT_TRUE(Tasks().progressText->GetText().starts_with("<color=#FF0000>0</color>/<color=#FFFF00>"));
    ReachUfo(true);
    TapOn("ClaimEvent");
    TapOn("Continue");
    AwaitReload();
    Await("the slot", [] { return SaveData::BonusRoundSlotBonus() == 1; });
    EXPECT_FALSE(GameManager::IsBonusLevel());
    EXPECT_EQ(Tasks().cg->alpha, 0);
    EXPECT_EQ(SaveData::CurrentLevel(), 13);
    // The UFO was reached, but a bonus level moves neither the level nor the end road on.
    EXPECT_EQ(SaveData::EndRoadLevel(), 0);
}

TEST_F(EventPlayTest, ALostEventIsRetriedForASkipItThenAnAdThenLeft) {
    EnterEvent(1);
    // The first pass pays with the one skip-it from EnterEvent, which leaves 0. The second has
    // none left and must watch an ad, and only then may the ad's event be in the log.
    for (int ads : {0, 1}) {
        ReachUfo(false);
        TapOn("RetryEvent");
        if (ads > 0) {
            // The close button is tapped only after the ad's time has run out.
            Await("the ad's end", [] { return AdService::Get().Showing() && AdService::Get().SecondsLeft() <= 0; });
            Tap(AdService::Get().CloseButtonPosition());
        }
        AwaitReload();
        EXPECT_TRUE(GameManager::IsBonusLevel());
        EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Skipit), 0);
        EXPECT_EQ(CountLogged("rewarded_add_specialleveltryagain") > 0, ads > 0);
    }
    ReachUfo(false);
    TapOn("LeaveEvent");
    TapOn("Continue");
    AwaitReload();
    EXPECT_FALSE(GameManager::IsBonusLevel());
    EXPECT_EQ(SaveData::BonusRoundSlotBonus(), 0);
}

}  // namespace
