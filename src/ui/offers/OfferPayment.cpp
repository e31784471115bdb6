/*
 * Plays the ticket's flight if the player has a skip-it and otherwise shows a rewarded ad, with
 * the callbacks bound to the owner's life.
 */
#include "ui/offers/OfferPayment.h"

#include "progression/currency/CurrencyManager.h"
#include "progression/currency/UiSkipitAnimation.h"
#include "services/ads/TarvoAds.h"
#include "ui/hud/UiInputBlocker.h"

void PayWithSkipItOrAd(OfferPayment payment) {
    Action onPaid = Owned(payment.owner, payment.onPaid);
    if (!CurrencyManager::HasSkipIt()) {
        TarvoAds::ShowRewarded(payment.adPlacement, onPaid,
                               payment.onAdFailed ? Action(Owned(payment.owner, payment.onAdFailed)) : nullptr);
        return;
    }

    UiInputBlocker::Activate();
    const bool early = payment.paidAsTicketLands;
    // Just one of the two callbacks pays out: the first when the payment is early, otherwise the
    // second, which frees the input in both cases.
    UiSkipitAnimation::GetSkipItAnimation()->Play(payment.skipItParent, payment.skipItTarget, early ? onPaid : nullptr,
                                                  [onPaid, early] {
                                                      // First, since a grant may block the input for a sequence of its own.
                                                      UiInputBlocker::Deactivate();
                                                      if (!early) onPaid();
                                                  });
}
