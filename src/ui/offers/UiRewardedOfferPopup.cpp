#include "ui/offers/UiRewardedOfferPopup.h"

#include "platform/particles/ParticleSystem.h"
#include "progression/currency/CurrencyManager.h"
#include "progression/currency/UiSkipitAnimation.h"
#include "progression/currency/UiUpgradeSkipItPart.h"
#include "services/ads/TarvoAds.h"
#include "services/feedback/FeedbackManager.h"
#include "ui/hud/UiInputBlocker.h"
#include "ui/offers/PopupShine.h"

void UiRewardedOfferPopup::OnShow(ShowStyle& style) {
    isGranted = false;
    skipItPart->Refresh();
    ufoParticle->Play();
    StartPopupShine(*shineRoot, style.unscaled);
}

void UiRewardedOfferPopup::OnHidden() {
    tween::Kill(shineRoot);
    if (ufoParticle) ufoParticle->Stop(true, ParticleStop::StopEmittingAndClear);
}

void UiRewardedOfferPopup::OnUpgradeButtonClicked() {
    Action accept = Owned(this, [this] { Accept(); });
    if (!CurrencyManager::HasSkipIt()) return TarvoAds::ShowRewarded(AdPlacement(), accept, Owned(this, [this] { OnAdFailed(); }));

    UiInputBlocker::Activate();
    Action onLanding = GrantsAsTicketLands() ? accept : nullptr;
    UiSkipitAnimation::GetSkipItAnimation()->Play(skipItParent, skipItTarget, onLanding, [accept, granted = bool(onLanding)] {
        // First, since a grant may block the input for a sequence of its own.
        UiInputBlocker::Deactivate();
        if (!granted) accept();
    });
}

void UiRewardedOfferPopup::Accept() {
    if (std::exchange(isGranted, true)) return;
    Grant();
    // An ad's grant can come after the player has given up on it and declined.
    if (IsOpen()) Hide();
}

void UiRewardedOfferPopup::OnLoseItButtonClicked() {
    FeedbackManager::PlayPopUpCancel();
    OnDeclined();
    Hide();
}
