/*
 * Moves, splits and credits an owed amount, emptying the source at each step so that no part of it
 * can be credited twice.
 */
#include "progression/currency/CurrencyParcel.h"

#include "platform/scene/Application.h"
#include "progression/currency/CurrencyManager.h"

CurrencyParcel& CurrencyParcel::operator=(CurrencyParcel&& other) {
    Deliver();
    type = other.type;
    amount = std::exchange(other.amount, 0);
    return *this;
}

CurrencyParcel CurrencyParcel::Split(double share) {
    share = std::min(share, amount);
    amount -= share;
    return {type, share};
}

void CurrencyParcel::Deliver() {
    // While the game quits, or with no manager to settle with, the parcel keeps its amount and
    // nothing is credited.
    if (amount == 0 || Application::Current().IsQuitting()) return;
    if (Ref<CurrencyManager> manager = CurrencyManager::Find()) manager->Settle(std::exchange(amount, 0), type);
}
