/*
 * Plays the tutorial to its end with touches alone, first from an empty store and then from the
 * store as it stood in each distinct situation seen on the way. PlayUntil looks at the game state,
 * makes the one touch that fits it and lets 0.2 seconds pass, while FollowTheHand picks the
 * gesture from the current tutorial step. Putting back a stored snapshot stands for a restart at
 * that moment. The same player also checks how long the leg slot stays locked, and that stores
 * whose limbs run ahead of their step still lead to the end.
 */
#include "platform/canvas/Image.h"
#include "play/MergeAreaFixture.h"
#include "progression/tutorial/TutorialHand3D.h"
#include "progression/tutorial/TutorialUIManager.h"
#include "ui/panels/UIManager.h"

namespace {

using enum TutorialStep;

/// A newcomer who touches only where the hand points, and does nothing else but go on.
class TutorialTest : public MergeAreaFixture {
protected:
    // Both the hand and its text must show. While either is missing, PlayUntil presses move or
    // simply waits instead of following the hand.
    static bool IsHandShown() {
        return TutorialHand3D::Instance()->Owner().IsActiveSelf() && TutorialUIManager::Instance()->IsTextVisible();
    }
    static Vec2 HandPoint() { return UIManager::CanvasToScreen(TutorialHand3D::Instance()->Owner().Position()); }

    void FollowTheHand() {
        const TutorialStep step = TutorialManager::CurrentStep();
        if (step == Swerve) {
            Drag(HandPoint(), HandPoint() + Vec2(30, 0));
        } else if (step == MergeArm || step == MergeLeg) {
            // A merge drags between the manager's two world points and not from the hand, so it
            // does not matter where the hand is at this moment.
            Drag(UIManager::WorldToScreen(TutorialManager::Instance()->HandPos1),
                 UIManager::WorldToScreen(TutorialManager::Instance()->HandPos2));
        } else {
            Tap(HandPoint());
        }
    }

    bool FinishTutorial() { return PlayUntil(TutorialManager::IsTutorialFinished); }

    bool PlayUntil(const std::function<bool()>& done) {
        // The limit of 1500 turns, at least 300 seconds of play, turns a stuck tutorial into a
        // failure instead of an endless loop. The condition is tested before the turn, so one that
        // already holds costs no touch.
        for (int turn = 0; turn < 1500 && !done(); ++turn) {
            const GameStates state = GameManager::CurrentState();
            if (state == GameStates::MainMenu) {
                TapOn("StartButton");
            } else if (state == GameStates::LevelCompleted) {
                // With no ads to offer, a tap anywhere goes on.
                Tap(Screen::Size() / 2);
            } else if (state == GameStates::Gameplay) {
                // Set on the gameplay turns, so it is in force when a level ends and the tap in
                // the branch above is enough to go on.
                AdService::Get().SetBehaviour(AdBehaviour::None);
                if (IsHandShown())
                    FollowTheHand();
                else if (!Slots().IsRunStarted())
                    PressMove();
            }
            RunSeconds(0.2);
        }
        // Asked once more, so a condition met during the last turn still counts.
        return done();
    }

    /// The stored values that the tutorial's course depends on.
    static std::string Situation() {
        // This text is also the key of the snapshots: frames with the same text share the first
        // store seen, so a value missing here gets no restart of its own.
        return fmt::format("step {}, level {}, arms bought {}, slots bought {}, layout {}", int(TutorialManager::CurrentStep()),
                           SaveData::CurrentLevel(), Prefs::GetInt("LegCount"), Prefs::GetInt("SlotCount"),
                           Prefs::GetString("AllSlotsData"));
    }
};

TEST_F(TutorialTest, ItIsFinishedByTouchesAndAfterARestartAtAnyPoint) {
    std::vector<TutorialStep> steps;
    std::map<std::string, Prefs::Values> situations;
    afterEachFrame = [&] {
        if (steps.empty() || steps.back() != TutorialManager::CurrentStep()) steps.push_back(TutorialManager::CurrentStep());
        situations.try_emplace(Situation(), Prefs::All());
    };
    StartWith({});
    ASSERT_TRUE(FinishTutorial()) << Situation();
    // The replays below also run frames. With the hook still set they would add to the map while
    // the loop walks it.
    afterEachFrame = nullptr;
    // Repeats are folded, so this is the order of changes. The route never enters
    // WaitForNextLevel, which is why the last test stores that step by hand.
    EXPECT_EQ(steps, (std::vector{Start, Swerve, BuyLeg, MergeArm, WaitForNextLevel2, BuySlot, End}));
    EXPECT_EQ(Stored(Arm), 2);
    EXPECT_TRUE(Slot(Arm + 1).IsUnlocked());

    for (const auto& [situation, store] : situations) {
        StartWith(store);
        EXPECT_TRUE(FinishTutorial()) << "from " << situation << "\nstuck at " << Situation();
    }
}

TEST_F(TutorialTest, TheLegSlotStaysLockedUntilTheLegLesson) {
    const auto legLock = [] { return Slot(Leg).tutorialLockedImage->Owner().IsActiveSelf(); };
    StartWith({});
    ASSERT_TRUE(PlayUntil([] { return TutorialManager::CurrentStep() == MergeArm; })) << Situation();
    EXPECT_TRUE(legLock());
    ASSERT_TRUE(PlayUntil([] { return TutorialManager::CurrentStep() == WaitForNextLevel2; })) << Situation();
    // The extra second gives an unlock that comes late in this step time to show.
    RunSeconds(1);
    EXPECT_TRUE(legLock());
}

// A quick player acts before the hint shows, so the store can hold the deed while it still holds its step.
TEST_F(TutorialTest, ItIsFinishedFromADeedAheadOfItsStepAndFromTheOlderSteps) {
    const std::pair<TutorialStep, std::map<int, int>> cases[] = {
        {BuyLeg, {{Arm, 1}, {Leg, 1}, {Storage, 1}}},
        {MergeArm, {{Arm, 2}, {Leg, 1}}},
        {WaitForNextLevel, {{Arm, 2}, {Leg, 1}}},
    };
    for (const auto& [step, limbs] : cases) {
        Prefs::DeleteAll();
        StoreVeteran(1, limbs);
        // The flag and the step are written after StoreVeteran, so they overrule whatever it
        // stored about the tutorial.
        TutorialManager::SetIsTutorialFinished(false);
        Prefs::SetInt("tutorialStep", int(step));
        StartWith(Prefs::All());
        EXPECT_TRUE(FinishTutorial()) << Situation();
    }
    // Stands after the loop and so speaks of the last case only, which began with 1 for Leg.
    EXPECT_EQ(Stored(Leg), 2);
}

}  // namespace
