/*
 * Refresh turns the player's stock of skip-its into one flag, from which Show gives the two object
 * lists opposite states.
 */
#include "progression/currency/UiUpgradeSkipItPart.h"

#include "progression/currency/CurrencyManager.h"

void UiUpgradeSkipItPart::Refresh() { Show(CurrencyManager::HasSkipIt()); }

void UiUpgradeSkipItPart::Show(bool skipIt) {
    Owner().SetActive(skipIt);
    for (Ref<GameObject> object : skipItPartObjects) object->SetActive(skipIt);
    for (Ref<GameObject> object : normalPartObjects) object->SetActive(!skipIt);
}
