/*
 * Gives each tutorial step its own bit, so that a set of steps fits in one int.
 */
#pragma once

#include <initializer_list>

/// The values are stored.
enum class TutorialStep {
    Start = 1,
    Swerve = 2,
    BuyLeg = 4,
    MergeArm = 8,
    BuySlot = 16,
    WaitForNextLevel = 32,
    BuyLeg2 = 64,
    MergeLeg = 128,
    WaitForNextLevel2 = 256,
    End = 512,
};

/// A set of steps.
struct TutorialSteps {
    int bits = 0;

    constexpr TutorialSteps() = default;
    constexpr TutorialSteps(std::initializer_list<TutorialStep> steps) {
        for (TutorialStep step : steps) bits |= int(step);
    }

    // A set of `BuyLeg` and `MergeArm` has bits 12, so `MergeArm` (8) is covered and `Swerve` (2)
    // is not.
    constexpr bool Covers(TutorialStep step) const { return (int(step) & ~bits) == 0; }
};
