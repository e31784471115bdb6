#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

class CanvasGroup;
class ProgressBar;
class Text;

/// The small bar that shows, for a moment, the health of the arm that was just hit.
class PlayerHealthBar : public Component {
public:
    Ref<CanvasGroup> cg;
    Ref<ProgressBar> healthBar;
    Ref<Text> healthText;

    void SetHealth(float health, float maxHealth, bool isInstant);

private:
    Routine SetHealthRoutine(float fraction, bool isInstant);

    Tween cgTween;
    RoutineHandle setHealthRoutine;
};
