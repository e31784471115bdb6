/*
 * Runs a paid offer from showing to answer. The upgrade button passes the payment on with Accept
 * as its callback, which grants and hides; declining informs the subclass and hides without a
 * grant. Each showing clears the granted flag and starts the shine and the particles, which hiding
 * stops.
 */
#include "ui/offers/UiRewardedOfferPopup.h"

#include "platform/particles/ParticleSystem.h"
#include "progression/currency/UiUpgradeSkipItPart.h"
#include "services/feedback/FeedbackManager.h"
#include "ui/offers/OfferPayment.h"
#include "ui/offers/PopupShine.h"

void UiRewardedOfferPopup::OnShow(ShowStyle& style) {
    isGranted = false;
    skipItPart->Refresh();
    ufoParticle->Play();
    StartPopupShine(*shineRoot, style.unscaled);
}

void UiRewardedOfferPopup::OnHidden() {
    // The shine loops forever and ends only when its tweens are killed.
    tween::Kill(shineRoot);
    if (ufoParticle) ufoParticle->Stop(true, ParticleStop::StopEmittingAndClear);
}

void UiRewardedOfferPopup::OnUpgradeButtonClicked() {
    PayWithSkipItOrAd({.owner = this,
                       .adPlacement = AdPlacement(),
                       .skipItParent = skipItParent,
                       .skipItTarget = skipItTarget,
                       .onPaid = [this] { Accept(); },
                       .onAdFailed = [this] { OnAdFailed(); },
                       .paidAsTicketLands = GrantsAsTicketLands()});
}

void UiRewardedOfferPopup::Accept() {
    // Set before the grant, so a repeated callback stops here even while the grant is still
    // running.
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
