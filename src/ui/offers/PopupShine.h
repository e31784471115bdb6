#pragma once

#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"

/// Turns the sunburst behind a popup until the tweens of its object are killed.
inline void StartPopupShine(GameObject& shine, bool unscaled = false) {
    constexpr float TurnSeconds = 10;
    tween::LocalRotate(shine, Vec3(0, 0, 360), TurnSeconds, RotateMode::Beyond360)
        .SetRelative()
        .SetEase(Ease::Linear)
        .SetLoops(Tween::Forever, Loop::Incremental)
        .SetUnscaled(unscaled);
}
