#pragma once

#include "framework/MonoSingleton.h"
#include "services/effects/RipplePostProcessor.h"

/// The interface's way to the screen ripple.
class UiPostProcessingManager : public MonoSingleton<UiPostProcessingManager> {
public:
    Ref<RipplePostProcessor> ripple;

    /// In screen pixels.
    void PlayRippleAtPoint(Vec2 point) { ripple->RippleAtPoint(point); }
    void PlayRippleAtCenter() { ripple->RippleAtCenter(); }
};
