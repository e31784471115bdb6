/*
 * Plays the shipped levels and bonus rounds from start to finish with a scripted finger and checks
 * that they can be completed. Each test prepares a save, starts the run and then polls until the
 * level is completed, sending a steering slide whenever the finger is free. The parameter picks
 * the level or the bonus round, so every sheet gets its own test.
 */
#include "content/flow/Tuning.h"
#include "framework/input/InputManager.h"
#include "framework/settings/SettingsManager.h"
#include "game/bonus/BonusLevelManager.h"
#include "game/flow/GameSettings.h"
#include "game/flow/SaveData.h"
#include "game/flow/SessionData.h"
#include "game/levels/LevelSheet.h"
#include "game/obstacles/Obstacle.h"
#include "support/GameTest.h"
#include "tools/playtest/Finger.h"
#include "tools/playtest/Steering.h"

namespace {

// Test parameters are fixed before any game content is loaded, so the count is a constant, and
// each level test compares it with the real list.
constexpr int LevelCount = 30;
constexpr int BonusRoundCount = 10;

/// Plays a shipped sheet, chosen by its index, with the scripted player's steering.
class CampaignTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    void SteerToTheEnd() {
        constexpr float MaxStep = 0.6f;
        Finger finger;
        const auto steer = [&] {
            // Limits a single slide to 0.6 road units, so a wanted shift of 2 is made in several
            // slides, with the target chosen anew each time.
            const float step = Clamp(ChooseRoadX(Alien()) - Alien().TargetXPosition(), -MaxStep, MaxStep);
            // Turns road units into finger travel. With a sensitivity of 0.3, for example, a step
            // of 0.6 would need 2 cm, which the next line converts to screen units.
            const float cm = step / SettingsManager::GameSettings().CharacterSideMovementSensitivity;
            if (!finger.IsBusy()) finger.Slide(cm / InputManager::ScreenToCm());
            finger.Step();
            return GameManager::CurrentState() == GameStates::LevelCompleted;
        };
        Await("the level's end", steer, 90);
    }
};

TEST_F(CampaignTest, TheFirstLevelPaysANewcomerWhoNeverSteersThoughLessThanSteering) {
    const auto earned = [this](bool steer) {
        // Starts from a fresh application, so that the second run is a newcomer's too and gains
        // nothing from the first.
        NewApplication();
        StartGame({.newPlayer = true});
        StartRun();
        if (steer)
            SteerToTheEnd();
        else
            Await(
                "the level's end", [] { return GameManager::CurrentState() == GameStates::LevelCompleted; }, 90);
        return SessionData::Instance()->CollectedMoneyInLevel;
    };
    const float idle = earned(false);
    const float steered = earned(true);
    // If steering earns 100, running straight on must earn between 20 and 50.
    EXPECT_GE(idle, steered / 5) << "of " << steered;
    EXPECT_LE(idle, steered / 2) << "of " << steered;
}

class LevelTest : public CampaignTest {};
class BonusRoundTest : public CampaignTest {};

TEST_P(LevelTest, CanBeRunWithoutTouchingAnObstacle) {
    // Arms grow with the level index: 2 for levels 0 to 7, 3 from 8, and 5 from 24 on.
    const int armLevel = 2 + GetParam() / 8;
    StartGame({.level = GetParam(), .arms = std::vector(4, armLevel)});
    ASSERT_EQ(content::CampaignAsset()->allLevels.size(), LevelCount);
    StartRun();
    for (Ref<Obstacle> obstacle : FindComponents<Obstacle>()) {
        // Fails on the first touch but lets the run go on, so one run reports every obstacle that
        // was hit.
        obstacle->OnHitEvent.Add(&Alien(), [obstacle] {
            ADD_FAILURE() << "Ran into " << obstacle->Owner().Path() << " at z " << obstacle->Owner().LocalPosition().z;
        });
    }
    SteerToTheEnd();
}

TEST_P(BonusRoundTest, CanBeWonWithTheBonusLimbs) {
    StartGame({.level = 13, .prepare = [] {
                   SaveData::SetBonusRoundSlotBonus(GetParam());
                   // Dates the last bonus level a day back, so that the event can be entered now.
                   TKPlayerPrefs::SetTimestamp("LastBonusLevelTime", WallClock::UtcNow() - std::chrono::days(1));
               }});
    ASSERT_EQ(content::CampaignAsset()->bonusLevels.size(), BonusRoundCount);
    TapOn("PlayEvent");
    // The event starts through a level reload, so the run may begin only after the main menu has
    // come back.
    Await("the reload", [] { return GameManager::CurrentState() == GameStates::LoadingLevel; });
    WaitForMainMenu();
    StartRun();
    SteerToTheEnd();

    EXPECT_EQ(Alien().CurrentState(), Player::States::UfoFinish);
    const BonusLevelManager& event = *BonusLevelManager::Instance();
    EXPECT_TRUE(event.IsBonusQuestCompleted());
    for (const auto& quest : event.CurrentQuests())
        EXPECT_TRUE(quest->IsCompleted()) << quest->PopupInformation() << ": " << quest->CurrentCount;
}

INSTANTIATE_TEST_SUITE_P(Campaign, LevelTest, testing::Range(0, LevelCount));
INSTANTIATE_TEST_SUITE_P(Campaign, BonusRoundTest, testing::Range(0, BonusRoundCount));

}  // namespace
