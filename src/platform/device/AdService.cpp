#include "platform/device/AdService.h"

#include "platform/device/DeviceOverlay.h"
#include "platform/scene/Application.h"

namespace {

/// How often a flaky network does each of its three wrongs.
constexpr float MishapChance = 0.2f;
constexpr float MinGrantDelay = 0.1f, MaxGrantDelay = 1.5f;
/// Keeps the network's luck apart from the game's own random numbers.
constexpr uint64_t SeedSalt = 0xAD5AD5AD5;

}  // namespace

AdService::AdService() : random(Application::Current().Options().seed ^ SeedSalt) {}

void AdService::SetBehaviour(AdBehaviour value) {
    behaviour = value;
    // The new behaviour may change whether a banner loads, so a wanted one is shown or hidden
    // afresh.
    if (bannerWanted) ShowBanner();
}

StandInAd& AdService::View() {
    if (!view) {
        view = StandInAd::Create();
        view->OnCloseClicked.Add(this, &AdService::Close);
    }
    return *view;
}

AdService::Mishap AdService::DrawMishap() {
    if (behaviour == AdBehaviour::Fill) return Mishap::None;
    if (behaviour == AdBehaviour::None) return Mishap::Fails;
    // Each chance is drawn only if the ones before it missed: 0.2 fail, 0.16 close early, 0.128
    // grant late, and 0.512 go well.
    for (Mishap candidate : {Mishap::Fails, Mishap::ClosesEarly, Mishap::GrantsLate})
        if (random.Chance(MishapChance)) return candidate;
    return Mishap::None;
}

void AdService::ShowInterstitial(std::string_view newPlacement) {
    if (!showing && DrawMishap() != Mishap::Fails) Open(AdKind::Interstitial, newPlacement);
}

void AdService::ShowRewarded(std::string_view newPlacement) {
    // A second request for the video that is playing is answered by that video.
    if (showing == AdKind::Rewarded) return;
    Mishap drawn = showing ? Mishap::Fails : DrawMishap();
    if (drawn == Mishap::Fails) {
        // The event waits for the next update, so the caller is not called back from within its
        // own request.
        failurePending = true;
        return;
    }
    Open(AdKind::Rewarded, newPlacement);
    // Set after `Open`, which clears the mishap.
    mishap = drawn;
}

bool AdService::IsRewardedReady() const { return behaviour != AdBehaviour::None; }

void AdService::Open(AdKind kind, std::string_view newPlacement) {
    showing = kind;
    placement = newPlacement;
    mishap = Mishap::None;
    secondsLeft = kind == AdKind::Rewarded ? RewardSeconds : 0;
    View().Open(kind);
    View().ShowCountdown(secondsLeft, RewardSeconds);
}

void AdService::Close() {
    // Cleared before any event is raised, so that a handler can already open the next ad.
    std::optional<AdKind> kind = std::exchange(showing, std::nullopt);
    View().Close();
    if (kind == AdKind::Interstitial) OnInterstitialClosed.Raise();
    if (kind != AdKind::Rewarded) return;
    if (secondsLeft <= 0) {
        if (mishap == Mishap::GrantsLate)
            lateGrantIn = random.Range(MinGrantDelay, MaxGrantDelay);
        else
            OnRewardGranted.Raise();
    }
    OnRewardedClosed.Raise();
}

void AdService::ShowBanner() {
    bannerWanted = true;
    View().ShowBanner(BannerHeight() > 0);
}

void AdService::HideBanner() {
    bannerWanted = false;
    // A view is not created just to hide its banner.
    if (view) view->ShowBanner(false);
}

float AdService::BannerHeight() const { return bannerWanted ? BannerSize() : 0; }

float AdService::BannerSize() const { return behaviour != AdBehaviour::None ? StandInAd::BannerHeight() : 0; }

// Needs a view that opening an ad or showing a banner has already made; an empty `Ref` throws
// here.
Vec2 AdService::CloseButtonPosition() const { return view->CloseButtonPosition(); }

void AdService::DeliverLateGrant() {
    // Emptying the delay before raising makes sure that one owed grant is delivered once.
    if (std::exchange(lateGrantIn, std::nullopt)) OnRewardGranted.Raise();
}

void AdService::Run(Phase phase) {
    if (phase != Phase::Update) return;
    if (std::exchange(failurePending, false)) OnRewardedFailed.Raise();
    if (lateGrantIn && (*lateGrantIn -= Time::UnscaledDelta()) <= 0) DeliverLateGrant();
    if (showing != AdKind::Rewarded) return;
    secondsLeft = std::max(secondsLeft - Time::UnscaledDelta(), 0.f);
    View().ShowCountdown(secondsLeft, RewardSeconds);
    // Closes with just under 1.5 s left. As a frame counts for at most a third of a second, the
    // countdown cannot have reached 0, so no reward is granted.
    if (mishap == Mishap::ClosesEarly && secondsLeft < RewardSeconds / 2) Close();
}
