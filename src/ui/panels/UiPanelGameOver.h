#pragma once

#include "ui/panels/UiPanelBase.h"

/// Offers to play the level again.
class UiPanelGameOver : public UiPanelBase {
public:
    void OnTapToContinueClick();

private:
    void OnAppearStart() override { isTapToContinueClicked = false; }

    bool isTapToContinueClicked = false;
};
