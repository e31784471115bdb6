/*
 * Plays the end road in the running game. Each test starts a level with Play, breaks chosen rows
 * of capsules with hits of 1e6, lets the alien run on, and reads the outcome from the save, the
 * session and the labels on the capsules. The static helpers look into the live scene, so they
 * need a level that has been started. RunUpToRow ends the level at a given row, while
 * RunUntilAhead stops short of one with the run still going.
 */
#include "content/parts/PartTuning.h"
#include "game/endroad/EndRoadBlock.h"
#include "game/endroad/EndRoadFeature.h"
#include "game/endroad/EndRoadHandler.h"
#include "game/endroad/EndRoadPlanner.h"
#include "game/endroad/MoneyPile.h"
#include "game/flow/GameManager.h"
#include "game/flow/SaveData.h"
#include "game/flow/SessionData.h"
#include "platform/canvas/Text.h"
#include "play/RoadTest.h"
#include "progression/currency/CurrencyManager.h"

namespace {

class EndRoadPlayTest : public RoadTest {
protected:
    static EndRoadFeature& Finale() { return *EndRoadHandler::Instance()->EndRoadFeature(); }
    static const std::vector<Ref<EndRoadBlockGroup>>& Rows() { return Finale().endRoadPlanner->endRoadBlockGroups; }

    /// Breaks the rows before this one, makes it unbreakable, and runs to the end of the level.
    void RunUpToRow(int row) {
        for (Ref<EndRoadBlockGroup> group : Rows()) {
            // Passing the number of rows matches no group here, so every row is broken and nothing
            // stops the alien before the UFO.
            if (group->index == row) group->SetHealth(1e6f);
            if (group->index >= row) continue;
            for (Ref<EndRoadBlock> block : group->endRoadBlocks) block->Hit(1e6f);
        }
        // A failed ASSERT leaves this helper only; the calling test goes on to its own
        // expectations.
        ASSERT_TRUE(RunUntil([] { return GameManager::CurrentState() == GameStates::LevelCompleted; }, 60));
    }

    static int BoardsShown() { return int(Finale().GetComponentsInChildren<HighScoreTable>().size()); }

    /// How many capsules of the row show their health.
    static int Labelled(int row) {
        return int(std::ranges::count_if(Rows()[size_t(row)]->endRoadBlocks,
                                         [](Ref<EndRoadBlock> block) { return block->healthText->IsActiveAndEnabled(); }));
    }

    void RunUntilAhead(int row, float distance) {
        // The distance is measured along z alone, and counts as reached once the alien is past the
        // row, when the difference is negative.
        Await("the alien to near a row",
              [=] { return Rows()[size_t(row)]->Owner().Position().z - AlienPosition().z < distance; });
    }
};

TEST_F(EndRoadPlayTest, ACapsuleStopsTheAlienEvenBetweenTwoLanesAndSetsTheBest) {
    Play("", 3);
    EXPECT_EQ(BoardsShown(), 0);
    SteerTo(1.6f);
    RunUpToRow(2);
    EXPECT_EQ(Alien().CurrentState(), Player::States::Finish);
    // Rows 0 and 1 are broken and row 2 holds, so the best equals the number of rows broken.
    EXPECT_EQ(SaveData::HighScore(), 2);
    EXPECT_EQ(BoardsShown(), 3);
    EXPECT_GT(SessionData::Instance()->CollectedMoneyInLevel, 0);
}

TEST_F(EndRoadPlayTest, AShorterRunLeavesTheBestWhereItWas) {
    Play("", 3, [] { SaveData::SetHighScore(99); });
    EXPECT_EQ(BoardsShown(), 2);
    RunUpToRow(0);
    EXPECT_EQ(SaveData::HighScore(), 99);
    // With a stored best of 99 the first board stands one unit before the last row, on the alien's
    // side.
    EXPECT_FLOAT_EQ(Finale().highScoreTables[0]->Owner().Position().z, Rows().back()->Owner().Position().z - 1);
    EXPECT_EQ(SessionData::Instance()->CollectedMoneyInLevel, 0);
}

TEST_F(EndRoadPlayTest, EveryChapterHasItsOwnRoadWithAUfoBehindTheLastRow) {
    for (int chapter : {-1, 1, 2, 3, 4, 40}) {
        Play("", 2, [=] { SaveData::SetEndRoadLevel(chapter); });
        const auto& plans = content::PartTuning::Get().endRoads;
        // Chapter -1 gets the first plan, and a chapter past the last plan gets the last one.
        const auto& plan = plans[size_t(std::clamp(chapter, 0, int(plans.size()) - 1))];
        ASSERT_EQ(int(Rows().size()), plan.rows);
        EXPECT_NEAR(Rows().back()->health, plan.lastHealth, plan.lastHealth / 20);
        RunUpToRow(plan.rows);
        EXPECT_EQ(Alien().CurrentState(), Player::States::UfoFinish);
        EXPECT_NEAR(AlienPosition().z, Finale().BeamUpPosition()->Position().z, 2);
    }
}

TEST_F(EndRoadPlayTest, ACapsuleShowsItsHealthAndNeverGoesBelowZero) {
    Play("", 5);
    EndRoadBlock& block = *Rows()[0]->endRoadBlocks[0];
    block.SetHealth(10.5f);
    EXPECT_EQ(block.healthText->GetText(), "10");
    // From 10.5 the hits leave 6.5, then -0.5, which must show as 0, and a hit on an empty capsule
    // changes nothing. The decimals dropped from 10.5 are kept for 6.5.
    for (const auto& [damage, shown] : {std::pair{4.f, "6.5"}, {7.f, "0"}, {1.f, "0"}}) {
        block.Hit(damage);
        EXPECT_EQ(block.healthText->GetText(), shown);
    }
    RunSeconds(0.5);
    EXPECT_EQ(block.moneyBlock->Owner().Position(), block.Owner().Position());
}

TEST_F(EndRoadPlayTest, FarRowsShowTheirHealthOnlyOnceItCanBeRead) {
    Play("", 3);
    RunUntilAhead(0, 20);
    // Further on the rows stand behind one another, and their numbers would run together.
    EXPECT_EQ(Labelled(0), 3);
    EXPECT_EQ(Labelled(int(Rows().size()) - 1), 0);

    // These rows have to go first, or the alien could be stopped at one of them before row 4 is
    // near.
    for (int row = 0; row < 4; ++row)
        for (Ref<EndRoadBlock> block : Rows()[size_t(row)]->endRoadBlocks) block->Hit(1e6f);
    RunUntilAhead(4, 20);
    EXPECT_EQ(Labelled(4), 3);
    EXPECT_EQ(Labelled(int(Rows().size()) - 1), 0);
}

TEST_F(EndRoadPlayTest, ARowBrokenWhileTheViewStandsStillUncoversTheRowBehind) {
    Play("", 3);
    RunUpToRow(1);
    RunSeconds(3);
    ASSERT_EQ(Labelled(1), 3);
    ASSERT_EQ(Labelled(2), 0);

    // RunUpToRow raised this row's health to 1e6, so a weaker hit might not break it.
    for (Ref<EndRoadBlock> block : Rows()[1]->endRoadBlocks) block->Hit(1e6f);
    RunFrames(2);
    EXPECT_EQ(Labelled(2), 3);
}

TEST_F(EndRoadPlayTest, APilePaysOnceWithTheMultiplier) {
    Play("9, L, MONEY");
    SaveData::SetMoneyLoopMultiplier(2);
    const Ref<MoneyPile> pile = FindComponent<MoneyPile>();
    // The expected sum is worked out before the first Collect: a pile worth 5 would add 2 * 5 =
    // 10, and the second call must add nothing.
    const double expected = CurrencyManager::GetAmount(CurrencyType::Money) + 2 * pile->value;
    pile->Collect();
    pile->Collect();
    RunFrames();
    EXPECT_FALSE(pile);
    EXPECT_DOUBLE_EQ(CurrencyManager::GetAmount(CurrencyType::Money), expected);
}

}  // namespace
