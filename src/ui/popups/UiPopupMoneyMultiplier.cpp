/*
 * Turns the stored number of multiplier steps into display text, for the steps owned and for one
 * more.
 */
#include "ui/popups/UiPopupMoneyMultiplier.h"

#include "framework/settings/SettingsManager.h"
#include "game/flow/GameSettings.h"
#include "game/flow/SaveData.h"
#include "platform/core/Culture.h"

namespace {

std::string MultiplierText(int steps) {
    float multiplier = 1 + SettingsManager::GameSettings().MoneyLoopBonus * float(steps);
    // Whole values drop the decimal: with a bonus of 0.25, two steps give "x1.5" and four give
    // "x2".
    return "x" + FormatNumber(multiplier, multiplier == std::floor(multiplier) ? "0" : "0.0");
}

}  // namespace

std::string UiPopupMoneyMultiplier::CurrentMultiplier() { return MultiplierText(SaveData::MoneyLoopMultiplier()); }
std::string UiPopupMoneyMultiplier::NextMultiplier() { return MultiplierText(SaveData::MoneyLoopMultiplier() + 1); }
