#pragma once

#include "platform/core/Event.h"
#include "services/offers/PurchaseType.h"
#include "ui/widgets/UiElement.h"

class CanvasGroup;
class Text;

/// One offer in the shop. It only asks for the offer, and shows or hides itself: `ShopManager` does the granting.
class UiShopElement : public UiElement {
public:
    PurchaseType purchaseType = PurchaseType::NoAds;
    Ref<Text> priceText;

    bool IsActive() const { return Owner().IsActiveInHierarchy(); }
    void Purchase();

    virtual void Init();
    virtual void Open() { Owner().SetActive(true); }
    virtual void Close() { Owner().SetActive(false); }
    virtual void OnPurchaseInitiated();
    virtual void OnPurchaseSucceeded();
    virtual void OnPurchaseFinished();
};

/// A pack of money, which can be taken again and again.
class UiShopMoneyOffer : public UiShopElement {};

/// A pack of skip-its, likewise.
class UiShopSkipIts : public UiShopElement {};

/// An offer that leaves the shop once it is owned.
class UiShopOneTimeOffer : public UiShopElement {
public:
    void Init() override;
    void OnPurchaseSucceeded() override;

protected:
    virtual bool IsOwned() const;
    /// Keeps it out of the shop until the player has met the mini alien, or `introduction` is raised.
    void WaitForMiniAlien(Event<>& introduction);
};

/// A bundle.
class UiShopAlienPack : public UiShopOneTimeOffer {};

/// The permanent mini alien.
class UiShopMiniAlien : public UiShopOneTimeOffer {
public:
    void Init() override;
    void OnPurchaseSucceeded() override;
};

/// The mini alien together with ad removal.
class UiShopMiniAlienBundle : public UiShopOneTimeOffer {
public:
    void Init() override;

private:
    bool IsOwned() const override;
};

/// Counts the 24 hours without ads down.
class UiShopNoAdsTimer : public Component {
public:
    Ref<Text> timerText;
    Ref<CanvasGroup> cg;
    Event<> OnTimerFinished;

    void Open();
    void Close();

private:
    void Update() override;

    bool isTimerActive = false;
};

/// Ad removal, for good or for 24 hours. While those run, a countdown takes the place of its button.
class UiShopRemoveAds : public UiShopElement {
public:
    /// Optional.
    Ref<UiShopNoAdsTimer> noAdsTimer;
    Ref<GameObject> closePart;

    void Init() override;
    void OnPurchaseSucceeded() override;
    void OpenNoAdsTimer();
    void CloseNoAdsTimer();

private:
    void OnEnable() override;
    void OnTimerFinished() { CloseNoAdsTimer(); }
};

/// The special offer, which closes its section when its time is up.
class UiShopSpecialOffer : public UiShopElement {
public:
    Ref<Text> timerText;

    void OnPurchaseSucceeded() override;

private:
    void Update() override;
};
