#pragma once

#include "framework/MonoSingleton.h"
#include "framework/wait/Wait.h"

class Animator;
class CanvasGroup;

/// Stops the game's time while it is open. It exists in developer mode only.
class UiPausePanel : public MonoSingleton<UiPausePanel> {
public:
    Ref<CanvasGroup> pausePanelCg;

    void OpenPanel();
    void ClosePanel();

private:
    void Start() override;

    Wait pendingPause;
};

/// Turns the two sticks of the pause sign into a cross, and back.
class UiStickController : public Component {
public:
    Ref<Animator> animator;

    void ToCross();
    void ToStick();
};

/// Opens and closes the pause panel.
class UiPauseButton : public Component {
public:
    Ref<UiStickController> stickController;

    void ToggleButton();

private:
    bool isPanelActive = false;
};
