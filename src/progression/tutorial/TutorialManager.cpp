/*
 * Leads the player through the tutorial as a chain of saved steps. Run waits for the interface and
 * then plays the step that is current, and since the step is read back from the save, a restarted
 * game resumes where it stopped. Lessons show a text and a hand, then wait until IsBuyCompleted or
 * IsMergeCompleted is set. CheckMergeAreaTutorials sets the flags that let the buying lessons
 * begin, and the finished flag keeps later starts from running the tutorial again.
 */
#include "progression/tutorial/TutorialManager.h"

#include <bit>

#include "framework/TKPlayerPrefs.h"
#include "framework/input/InputManager.h"
#include "game/flow/GameManager.h"
#include "progression/merge/AlienSlotManager.h"
#include "progression/merge/DragDropSystem.h"
#include "progression/tutorial/TutorialUIManager.h"
#include "progression/upgrades/TarvoUpgradeManager.h"
#include "ui/map/UiMapManager.h"

namespace {

constexpr const char* StepKey = "tutorialStep";
constexpr const char* FinishedKey = "IsTutorialFinished";
/// Seconds between one thing that the player is shown and the next.
constexpr float Breather = 0.5f;
constexpr float SwerveCm = 0.1f;

// Saves the step without telling listeners; Announce does both, saving first so that a listener
// reads the new step.
void Store(TutorialStep step) { TKPlayerPrefs::SetInt(StepKey, int(step)); }

void Announce(TutorialStep step) {
    Store(step);
    TutorialManager::OnStepUpdate.Raise();
}

Pause GameState(GameStates state) {
    return Until([state] { return GameManager::CurrentState() == state; });
}

// The game may have been stopped between the player's deed and the storing of the next step. The deed can then not be
// done again, so a lesson that cannot be followed counts as learnt.

bool CanStillBuy(TutorialStep buttonStep) {
    if (buttonStep == TutorialStep::BuySlot) return TarvoUpgradeManager::Require(UpgradeType::SlotCount).CanUpgrade();
    return AlienSlotManager::Instance()->CanAddLegs();
}

// A limb in the hand counts, so the lesson does not end while the player is dragging.
bool CanStillMerge() { return DragDropSystem::Instance()->IsHoldingLimb() || AlienSlotManager::Instance()->HasTutorialPair(); }

}  // namespace

TutorialStep TutorialManager::CurrentStep() {
    // Steps are single bits, so 0 and 6 are rejected, and a negative number turns into a large
    // unsigned one that fails the test as well.
    const auto step = unsigned(TKPlayerPrefs::GetInt(StepKey, int(TutorialStep::Start)));
    // A damaged save may name a step that does not exist, at which no button would work.
    return std::has_single_bit(step) && step <= unsigned(TutorialStep::End) ? TutorialStep(step) : TutorialStep::End;
}

bool TutorialManager::IsTutorialFinished() { return TKPlayerPrefs::GetBool(FinishedKey); }
void TutorialManager::SetIsTutorialFinished(bool value) { TKPlayerPrefs::SetBool(FinishedKey, value); }
bool TutorialManager::IsSwerveStep() { return !IsTutorialFinished() && CurrentStep() <= TutorialStep::Swerve; }
// The two tests differ once the tutorial is over: IsAt then turns false for every step and Allows
// true.
bool TutorialManager::IsAt(TutorialSteps steps) { return !IsTutorialFinished() && steps.Covers(CurrentStep()); }
bool TutorialManager::Allows(TutorialSteps steps) { return IsTutorialFinished() || steps.Covers(CurrentStep()); }

// Each flag is raised only if its step is current at the time of the call, and the matching step's
// routine waits for it.
void TutorialManager::CheckMergeAreaTutorials() {
    if (IsAt({TutorialStep::BuyLeg})) Instance()->IsTutorialSecondPartStarted = true;
    if (IsAt({TutorialStep::BuyLeg2})) Instance()->IsTutorialThirdPartStarted = true;
    if (IsAt({TutorialStep::BuySlot})) Instance()->IsTutorialFourthPartStarted = true;
}

void TutorialManager::Start() {
    if (!IsTutorialFinished()) StartRoutine(Run());
}

Routine TutorialManager::Run() {
    co_await Until(TutorialUIManager::IsReady);
    TutorialUIManager::ActivateTutorialUI();
    // Each line reads the saved step again, so a step that stores its successor flows into it, and
    // a resumed game skips the steps behind it. The tests must stay in step order.
    if (CurrentStep() == TutorialStep::Start) co_await StartStep();
    if (CurrentStep() == TutorialStep::Swerve) co_await SwerveStep();
    if (CurrentStep() == TutorialStep::BuyLeg) co_await BuyLegStep();
    if (CurrentStep() == TutorialStep::MergeArm) co_await MergeArmStep();
    if (CurrentStep() == TutorialStep::WaitForNextLevel) co_await WaitForLevelEnd(TutorialStep::BuyLeg2);
    if (CurrentStep() == TutorialStep::BuyLeg2) co_await BuyLeg2Step();
    if (CurrentStep() == TutorialStep::MergeLeg) co_await MergeLegStep();
    if (CurrentStep() == TutorialStep::WaitForNextLevel2) co_await WaitForLevelEnd(TutorialStep::BuySlot);
    if (CurrentStep() == TutorialStep::BuySlot) co_await BuySlotStep();
    if (CurrentStep() == TutorialStep::End) co_await EndStep();
}

Routine TutorialManager::StartStep() {
    co_await GameState(GameStates::Gameplay);
    Store(TutorialStep::Swerve);
}

Routine TutorialManager::SwerveStep() {
    co_await Seconds(2);
    TutorialUIManager::ShowText("Swerve to move");
    TutorialUIManager::StartHandSwerveMotion();
    co_await Until([] {
        // A drag of more than 0.1 cm to either side is enough. Completing the level also ends the
        // wait, so a player who never swerves is not held here.
        return std::abs(InputManager::DragTotalCm().x) > SwerveCm || GameManager::CurrentState() == GameStates::LevelCompleted;
    });
    co_await Seconds(Breather);
    TutorialUIManager::HideText();
    TutorialUIManager::StopHandSwerveMotion();
    Announce(TutorialStep::BuyLeg);
}

Routine TutorialManager::BuyLegStep() {
    co_await Until([this] { return IsTutorialSecondPartStarted; });
    co_await Seconds(Breather);
    co_await Until(UiMapManager::IsMapClosed);
    co_await BuyLesson("Add an arm", TutorialStep::BuyLeg, TutorialStep::MergeArm);
}

Routine TutorialManager::MergeArmStep() {
    co_await Seconds(Breather);
    co_await MergeLesson("Merge arms to hit harder");
}

Routine TutorialManager::WaitForLevelEnd(TutorialStep next) {
    co_await GameState(GameStates::LevelCompleted);
    Store(next);
}

Routine TutorialManager::BuyLeg2Step() {
    co_await Until([this] { return IsTutorialThirdPartStarted; });
    co_await Seconds(Breather);
    IsBuyCompleted = false;
    co_await BuyLesson("Add an arm", TutorialStep::BuyLeg, TutorialStep::MergeLeg);
}

Routine TutorialManager::MergeLegStep() {
    // An earlier merge may have left this flag set, and the leg lesson would then be skipped.
    IsMergeCompleted = false;
    co_await Seconds(Breather);
    AlienSlotManager::Instance()->UnlockLegSlots();
    co_await MergeLesson("Merge legs to run faster");
}

Routine TutorialManager::BuySlotStep() {
    co_await Until([this] { return IsTutorialFourthPartStarted; });
    co_await Seconds(Breather);
    IsBuyCompleted = false;
    co_await BuyLesson("Add a slot", TutorialStep::BuySlot, TutorialStep::End);
}

Routine TutorialManager::EndStep() {
    TutorialUIManager::ShowText("Well done!");
    // Saved before the closing pause, so quitting during it does not replay the ending, and before
    // the event, so listeners already see a finished tutorial.
    SetIsTutorialFinished(true);
    OnStepUpdate.Raise();
    co_await Seconds(1);
    TutorialUIManager::HideText();
}

Routine TutorialManager::BuyLesson(std::string text, TutorialStep buttonStep, TutorialStep next) {
    if (!IsBuyCompleted && CanStillBuy(buttonStep)) {
        AlienSlotManager& slots = *AlienSlotManager::Instance();
        buttonStep == TutorialStep::BuySlot ? slots.InitiateBuySlotTutorial() : slots.InitiateBuyLegTutorial();
        TutorialUIManager::ShowText(text);
        TutorialUIManager::HandTapMotionOn(HandPos1);
        co_await Until([this] { return IsBuyCompleted; });
        TutorialUIManager::HideText();
        TutorialUIManager::StopHandTapMotion();
    }
    // Cleared whether or not the lesson was shown, so the next one waits for a purchase of its
    // own.
    IsBuyCompleted = false;
    Announce(next);
}

Routine TutorialManager::MergeLesson(std::string text) {
    if (!IsMergeCompleted && CanStillMerge()) {
        AlienSlotManager::Instance()->InitiateMergeTutorial();
        TutorialUIManager::ShowText(text);
        TutorialUIManager::StartDragDropMotion(HandPos1, HandPos2);
        // Also ends when no pair is left to merge, or the player would be stuck with a hint that
        // cannot be followed.
        co_await Until([this] { return IsMergeCompleted || !CanStillMerge(); });
        TutorialUIManager::HideText();
        TutorialUIManager::StopDragDropMotion();
    }
    Announce(TutorialStep::WaitForNextLevel2);
}
