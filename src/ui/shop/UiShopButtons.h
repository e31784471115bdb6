#pragma once

#include "ui/popups/PopupPanelType.h"
#include "ui/shop/UiOfferWidget.h"

class CanvasGroup;
class Text;
class UiNotificationBadge;

// The buttons that lead to the shop and to the offers. They go on listening while their object is disabled, because
// that is what happens to them while the shop is open.

/// Opens the shop. Its badge shows while free money is waiting.
class UiShopOpenButton : public UiElement {
public:
    Ref<CanvasGroup> cg;
    Ref<UiNotificationBadge> notificationBadge;

    void OnButtonClick();
    void SetNotificationIcon(bool isActive);
    static bool CanShowNotification();

private:
    void Appear(bool isInstant, float duration) override;
    void Update() override;

    bool isNotificationActive = false;
};

/// A button that opens the popup of an offer.
class UiOfferButton : public UiOfferWidget {
public:
    void OnButtonClick();

private:
    virtual PopupPanelType Opens() const = 0;
};

/// Offers ad removal, to a player who has the mini alien already.
class UiShopNoAdsButton : public UiOfferButton {
    PopupPanelType Opens() const override { return PopupPanelType::NoAdsPurchase; }
    void Appear(bool isInstant, float duration) override;
    void Disappear(bool isInstant, float duration) override;
};

/// Offers the permanent mini alien.
class UiShopMiniAlienBuyButton : public UiOfferButton {
public:
    static void ResetBuyButton();

    void Inspect(Inspector& inspector) override;

protected:
    void Appear(bool isInstant, float duration) override;

private:
    PopupPanelType Opens() const override { return PopupPanelType::MiniAlienPurchase; }
};

/// Offers the mini alien together with ad removal, once the player has seen an interstitial.
class UiShopMiniAlienBuyNoAdsButton : public UiShopMiniAlienBuyButton {
    PopupPanelType Opens() const override { return PopupPanelType::MiniAlienNoAdsPurchase; }
    void Appear(bool isInstant, float duration) override;
    void Disappear(bool isInstant, float duration) override;
};

/// Counts the special offer down.
class UiShopSpecialOfferButton : public UiOfferButton {
public:
    Ref<Text> timerText;
    Ref<CanvasGroup> cg;

private:
    PopupPanelType Opens() const override { return PopupPanelType::SpecialOfferPurchase; }
    void Appear(bool isInstant, float duration) override;
    void Update() override;
};

/// Offers two extra arms for this run.
class UiExtraLegAdButton : public UiOfferButton {
public:
    Ref<CanvasGroup> cg;

    static bool isAvailable();

private:
    PopupPanelType Opens() const override { return PopupPanelType::ExtraLegOffer; }
    void Appear(bool isInstant, float duration) override;
    void Disappear(bool isInstant, float duration) override;
    void Register();

    bool isRegistered = false;
};

/// Keeps a free limb that was declined on offer.
class UiOfferFreeLimbButton : public UiOfferButton {
    PopupPanelType Opens() const override { return PopupPanelType::FreeLimbOffer; }
    void Appear(bool isInstant, float duration) override;
    void Disappear(bool, float) override { RemoveListeners(); }
    void RemoveListeners();
};

/// Offers the next step of the money multiplier.
class UiOfferMoneyMultiplierButton : public UiOfferButton {
public:
    Ref<Text> multiplierText;

    void UpdateMultiplierText();
    void RemoveListeners();

private:
    PopupPanelType Opens() const override { return PopupPanelType::MoneyMultiplierUpgrade; }
    void Appear(bool isInstant, float duration) override;
    void Disappear(bool, float) override { RemoveListeners(); }
    void OnRewardSuccess();
};
