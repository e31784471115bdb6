#pragma once

#include "platform/canvas/Pointer.h"
#include "ui/panels/UiPanelBase.h"

/// Starts the game at a press anywhere on itself.
class UiPanelMainMenu : public UiPanelBase, public PointerHandler {
public:
    void StartButton();
    void OnPointerDown(const PointerEvent& event) override;
};
