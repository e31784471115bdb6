#pragma once

#include "ui/popups/UiStandardPopup.h"

enum class CurrencyType;

/// The one-time gift for buying ten limbs.
class UiPopup10thArmGift : public UiStandardPopup {
public:
    float moneyCount = 1000;
    int skipItCount = 1;

    void OnButtonClicked();
    /// How many icons fly: for a small amount, one for each unit.
    static int GetFlowAmount(CurrencyType currencyType, float amount);

private:
    void OnShow(ShowStyle& style) override { style.fadeBackground = false; }

    bool isClaimed = false;
};
