#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/core/Random.h"
#include "platform/core/System.h"

class StandInAd;

/// How the stand-in network answers: ads always play; never load; or fail, close early and grant late at random.
enum class AdBehaviour { Fill, None, Flaky };
enum class AdKind { Interstitial, Rewarded };

/// Shows plainly labelled stand-in ads above everything else. It raises its events from the frame loop, never from a request.
class AdService : public System<AdService> {
public:
    /// Seconds that a rewarded ad must be watched.
    static constexpr float RewardSeconds = 3;

    /// Comes just before `OnRewardedClosed` or, from a flaky network, a little after it.
    Event<> OnRewardGranted;
    Event<> OnRewardedFailed;
    Event<> OnRewardedClosed;
    Event<> OnInterstitialClosed;

    AdService();
    void SetBehaviour(AdBehaviour value);

    void ShowInterstitial(std::string_view placement);
    void ShowRewarded(std::string_view placement);
    bool IsRewardedReady() const;
    /// Raises now the grant that a flaky network still owes, so that it cannot be taken for the next video's.
    void DeliverLateGrant();
    void ShowBanner();
    void HideBanner();
    /// In screen pixels; 0 while there is no banner.
    float BannerHeight() const;
    /// What a banner takes of this screen once it shows, in screen pixels, known before it is asked for; 0 from a network
    /// that never loads one.
    float BannerSize() const;

    // What a player sees, for those that are scripted.

    /// The full-screen ad that is up.
    std::optional<AdKind> Showing() const { return showing; }
    const std::string& Placement() const { return placement; }
    /// Until then, closing a rewarded ad gives up its reward.
    float SecondsLeft() const { return secondsLeft; }
    /// Where to touch to close the ad that is up, in screen pixels.
    Vec2 CloseButtonPosition() const;

    void Run(Phase phase) override;

private:
    enum class Mishap { None, Fails, ClosesEarly, GrantsLate };

    Mishap DrawMishap();
    void Open(AdKind kind, std::string_view newPlacement);
    void Close();
    StandInAd& View();

    AdBehaviour behaviour = AdBehaviour::Fill;
    RandomGenerator random;
    Ref<StandInAd> view;
    std::optional<AdKind> showing;
    std::string placement;
    Mishap mishap = Mishap::None;
    float secondsLeft = 0;
    std::optional<float> lateGrantIn;
    bool failurePending = false;
    bool bannerWanted = false;
};
