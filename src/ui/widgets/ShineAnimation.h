#pragma once

#include "platform/scene/GameObject.h"
#include "platform/tween/Ease.h"

/// Sweeps a glint over a button again and again, and swells the button with each sweep. Runs while the game is paused.
class ShineAnimation : public Component {
public:
    Ref<GameObject> startPos;
    Ref<GameObject> endPos;
    Ref<GameObject> shineRoot;
    /// Optional.
    Ref<GameObject> scaleRoot;
    float duration = 1;
    float loopDelay = 1;
    Ease easeType = Ease::Linear;
    float buttonScaleAmount = 1.1f;
    float buttonScaleDuration = 0.5f;

    void Stop();

private:
    void OnEnable() override { shineRoutine = StartRoutine(Shine()); }
    void OnDisable() override { Stop(); }
    Routine Shine();

    RoutineHandle shineRoutine;
};

/// Marks the parts of a glint that does not move by itself.
class ShineMovement : public Component {
public:
    Ref<GameObject> shineTransform;
    Ref<GameObject> startPos;
    Ref<GameObject> endPos;
};
