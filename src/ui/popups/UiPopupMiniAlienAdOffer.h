#pragma once

#include "ui/popups/UiStandardPopup.h"

/// Offers the mini alien for one run.
class UiPopupMiniAlienAdOffer : public UiStandardPopup {
public:
    /// Raised when the first, free offer is taken.
    static inline Event<> MiniAlienAdOfferShown;
};
