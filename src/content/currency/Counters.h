#pragma once

#include <string_view>

#include "content/ui/Kit.h"
#include "progression/currency/CurrencyType.h"

class UiCurrency;
class UiUpgradeSkipItPart;

namespace content {

std::string_view CurrencyIcon(CurrencyType type);

/// A counter of about 300 x 84 that shows itself whenever its object is active. Its coins fly under `flights`, by
/// default under the counter itself.
UiCurrency& AddCurrencyCounter(GameObject& parent, kit::Place place, CurrencyType type, Ref<GameObject> flights = nullptr,
                               bool withShopShortcut = false);
/// Money above skip-its, in the top right corner of `parent`.
void AddCurrencyCounters(GameObject& parent, Ref<GameObject> flights = nullptr, bool withShopShortcuts = false);

/// The sign on a button that an ad pays for it, which `Refresh` turns into a skip-it while the player holds one.
UiUpgradeSkipItPart& AddAdOrSkipItSign(GameObject& parent, kit::Place place);

}  // namespace content
