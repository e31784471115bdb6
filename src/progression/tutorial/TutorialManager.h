#pragma once

#include <string>

#include "framework/MonoSingleton.h"
#include "platform/core/Event.h"
#include "progression/tutorial/TutorialStep.h"

/// Leads a new player through steering, buying and merging. The step is stored, so it goes on across levels and restarts.
class TutorialManager : public MonoSingleton<TutorialManager> {
public:
    using TutorialStep = ::TutorialStep;

    // Set by the merge area as the player acts.
    bool IsBuyCompleted = false;
    bool IsMergeCompleted = false;
    /// Where the hand points, in the world.
    Vec3 HandPos1;
    Vec3 HandPos2;

    /// Raised when a step that the interface depends on has begun.
    static inline Event<> OnStepUpdate;

    static TutorialStep CurrentStep();
    static bool IsTutorialFinished();
    static void SetIsTutorialFinished(bool value);
    static bool IsSwerveStep();
    /// The tutorial is still running, and is at one of these steps.
    static bool IsAt(TutorialSteps steps);
    /// The tutorial is finished, or is at one of these steps.
    static bool Allows(TutorialSteps steps);
    /// To be called as the alien enters the merge area.
    static void CheckMergeAreaTutorials();

private:
    void Start() override;

    Routine Run();
    Routine StartStep();
    Routine SwerveStep();
    Routine BuyLegStep();
    Routine MergeArmStep();
    Routine WaitForLevelEnd(TutorialStep next);
    Routine BuyLeg2Step();
    Routine MergeLegStep();
    Routine BuySlotStep();
    Routine EndStep();
    Routine BuyLesson(std::string text, TutorialStep buttonStep, TutorialStep next);
    Routine MergeLesson(std::string text);

    // The merge area was entered, in this scene, at the step `BuyLeg`, `BuyLeg2` or `BuySlot`.
    bool IsTutorialSecondPartStarted = false;
    bool IsTutorialThirdPartStarted = false;
    bool IsTutorialFourthPartStarted = false;
};
