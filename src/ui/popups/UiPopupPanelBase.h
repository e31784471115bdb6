#pragma once

#include "platform/core/Event.h"
#include "platform/scene/GameObject.h"
#include "ui/popups/PopupPanelType.h"

/// The base of every modal popup. Most derive from `UiStandardPopup`.
class UiPopupPanelBase : public Component {
public:
    PopupPanelType type = PopupPanelType::ArmGateBaseLevelUpgrade;
    /// Raising it lets the queue move on.
    Event<UiPopupPanelBase&> OnHide;

    PopupPanelType Type() const { return type; }
    /// Whether it was last opened directly and not through the queue.
    bool IsDirect() const { return isDirect; }
    void SetIsDirect(bool value) { isDirect = value; }

    virtual void Show() { Owner().SetActive(true); }
    virtual void Hide() { OnHide.Raise(*this); }
    /// Announces that the player took its offer.
    virtual void OnOfferTaken();

private:
    bool isDirect = false;
};
