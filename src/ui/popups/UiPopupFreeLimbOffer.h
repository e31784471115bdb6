/*
 * Declares the two shared events for the answer to a free limb offer.
 */
#pragma once

#include "ui/popups/UiStandardPopup.h"

/// Offers a free limb.
class UiPopupFreeLimbOffer : public UiStandardPopup {
public:
    static inline Event<> OnOfferAccepted;
    static inline Event<> OnOfferDeclined;
};
