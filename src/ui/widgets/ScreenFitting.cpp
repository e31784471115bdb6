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
        SetOffset(0);
}

Routine BannerAvoidance::FetchHeight() {
    float height = 0;
    while (std::abs(height) <= 0.01f) {
        height = TarvoAds::GetBannerHeight();
        Log::Info("Trying to fetch banner height...{}", height);
        co_await Seconds(1);
    }
    SetOffset(height);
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
