/*
 * Passes ad requests from the game to the platform's ad service and decides when an interstitial
 * or an ad-removal offer is due. Show requests and banner updates go through RunMethods, which
 * initialises on demand and calls the matching operation of each adapter. The service's events
 * come back to handlers that run the callbacks of the latest rewarded request or store the
 * interstitial history. That history, the stored level and the ad-removal state then steer the
 * pacing.
 */
#include "services/ads/TarvoAds.h"

#include "framework/TKPlayerPrefs.h"
#include "game/flow/SaveData.h"
#include "platform/device/AdService.h"
#include "platform/device/Prefs.h"
#include "services/feedback/FeedbackManager.h"
#include "services/offers/TarvoIap.h"

namespace Tarvo::Ads {
namespace {

// These keys are stored on the device; a renamed key would lose the value saved under the old one.
constexpr std::string_view FirstSessionKey = "isFirstSession";
constexpr std::string_view FirstInterstitialShownKey = "isFirstInterstitialShown";
constexpr std::string_view InterstitialCountKey = "interstitialCount";
constexpr std::string_view LastInterstitialTimeKey = "lastInterstitialTime";

// These levels are stored ones, counted from 0.
constexpr int FirstInterstitialLevel = 6;
/// Before this level the player counts as new: the SDK starts late, and the 24-hour ad removal is not offered.
constexpr int FirstRegularLevel = 8;
// In seconds.
constexpr float NewPlayerDelay = 5;

/// Ad removal is offered after these interstitials.
constexpr std::array NoAdsOfferCounts{1, 10, 20, 30};

double SecondsSinceLastInterstitial() {
    // Without a stored time the default lies a year back, so the first interstitial is not held up
    // by the interval.
    const DateTime last =
        TKPlayerPrefs::GetStartFileTime(LastInterstitialTimeKey, TKPlayerPrefs::ToFileTime(TKPlayerPrefs::OneYearAgo()));
    return TotalSeconds(WallClock::UtcNow() - last);
}

/// Takes a copy, since a callback may well make the request that replaces it.
void Invoke(Action callback) {
    // An empty callback is skipped, which lets callers of ShowRewarded leave out onCancel and
    // onClose.
    if (callback) Guarded("an ad callback", callback);
}

}  // namespace

void TarvoAds::Start() { StartRoutine(StartSequence()); }

Routine TarvoAds::StartSequence() {
    // Stored levels 0 to 7 wait. A request made during the wait initialises at once through
    // RunMethods, and the call below then does nothing.
    if (SaveData::CurrentLevel() < FirstRegularLevel) co_await Seconds(NewPlayerDelay);
    InitializeSDK();
    // Holds this first banner update back for as long as the stored level is 0.
    co_await Until([] { return SaveData::CurrentLevel() > 0; });
    UpdateBanner();
}

void TarvoAds::OnApplicationQuit() {
    // The facade keeps its registration past the quit; only the session ends here.
    isFirstSession = false;
    Prefs::Save();
}

void TarvoAds::InitializeSDK() {
    if (!allMethods.empty()) return;
    // The filled list is what marks the SDK as initialised. It must be filled before RunMethods,
    // which calls InitializeSDK again and would otherwise recurse without end.
    allMethods = {{&TarvoAds::InitializeSDK_Orvel, &TarvoAds::ShowInterstitial_Orvel, &TarvoAds::ShowRewarded_Orvel,
                   &TarvoAds::UpdateBanner_Orvel}};
    RunMethods(&Adapter::initializeSdk);
}

template <class Method, class... Args> void TarvoAds::RunMethods(Method Adapter::*operation, const Args&... args) {
    TarvoAds& ads = *Instance();
    ads.InitializeSDK();
    // The member pointer picks one operation, so a new adapter needs only an entry in the list.
    // The arguments are passed as const, so that one adapter cannot move a callback away from the
    // next.
    for (const Adapter& adapter : ads.allMethods) std::invoke(adapter.*operation, ads, args...);
}

void TarvoAds::ShowInterstitial(const std::string& from, bool force) {
    Log::Info("TarvoAds: ShowInterstitial(from: {0}, force: {1}", from, force);
    RunMethods(&Adapter::showInterstitial, from, force);
}

void TarvoAds::ShowRewarded(const std::string& from, Action onGrant, Action onCancel, Action onClose,
                            bool useRewardSuccessFeedback) {
    Log::Info("TarvoAds: ShowRewarded(from: {}", from);
    // The feedback is folded into the grant, so adapters need not know the flag. It plays after
    // the reward, and also when onGrant is empty.
    Action grant = [onGrant = std::move(onGrant), useRewardSuccessFeedback] {
        if (onGrant) onGrant();
        if (useRewardSuccessFeedback) FeedbackManager::PlayRewardedAdSuccess();
    };
    RunMethods(&Adapter::showRewarded, from, grant, onCancel, onClose);
}

// No SDK can take a request back.
void TarvoAds::CancelRewarded(const std::string& from) { Log::Info("TarvoAds: CancelRewarded(from: {}", from); }

void TarvoAds::UpdateBanner() {
    Log::Info("TarvoAds: UpdateBanner()");
    RunMethods(&Adapter::updateBanner);
    // Raised after the adapters have run, so a listener that asks IsBannerOn gets the new state.
    OnBannerUpdated.Raise();
}

bool TarvoAds::WillShowInterstitial() const {
    // All three conditions must hold. At the default interval of 120, an interstitial closed 90
    // seconds ago still blocks the next one; stored levels 0 to 5 show none.
    return !TarvoIap::IsNoAdsActive() && SecondsSinceLastInterstitial() >= interstitialShowInterval &&
           SaveData::CurrentLevel() >= FirstInterstitialLevel;
}

bool TarvoAds::IsRewardedAvailable() {
    // The service is asked on each call, so the stored flag is only as fresh as the last call.
    isRewardAvaliable = AdService::Get().IsRewardedReady();
    return isRewardAvaliable;
}

bool TarvoAds::IsFirstInterstitialShown() { return TKPlayerPrefs::GetBool(FirstInterstitialShownKey); }

bool TarvoAds::CanShowNoAdsOffer() {
    // The count has to equal one of the listed values: the offer is open at 1, closed from 2 to 9
    // and open again at 10.
    return !TarvoIap::IsPermaNoAdsActive() && IsFirstInterstitialShown() &&
           std::ranges::count(NoAdsOfferCounts, TKPlayerPrefs::GetCount(InterstitialCountKey)) > 0;
}

bool TarvoAds::CanShowLimitedNoAdsOffer() {
    TarvoAds& ads = *Instance();
    // Initialisation loads isFirstSession. Read earlier, it would still be false, and a first
    // session would pass for a later one.
    ads.InitializeSDK();
    return !TarvoIap::IsNoAdsActive() && !ads.isFirstSession && !ads.isLimitedAdsOfferShown &&
           SaveData::CurrentLevel() >= FirstRegularLevel;
}

void TarvoAds::SetIsLimitedAdsOfferShown() { Instance()->isLimitedAdsOfferShown = true; }

float TarvoAds::GetBannerHeight() { return AdService::Get().BannerHeight(); }

// The start sequence shows the banner once the stored level is above 0, and an ad removal hides it.
bool TarvoAds::MayShowBanner() {
    return SaveData::CurrentLevel() > 0 && !TarvoIap::IsNoAdsActive() && GetExpectedBannerHeight() > 0.01f;
}

float TarvoAds::GetExpectedBannerHeight() { return AdService::Get().BannerSize(); }

bool TarvoAds::IsBannerOn() { return Instance()->isBannerOn; }

void TarvoAds::InitializeSDK_Orvel() {
    // Read before it is overwritten: with nothing stored the default of true marks this as the
    // first session, and the false written next makes the following launch a later one.
    isFirstSession = TKPlayerPrefs::GetBool(FirstSessionKey, true);
    TKPlayerPrefs::SetBool(FirstSessionKey, false);
    AdService& sdk = AdService::Get();
    sdk.OnRewardGranted.Add(this, &TarvoAds::OnRewardedVideoAdRewardedEvent);
    sdk.OnRewardedFailed.Add(this, &TarvoAds::OnRewardedVideoAdFailedEvent);
    sdk.OnRewardedClosed.Add(this, &TarvoAds::OnRewardedVideoAdClosedEvent);
    sdk.OnInterstitialClosed.Add(this, &TarvoAds::OnInterstitialAdClosedEvent);
}

void TarvoAds::ShowInterstitial_Orvel(const std::string& from, bool force) {
    Log::Info("TarvoAds_Orvel: ShowInterstitial(from: {0}, force: {1})", from, force);
    if (WillShowInterstitial()) AdService::Get().ShowInterstitial(from);
}

void TarvoAds::ShowRewarded_Orvel(const std::string& from, Action onGrant, Action onCancel, Action onAdClose) {
    Log::Info("TarvoAds_Orvel: ShowRewarded(from: {})", from);
    // A late grant belongs to the previous request, so it is delivered before the callbacks are
    // replaced; afterwards it would run the new request's grant. The new callbacks are in place
    // before the ad is shown, ready for its events.
    AdService::Get().DeliverLateGrant();
    currentRewardedGrant = std::move(onGrant);
    currentRewardedCancel = std::move(onCancel);
    currentRewardedClose = std::move(onAdClose);
    AdService::Get().ShowRewarded(from);
}

void TarvoAds::UpdateBanner_Orvel() {
    Log::Info("TarvoAds_Orvel: UpdateBanner()");
    // Follows the ad-removal state alone; it does not tell whether a banner has loaded.
    isBannerOn = !TarvoIap::IsNoAdsActive();
    if (isBannerOn)
        AdService::Get().ShowBanner();
    else
        AdService::Get().HideBanner();
}

void TarvoAds::OnRewardedVideoAdRewardedEvent() {
    Invoke(currentRewardedGrant);
    Log::Info("Orvel Ads: Rewarded Video Ad Reward Granted");
}

void TarvoAds::OnRewardedVideoAdFailedEvent() {
    Invoke(currentRewardedCancel);
    Log::Info("Orvel Ads: Rewarded Video Ad Reward Cancelled or Failed");
}

void TarvoAds::OnRewardedVideoAdClosedEvent() {
    Invoke(currentRewardedClose);
    // Raised on each close, whether or not a reward was granted.
    OnRewardAdShowed.Raise();
    Log::Info("Orvel Ads: Rewarded Video Ad Closed");
}

void TarvoAds::OnInterstitialAdClosedEvent() {
    // The interval is counted from the close, so the length of the ad does not eat into it. All
    // three values are written before the event is raised, so a listener that asks
    // CanShowNoAdsOffer sees the new count: 9 has become 10, for example, and the offer is open.
    TKPlayerPrefs::SetBool(FirstInterstitialShownKey, true);
    TKPlayerPrefs::SetInt(InterstitialCountKey, TKPlayerPrefs::GetCount(InterstitialCountKey) + 1);
    TKPlayerPrefs::SetLong(LastInterstitialTimeKey, TKPlayerPrefs::ToFileTime(WallClock::UtcNow()));
    OnInterstatialAdShowed.Raise();
}

}  // namespace Tarvo::Ads
