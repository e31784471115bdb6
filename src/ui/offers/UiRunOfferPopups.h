#pragma once

#include "services/ads/AdConstants.h"
#include "ui/offers/UiRewardedOfferPopup.h"

/// An offer for this run alone. It pauses the game, stays out of the queue, and is free, and cannot be declined, the first time.
class UiRunOfferPopup : public UiRewardedOfferPopup {
public:
    Ref<GameObject> videoIcon;
    Ref<GameObject> claimText;
    Ref<GameObject> freeText;

    void Hide() override;
    void OnUpgradeButtonClicked() override;

private:
    virtual bool IsFree() const = 0;
    virtual void OnFreeOfferTaken() = 0;

    const char* AdPlacement() const override { return AdConstants::RewardedAd_MiniAlien; }
    void Grant() override { OnOfferTaken(); }
    void OnShow(ShowStyle& style) override;
    void OnHidden() override;
    void Resume();

    bool isPausing = false;
};

/// Offers the mini alien.
class UiPopupMiniAlienAdOffer : public UiRunOfferPopup {
public:
    /// Raised when the free offer is taken.
    static inline Event<> MiniAlienAdOfferShown;

    void OnOfferTaken() override;

private:
    bool IsFree() const override;
    void OnFreeOfferTaken() override;
};

/// Offers two powerful arms.
class UiPopupExtraLegOffer : public UiRunOfferPopup {
public:
    void OnOfferTaken() override;

private:
    bool IsFree() const override;
    void OnFreeOfferTaken() override;
};
