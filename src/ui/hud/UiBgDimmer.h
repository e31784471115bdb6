#pragma once

#include "framework/MonoSingleton.h"
#include "platform/tween/Ease.h"

class CanvasGroup;

/// A layer that darkens the screen under the popups, and catches no touches.
class UiBgDimmer : public MonoSingleton<UiBgDimmer> {
public:
    Ref<CanvasGroup> cg;

    static void Open(float duration, Ease ease, bool isInstant) { Instance()->FadeTo(1, duration, ease, isInstant); }
    static void Close(float duration, Ease ease, bool isInstant) { Instance()->FadeTo(0, duration, ease, isInstant); }

private:
    void Awake() override;
    void FadeTo(float alpha, float duration, Ease ease, bool isInstant);
};
