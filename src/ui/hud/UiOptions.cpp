/*
 * Carries out the flags by switching whole game objects on or off, rather than by clearing their
 * texts. Inspect runs the check of a field only when the inspector reports that field as changed.
 */
#include "ui/hud/UiOptions.h"

#include "platform/overlay/Inspector.h"
#include "progression/currency/UiCurrency.h"
#include "ui/hud/ScoreUpdater.h"
#include "ui/hud/UiLevelUpdater.h"

void UiOptions::CheckScoreUpdaters() {
    for (Ref<ScoreUpdater> updater : FindComponents<ScoreUpdater>(true)) updater->Owner().SetActive(!disableScore);
}

// Looks only below this object, so a counter placed elsewhere is not touched, and only counters of
// the given type are switched, whichever way `willDisable` points.
void UiOptions::CheckCurrencyPanel(CurrencyType type, bool willDisable) {
    for (Ref<UiCurrency> counter : GetComponentsInChildren<UiCurrency>(true))
        if (counter->currencyType == type) counter->Owner().SetActive(!willDisable);
}

void UiOptions::CheckLevelText() {
    for (Ref<UiLevelUpdater> updater : FindComponents<UiLevelUpdater>()) updater->Owner().SetActive(!disableLevelText);
}

void UiOptions::Inspect(Inspector& inspector) {
    if (inspector.Field("disableLevelText", disableLevelText)) CheckLevelText();
    if (inspector.Field("disableScore", disableScore)) CheckScoreUpdaters();
    if (inspector.Field("disableMoney", disableMoney)) CheckMoneyPanel();
    if (inspector.Field("disableDiamond", disableDiamond)) CheckDiamondPanel();
    if (inspector.Field("disableCoin", disableCoin)) CheckCoinPanel();
}
