#pragma once

#include "framework/MonoSingleton.h"
#include "platform/scene/Routine.h"

class HumanShooter;

/// The lesson in dodging, given once, when a shooter first spots the alien.
class TutorialShooter : public MonoSingleton<TutorialShooter> {
public:
    void TriggerShooter(Ref<HumanShooter> shooter);
    /// Has the next shooter give the lesson again.
    void ResetFocusShooter();
    bool IsRunning() const { return isRunning; }

private:
    void OnDisable() override;

    Routine Lesson();
    Routine SlowDownLater();
    Routine CompleteLater();
    void Dismiss();

    Ref<HumanShooter> triggeredShooter;
    bool canCompleteTutorial = false;
    bool isRunning = false;
    bool hasSlowedTime = false;
};
