/*
 * Pairs each optional counter with a flag and a check that applies it. The flags are plain data:
 * setting one from code changes nothing on screen until its check is called. All start as false,
 * which leaves the counters on.
 */
#pragma once

#include "framework/MonoSingleton.h"
#include "progression/currency/CurrencyType.h"

/// A switchboard for the optional counters, worked from the inspector.
class UiOptions : public MonoSingleton<UiOptions> {
public:
    bool disableLevelText = false;
    bool disableScore = false;
    bool disableMoney = false;
    bool disableDiamond = false;
    bool disableCoin = false;

    void CheckScoreUpdaters();
    void CheckMoneyPanel() { CheckCurrencyPanel(CurrencyType::Money, disableMoney); }
    void CheckCoinPanel() { CheckCurrencyPanel(CurrencyType::Coin, disableCoin); }
    void CheckDiamondPanel() { CheckCurrencyPanel(CurrencyType::Diamond, disableDiamond); }
    void CheckCurrencyPanel(CurrencyType type, bool willDisable);
    void CheckLevelText();

    void Inspect(Inspector& inspector) override;
};
