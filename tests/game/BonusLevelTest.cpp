/*
 * Checks when a bonus level falls due and how its quests are counted, with a manager built anew
 * for each test. Activation is the turning point in both tests: it starts the cooldown, and it
 * opens the event in which quest progress counts.
 */
#include "game/bonus/BonusLevelManager.h"
#include "game/flow/SaveData.h"
#include "support/EngineTest.h"

namespace {

class BonusLevelTest : public EngineTest {
protected:
    BonusLevelManager& manager = GameObject::Create("Event").Add<BonusLevelManager>();
};

TEST_F(BonusLevelTest, IsDueFromItsLevelOnAndAgainAfterTheCooldown) {
    SaveData::SetCurrentLevel(12);
    EXPECT_FALSE(manager.IsEligibleForBonusLevel());
    SaveData::SetCurrentLevel(13);
    EXPECT_TRUE(manager.IsEligibleForBonusLevel());
    EXPECT_LT(TotalSeconds(manager.TimeLeftForBonusLevel()), 0);

    manager.ActivateBonusLevel();
    WallClock::Set(WallClock::UtcNow() + std::chrono::hours(13));
    // The clock stands 13 hours after activation with one hour left, so the cooldown is 14 hours.
    EXPECT_NEAR(TotalSeconds(manager.TimeLeftForBonusLevel()), 3600, 1);
}

TEST_F(BonusLevelTest, QuestsCountOnlyDuringTheEventAndAreJudgedTogether) {
    manager.bonusLevelQuests = {{{{QuestType::CollectArms, 2}, {QuestType::None, 1}, {QuestType::DodgeBullets, 1}}}};
    manager.Init();
    EXPECT_EQ(TakeError("No quest type found for None"), 1);
    const auto& quests = manager.CurrentQuests();
    ASSERT_EQ(quests.size(), 2u);
    EXPECT_EQ(QuestBase::GetColorFormattedText(quests[0]->PopupInformation(), ""), "Collect <color=#FFFFFF>2</color> Arms");

    // These 5 arms come before activation and must not count, or the goal of 2 would be met at the
    // first check.
    manager.QuestAdvanced(QuestType::CollectArms, 5);
    manager.ActivateBonusLevel();
    manager.QuestAdvanced(QuestType::DodgeBullets, 1);
    manager.CheckAllQuests();
    EXPECT_FALSE(manager.IsBonusQuestCompleted());

    manager.QuestAdvanced(QuestType::CollectArms, 2);
    manager.CheckAllQuests();
    EXPECT_TRUE(manager.IsBonusQuestCompleted());
    manager.QuestAdvanced(QuestType::DodgeBullets, 1);
    EXPECT_TRUE(quests[1]->IsCompleted());
}

}  // namespace
