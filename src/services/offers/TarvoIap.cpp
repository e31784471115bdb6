/*
 * Carries out a purchase as a fixed run of events and keeps ownership and offer times in the
 * player preferences. Purchase itself stores only the per-offer flags; the separate permanent
 * switches change through their own setters. Timed offers store a start time, and what is left is
 * worked out from the UTC clock on each query.
 */
#include "services/offers/TarvoIap.h"

#include "framework/TKPlayerPrefs.h"
#include "services/ads/TarvoAds.h"

namespace Tarvo::Iap {
namespace {

constexpr std::string_view NoAdsKey = "NoAds";
constexpr std::string_view MiniAlienKey = "PermaMiniAlien";
constexpr std::string_view LimitedNoAdsTimeKey = "LimitedNoAdsPurchaseTime";
constexpr std::string_view SpecialOfferTimeKey = "SpecialOfferShowTime";
constexpr std::string_view SpecialOfferShownKey = "IsSpecialOfferShown";

// The offer's name is part of the stored key, as in PurchasedNoAds, so renaming an offer would
// lose the ownership already saved.
std::string OwnedKey(PurchaseType type) { return fmt::format("Purchased{}", ToString(type)); }

// Whatever is not excluded here counts as one-time, so the bundles and the special offer are
// stored as owned too.
bool IsOneTime(PurchaseType type) { return type != PurchaseType::LimitedNoAds && !IsSkipItPack(type) && !IsMoneyPack(type); }

void SetTime(std::string_view key, DateTime time) { TKPlayerPrefs::SetLong(key, TKPlayerPrefs::ToFileTime(time)); }
// A limited purchase made 20 hours ago leaves 86400 - 72000 = 14400 seconds.
TimeSpan TimeLeft(DateTime start, int totalSeconds) { return std::chrono::seconds(totalSeconds) - (WallClock::UtcNow() - start); }

void Succeed(PurchaseType type) {
    if (IsOneTime(type)) TKPlayerPrefs::SetBool(OwnedKey(type), true);
    TarvoIap::PurchaseSucceeded.Raise(type);
}

}  // namespace

void TarvoIap::Purchase(PurchaseType type) {
    Log::Info("TarvoIap: Purchase(type: {0})", ToString(type));
    PurchaseInitiated.Raise(type);
    Succeed(type);
    // The combined offer also marks its two parts as owned, so IsPurchased holds for each of them.
    // All three successes fall between one initiated and one finished event.
    if (type == PurchaseType::MiniAlienNoAds) {
        Succeed(PurchaseType::MiniAlien);
        Succeed(PurchaseType::NoAds);
    }
    PurchaseFinished.Raise(type);
}

bool TarvoIap::IsPurchased(PurchaseType type) { return TKPlayerPrefs::GetBool(OwnedKey(type)); }

bool TarvoIap::IsPermaNoAdsActive() { return TKPlayerPrefs::GetBool(NoAdsKey); }

void TarvoIap::SetIsPermaNoAdsActive(bool value) {
    TKPlayerPrefs::SetBool(NoAdsKey, value);
    // Comes after the store, so that an update which reads the switch finds the new value.
    TarvoAds::UpdateBanner();
}

bool TarvoIap::IsPermaMiniAlienActive() { return TKPlayerPrefs::GetBool(MiniAlienKey); }
void TarvoIap::SetIsPermaMiniAlienActive(bool value) { TKPlayerPrefs::SetBool(MiniAlienKey, value); }

DateTime TarvoIap::LimitedNoAdsPurchaseTime() { return TKPlayerPrefs::GetStartFileTime(LimitedNoAdsTimeKey); }

void TarvoIap::SetLimitedNoAdsPurchaseTime(DateTime time) {
    SetTime(LimitedNoAdsTimeKey, time);
    TarvoAds::UpdateBanner();
}

TimeSpan TarvoIap::LimitedNoAdsTimeLeft() { return TimeLeft(LimitedNoAdsPurchaseTime(), LimitedNoAdsTotalSeconds); }
bool TarvoIap::IsLimitedNoAdsActive() { return LimitedNoAdsTimeLeft() > TimeSpan::zero(); }
bool TarvoIap::IsNoAdsActive() { return IsPermaNoAdsActive() || IsLimitedNoAdsActive(); }

DateTime TarvoIap::SpecialOfferShowTime() { return TKPlayerPrefs::GetStartFileTime(SpecialOfferTimeKey); }
void TarvoIap::SetSpecialOfferShowTime(DateTime time) { SetTime(SpecialOfferTimeKey, time); }
TimeSpan TarvoIap::SpecialOfferTimeLeft() { return TimeLeft(SpecialOfferShowTime(), SpecialOfferTotalSeconds); }
bool TarvoIap::IsSpecialOfferShown() { return TKPlayerPrefs::GetBool(SpecialOfferShownKey); }
void TarvoIap::SetIsSpecialOfferShown(bool value) { TKPlayerPrefs::SetBool(SpecialOfferShownKey, value); }

}  // namespace Tarvo::Iap
