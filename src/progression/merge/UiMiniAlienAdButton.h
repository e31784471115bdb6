#pragma once

#include "ui/widgets/UiElement.h"

class CanvasGroup;
enum class PopupPanelType;

/// Opens the mini-alien ad offer again, once the player has met it.
class UiMiniAlienAdButton : public UiElement {
public:
    Ref<CanvasGroup> cg;

    static bool isAvailable();

    void Appear(bool isInstant, float duration) override;
    void Disappear(bool isInstant, float duration) override;
    void OnOfferTaken(PopupPanelType type);
    void OnButtonClick();

private:
    bool isRegistered = false;
};
