#pragma once

#include "platform/core/Time.h"
#include "ui/widgets/UiElement.h"

class CanvasGroup;
class Text;
class UiNotificationBadge;
struct Sprite;

/// Hands out money six times in twelve hours: once for nothing, then for a skip-it or an ad.
class UiShopFreeMoney : public UiElement {
public:
    static constexpr int FreeMoneyTotalMinutes = 720;
    static constexpr const char* FreeMoneyPurchaseKey = "FreeMoneyPurchaseKey";

    int freeMoneyAmount = 0;
    /// The label over both claim buttons.
    Ref<Text> priceText;
    Ref<Text> moneyText;
    /// Where the coins start.
    Ref<GameObject> moneyPivot;
    Ref<GameObject> skipItParent;
    Ref<GameObject> skipItTarget;
    Ref<CanvasGroup> cg;
    Ref<UiNotificationBadge> notificationBadge;
    /// Exactly one of these two is active.
    Ref<GameObject> skipItButton;
    Ref<GameObject> freeMoneyButton;
    /// The picture in the label, for each of them.
    std::shared_ptr<Sprite> skipItIcon;
    std::shared_ptr<Sprite> adIcon;

    /// The claims made in this window.
    static int FreeMoneyPurchaseAmount();
    static void SetFreeMoneyPurchaseAmount(int count);
    /// When the window began.
    static DateTime OfferGainTime();
    static void SetOfferGainTime(DateTime time);
    /// The time left in the window; negative once it is over.
    static TimeSpan OfferTimeElapsed();
    /// Whether a free claim is waiting.
    static bool IsTimeElapsed() { return OfferTimeElapsed() <= TimeSpan::zero(); }

    void Purchase();

private:
    void Appear(bool isInstant, float duration) override;
    void Disappear(bool, float) override { checkTime = false; }
    void Update() override;

    void CollectReward();
    void CollectMoney(float amount);
    static void OnCancel();
    void Reset();
    void ShowClaimsLeft();
    /// Greys the slot out, or brings it back.
    void Activate(bool isActive);
    void ActivateSkipIt(bool isActive);

    bool checkTime = false;
};
