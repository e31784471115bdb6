#pragma once

#include "framework/MonoSingleton.h"

class CanvasGroup;

/// An invisible layer that swallows every touch. A plain switch: the first `Deactivate` frees the input.
class UiInputBlocker : public MonoSingleton<UiInputBlocker> {
public:
    Ref<CanvasGroup> cg;

    static void Activate();
    static void Deactivate();
    static bool IsBlocking();

private:
    void Awake() override;
};
