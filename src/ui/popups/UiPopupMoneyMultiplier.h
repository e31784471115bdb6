#pragma once

#include <string>

#include "ui/popups/UiStandardPopup.h"

/// Offers one more step of the permanent money multiplier.
class UiPopupMoneyMultiplier : public UiStandardPopup {
public:
    /// Raised once a step has been stored.
    static inline Event<> OnRewardSuccess;

    /// "x1.5", for the steps owned, and for one more.
    static std::string CurrentMultiplier();
    static std::string NextMultiplier();
};
