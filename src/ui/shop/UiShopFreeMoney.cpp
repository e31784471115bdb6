/*
 * Pays out free money in a window of FreeMoneyTotalMinutes, keeping the claim count and the
 * window's start in TKPlayerPrefs. Purchase either collects at once or waits for the skip-it
 * animation or the ad, and CollectReward then raises the count. Appear and Update compare the
 * clock with the stored start, and Reset opens a new round by setting the count back to 0.
 */
#include "ui/shop/UiShopFreeMoney.h"

#include "framework/TKPlayerPrefs.h"
#include "framework/extensions/TarvoTimeExtensions.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Text.h"
#include "progression/currency/CurrencyManager.h"
#include "progression/currency/UiSkipitAnimation.h"
#include "services/ads/TarvoAds.h"
#include "services/analytics/TarvoAnalytics.h"
#include "services/sound/SoundManager.h"
#include "ui/hud/UiInputBlocker.h"
#include "ui/shop/UiNotificationBadge.h"

namespace {

constexpr std::string_view GainTimeKey = "FreeMoneyOfferGainTime";
constexpr int PaidClaims = 5, MaxClaims = PaidClaims + 1;

bool IsExhausted() { return UiShopFreeMoney::FreeMoneyPurchaseAmount() >= MaxClaims; }
bool CanUseSkipIt() { return CurrencyManager::HasSkipIt() && !IsExhausted(); }

}  // namespace

int UiShopFreeMoney::FreeMoneyPurchaseAmount() { return TKPlayerPrefs::GetCount(FreeMoneyPurchaseKey); }
void UiShopFreeMoney::SetFreeMoneyPurchaseAmount(int count) { TKPlayerPrefs::SetInt(FreeMoneyPurchaseKey, count); }
DateTime UiShopFreeMoney::OfferGainTime() { return TKPlayerPrefs::GetStartFileTime(GainTimeKey); }
void UiShopFreeMoney::SetOfferGainTime(DateTime time) { TKPlayerPrefs::SetLong(GainTimeKey, TKPlayerPrefs::ToFileTime(time)); }

TimeSpan UiShopFreeMoney::OfferTimeElapsed() {
    // With 720 minutes in all, 700 minutes after the start this gives 20, and after 730 it gives
    // -10.
    return std::chrono::minutes(FreeMoneyTotalMinutes) - (WallClock::UtcNow() - OfferGainTime());
}

void UiShopFreeMoney::Appear(bool, float) {
    moneyText->SetText(std::to_string(freeMoneyAmount));
    checkTime = true;
    notificationBadge->UpdateBadge(false);
    if (IsTimeElapsed())
        Reset();
    else
        ShowClaimsLeft();
}

void UiShopFreeMoney::Update() {
    // Checked every frame, so the buttons follow the stock of skip-its. The free claim and a
    // used-up slot both show freeMoneyButton.
    ActivateSkipIt(FreeMoneyPurchaseAmount() != 0 && CanUseSkipIt());
    if (!checkTime) return;
    if (IsTimeElapsed())
        Reset();
    else if (IsExhausted())
        priceText->SetText(TimeFormatTriple(OfferTimeElapsed(), true));
}

void UiShopFreeMoney::Reset() {
    notificationBadge->UpdateBadge(true);
    SetFreeMoneyPurchaseAmount(0);
    priceText->SetText("FREE");
    Activate(true);
    // A free claim is now waiting; without this, Update would reset again on each frame.
    checkTime = false;
}

// The free claim is left out of the label: a count of 1 gives 5/5, a count of 5 gives 1/5, and at
// 6 the slot is greyed out.
void UiShopFreeMoney::ShowClaimsLeft() {
    if (IsExhausted())
        Activate(false);
    else
        priceText->SetText(fmt::format("<sprite=0>{}/{}", MaxClaims - FreeMoneyPurchaseAmount(), PaidClaims));
}

void UiShopFreeMoney::Activate(bool isActive) {
    cg->SetTakesInput(isActive);
    cg->alpha = isActive ? 1 : 0.5f;
}

void UiShopFreeMoney::ActivateSkipIt(bool isActive) {
    skipItButton->SetActive(isActive);
    freeMoneyButton->SetActive(!isActive);
    priceText->inlineSprite = isActive ? skipItIcon : adIcon;
}

void UiShopFreeMoney::Purchase() {
    notificationBadge->UpdateBadge(false);
    if (FreeMoneyPurchaseAmount() == 0) {
        // Without a new start the window would still count as over, and the next Appear would
        // reset the count and offer another free claim.
        SetOfferGainTime(WallClock::UtcNow());
        return CollectReward();
    }
    checkTime = true;
    if (IsExhausted()) return Activate(false);

    Log::Error("Free money reward event id fix");
    // The count rises in CollectReward, not here, so a cancelled ad uses up no claim.
    Action collect = Owned(this, [this] { CollectReward(); });
    if (CanUseSkipIt()) {
        UiInputBlocker::Activate();
        UiSkipitAnimation::GetSkipItAnimation()->Play(skipItParent, skipItTarget, collect);
    } else {
        TarvoAds::ShowRewarded("FreeMoney", collect, OnCancel, OnCancel, true);
    }
}

void UiShopFreeMoney::OnCancel() { UiInputBlocker::Deactivate(); }

void UiShopFreeMoney::CollectReward() {
    UiInputBlocker::Deactivate();
    int claims = FreeMoneyPurchaseAmount();
    // Sent before the count goes up, so the free claim is reported as 0.
    TarvoAnalytics::FreeMoneyEvent(claims);
    // A late grant can take the last claim while the next ad is already playing.
    SetFreeMoneyPurchaseAmount(std::min(claims + 1, MaxClaims));
    CollectMoney(float(freeMoneyAmount));
    ShowClaimsLeft();
}

void UiShopFreeMoney::CollectMoney(float amount) {
    SoundManager::PlayMoneyCollect();
    CurrencyManager::CurrencyAddStream(amount, moneyPivot, CurrencyType::Money);
}
