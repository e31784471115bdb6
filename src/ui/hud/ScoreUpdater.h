#pragma once

#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"

class Text;

/// Shows the best score, or follows the current one.
class ScoreUpdater : public Component {
public:
    Ref<Text> scoreText;
    bool isCurrentScore = true;
    bool addScoreTitle = false;
    /// Counts up to a new score in `step` steps.
    bool animate = false;
    float animationTime = 0.4f;
    int step = 5;
    bool useScaleAnimation = false;
    float targetScale = 1.1f;

    void UpdateScore();

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine Count();
    void Show(int score);
    void StopPulse();

    RoutineHandle countRoutine;
    int currentScore = 0;
    Tween scaleTween;
};
