#pragma once

#include "framework/MonoSingleton.h"

enum class Ease;

/// The one place where the game changes the time scale. Nothing restores it at a reload: whoever pauses must resume.
class TimeManager : public MonoSingleton<TimeManager> {
public:
    /// Whether a tap outside the interface fast-forwards the game for a moment.
    bool canSpeedUp = false;
    float speedMultiplier = 3;

    static void PauseGame() { ChangeTimeScale(0); }
    static void ResumeGame() { ChangeTimeScale(1); }
    static void ChangeTimeScale(float scale);
    /// Over `duration` unscaled seconds.
    static void ChangeTimeScale(float scale, float duration);
    static void ChangeTimeScale(float scale, float duration, Ease ease);
    static void SpeedUp(bool value) { Instance()->canSpeedUp = value; }

private:
    void Update() override;
    Routine ResumeAfterTap();

    RoutineHandle tapResumeRoutine;
};
