#pragma once

#include "framework/MonoSingleton.h"

class CanvasGroup;
class Image;

/// Covers the screen while an ad or an offer is pending. It blocks at once, shows after half a second, and goes by
/// itself after five.
class FullScreenLoadingIcon : public MonoSingleton<FullScreenLoadingIcon> {
public:
    Ref<CanvasGroup> cg;
    Ref<Image> loadingIcon;

    static void Show();
    static void Hide();
    static bool IsShown() { return Instance()->isShown; }

private:
    void Start() override;
    static Routine FailSafe();

    RoutineHandle failSafeRoutine;
    bool isShown = false;
};
