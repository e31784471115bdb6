#pragma once

#include "services/offers/PurchaseType.h"
#include "ui/popups/UiStandardPopup.h"

class Text;
class UiElement;

/// A popup that sells one of the shop's offers, and goes once that has been taken.
class UiStorePopup : public UiStandardPopup {
public:
    Ref<Text> priceText;

    virtual PurchaseType Sells() const = 0;
    void OnUpgradeButtonClicked();
    void OnLoseItButtonClicked();

protected:
    void OnShow(ShowStyle& style) override;
    virtual void OnSuccess() { Hide(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPurchaseSucceeded(PurchaseType purchased);
};

/// Sells the permanent mini alien.
class UiPopupMiniAlienPurchase : public UiStorePopup {
public:
    PurchaseType Sells() const override { return PurchaseType::MiniAlien; }

private:
    void OnShow(ShowStyle& style) override;
};

/// Sells the mini alien together with ad removal.
class UiPopupMiniAlienNoAdsPurchase : public UiStorePopup {
public:
    static inline Event<> OnShown;

    PurchaseType Sells() const override { return PurchaseType::MiniAlienNoAds; }

private:
    void OnShow(ShowStyle& style) override;
};

/// Sells the special offer, and counts its time down.
class UiPopupSpecialOfferPurchase : public UiStorePopup {
public:
    Ref<Text> timerText;

    PurchaseType Sells() const override { return PurchaseType::SpecialOffer; }

private:
    void Update() override;
};

/// What the two ad-removal popups share: a turning shine and a reward panel.
class UiAdRemovalPopup : public UiStorePopup {
public:
    Ref<GameObject> shineRoot;
    Ref<UiElement> rewardPanel;

private:
    void OnShow(ShowStyle& style) override;
    void OnHidden() override;
    void OnSuccess() override;
};

/// Sells ad removal for good.
class UiPopupNoAdsPurchase : public UiAdRemovalPopup {
public:
    PurchaseType Sells() const override { return PurchaseType::NoAds; }
};

/// Sells ad removal for 24 hours.
class UiPopupNoAdsLimitedPurchase : public UiAdRemovalPopup {
public:
    PurchaseType Sells() const override { return PurchaseType::LimitedNoAds; }
};
