#pragma once

#include "framework/MonoSingleton.h"
#include "platform/core/Event.h"
#include "platform/core/Time.h"
#include "services/offers/PurchaseType.h"

namespace Tarvo::Iap {

/// Turns a request for an offer into the events whose listeners grant it, and stores what the player owns. No payment is taken.
class TarvoIap : public MonoSingleton<TarvoIap> {
public:
    static constexpr int LimitedNoAdsTotalSeconds = 86400;
    static constexpr int SpecialOfferTotalSeconds = 14400;

    static inline Event<PurchaseType> PurchaseInitiated;
    /// `MiniAlienNoAds` raises it three times: for itself, then `MiniAlien`, then `NoAds`.
    static inline Event<PurchaseType> PurchaseSucceeded;
    static inline Event<PurchaseType> PurchaseFinished;

    static void Purchase(PurchaseType type);
    /// Whether a one-time offer is owned; already true when its `PurchaseSucceeded` is raised. Packs are never owned.
    static bool IsPurchased(PurchaseType type);

    static bool IsPermaNoAdsActive();
    static void SetIsPermaNoAdsActive(bool value);
    void ResetIsPermaNoAdsActive() { SetIsPermaNoAdsActive(false); }
    static bool IsPermaMiniAlienActive();
    static void SetIsPermaMiniAlienActive(bool value);

    static DateTime LimitedNoAdsPurchaseTime();
    static void SetLimitedNoAdsPurchaseTime(DateTime time);
    static bool IsLimitedNoAdsActive();
    /// Negative once it has run out.
    static TimeSpan LimitedNoAdsTimeLeft();
    static bool IsNoAdsActive();

    static DateTime SpecialOfferShowTime();
    static void SetSpecialOfferShowTime(DateTime time);
    /// Negative once it has run out.
    static TimeSpan SpecialOfferTimeLeft();
    static bool IsSpecialOfferShown();
    static void SetIsSpecialOfferShown(bool value);
};

}  // namespace Tarvo::Iap

using Tarvo::Iap::TarvoIap;
