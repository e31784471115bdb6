#include "ui/widgets/ScreenFitting.h"

#include "framework/settings/SettingsManager.h"
#include "platform/canvas/Canvas.h"
#include "services/ads/TarvoAds.h"

void BannerAvoidance::OnEnable() {
    TarvoAds::OnBannerUpdated.Add(this, &BannerAvoidance::CheckBanner);
    CheckBanner();
}

void BannerAvoidance::OnDisable() {
    TarvoAds::OnBannerUpdated.Remove(this);
    checkRoutine.Stop();
}

void BannerAvoidance::CheckBanner() {
    checkRoutine.Stop();
    if (TarvoAds::Find() && TarvoAds::IsBannerOn())
        checkRoutine = StartRoutine(FetchHeight());
    else
        // A banner that is still to come finds its band kept, so that what the player is about to tap stays where it is.
        SetOffset(TarvoAds::MayShowBanner() ? TarvoAds::GetExpectedBannerHeight() : 0);
}

// A height that is known is taken at once, in the frame in which the banner shows: were the area to wait for its next look,
// the banner would lie over its buttons for a second, and they would then jump up under the player's finger.
Routine BannerAvoidance::FetchHeight() {
    for (;;) {
        const float height = TarvoAds::GetBannerHeight();
        Log::Info("Trying to fetch banner height...{}", height);
        if (std::abs(height) > 0.01f) {
            SetOffset(height);
            co_return;
        }
        co_await Seconds(1);
    }
}

void BannerAvoidance::SetOffset(float pixels) {
    Log::Info("Banner height: {}", pixels);
    const Ref<CanvasScaler> scaler = GetComponentInParent<CanvasScaler>();
    GetComponent<RectTransform>()->SetOffsetMin({0, scaler ? pixels / scaler->ScaleFactor() : pixels});
}

void IPhoneXUIHandler::Start() {
    if (SettingsManager::IsIPhoneX())
        GetComponent<RectTransform>()->SetOffsetMin({0, bottomOffset}).SetOffsetMax({0, -topOffset});
}
