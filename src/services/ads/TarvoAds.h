#pragma once

#include <string>
#include <vector>

#include "framework/MonoSingleton.h"
#include "platform/core/Event.h"
#include "platform/core/Static.h"

namespace Tarvo::Ads {

/// The one way to ads: paced interstitials, rewarded videos and the banner. It also says when ad removal may be offered.
class TarvoAds : public MonoSingleton<TarvoAds> {
public:
    /// Seconds from the close of one interstitial until the next may show.
    float interstitialShowInterval = 120;

    static inline Event<> OnInterstatialAdShowed;
    static inline Event<> OnRewardAdShowed;
    static inline Event<> OnBannerUpdated;
    static inline Static<bool> isRewardAvaliable{false};
    static inline Static<bool> isInterstitialAvaliable{false};

    static void ShowInterstitial(const std::string& from, bool force = false);
    /// A watched video gives grant and close; one that is closed early, close alone; one that cannot show, cancel alone.
    /// The grant may also come after the close. The callbacks are kept until the next request: wrap them in `Owned`.
    static void ShowRewarded(const std::string& from, Action onGrant, Action onCancel = {}, Action onClose = {},
                             bool useRewardSuccessFeedback = true);
    static void CancelRewarded(const std::string& from);
    static void UpdateBanner();

    bool WillShowInterstitial() const;
    static bool IsRewardedAvailable();
    static bool IsInterstitialAvailable() { return isInterstitialAvaliable; }
    static bool IsFirstInterstitialShown();
    static bool CanShowNoAdsOffer();
    static bool CanShowLimitedNoAdsOffer();
    static void SetIsLimitedAdsOfferShown();
    /// In screen pixels.
    static float GetBannerHeight();
    /// Whether a banner shows or is still to come in this session: once the first level is done, unless ads are removed or
    /// the network has no banner. Screen areas then keep its band from the start, so that nothing moves as it comes.
    static bool MayShowBanner();
    /// The band that the banner takes once it shows, in screen pixels, known before it shows.
    static float GetExpectedBannerHeight();
    static bool IsBannerOn();

private:
    /// What one outside SDK does for each operation.
    struct Adapter {
        void (TarvoAds::*initializeSdk)();
        void (TarvoAds::*showInterstitial)(const std::string&, bool);
        void (TarvoAds::*showRewarded)(const std::string&, Action, Action, Action);
        void (TarvoAds::*updateBanner)();
    };

    void Start() override;
    void OnApplicationQuit() override;
    Routine StartSequence();
    /// Does nothing after the first time.
    void InitializeSDK();
    template <class Method, class... Args> static void RunMethods(Method Adapter::*operation, const Args&... args);

    void InitializeSDK_Orvel();
    void ShowInterstitial_Orvel(const std::string& from, bool force);
    void ShowRewarded_Orvel(const std::string& from, Action onGrant, Action onCancel, Action onAdClose);
    void UpdateBanner_Orvel();
    void OnRewardedVideoAdRewardedEvent();
    void OnRewardedVideoAdFailedEvent();
    void OnRewardedVideoAdClosedEvent();
    void OnInterstitialAdClosedEvent();

    std::vector<Adapter> allMethods;
    bool isFirstSession = false;
    bool isLimitedAdsOfferShown = false;
    bool isBannerOn = false;
    Action currentRewardedGrant;
    Action currentRewardedCancel;
    Action currentRewardedClose;
};

}  // namespace Tarvo::Ads

using Tarvo::Ads::TarvoAds;
