/*
 * Keeps each currency's saved balance, and beside it a saved debt for coins still on their way. An
 * amount without a sender is credited at once. One with a sender is first booked by Owe, then
 * offered to listeners as a parcel; Settle is the counterpart that takes the debt down and credits
 * the balance. Debt left from an interrupted flight is paid by Awake at the next start. Both
 * figures live in TKPlayerPrefs, while session totals are held in memory.
 */
#include "progression/currency/CurrencyManager.h"

#include "framework/pool/ObjectPooler.h"
#include "game/flow/SaveData.h"
#include "progression/currency/CurrencyFlow.h"
#include "progression/currency/CurrencyFlowObject.h"
#include "progression/currency/CurrencyFlowParticle.h"

namespace {

constexpr double SkipItThreshold = 0.1;
constexpr float StreamSeconds = 0.5f;
/// What is left of a debt after its fractional shares have been paid is rounding, not money.
constexpr double RoundingError = 1e-6;
/// Beyond this, the stored digits would no longer show a purchase.
constexpr double MaxAmount = 1e14;

/// A damaged save may hold any number.
double Plausible(double amount) { return std::clamp(amount, 0.0, MaxAmount); }

}  // namespace

// The saved keys are built from the type's text, so changing that text would cut off existing
// balances.
std::string Currency::AmountKey() const { return fmt::format("Currency{}", ToString(CurrencyType)); }
std::string Currency::AmountStartKey() const { return AmountKey() + "isStart"; }
double Currency::Amount() const { return TKPlayerPrefs::GetDouble(AmountKey()); }
void Currency::SetAmount(double value) const { TKPlayerPrefs::SetDouble(AmountKey(), value); }
double Currency::Owed() const { return TKPlayerPrefs::GetDouble(AmountKey() + "Owed"); }
void Currency::SetOwed(double value) const {
    // Paying 0.3 in three shares of 0.1 ends slightly below zero in floating point, hence the
    // absolute value; the remainder is stored as 0.
    TKPlayerPrefs::SetDouble(AmountKey() + "Owed", std::abs(value) < RoundingError ? 0 : value);
}

void CurrencyManager::Awake() {
    MonoSingleton::Awake();
    for (Currency& currency : allCurrencies) {
        currency.CurrencyFlowName = currency.flow.Name();
        currency.CurrencyFlowObjectName = currency.flowObject.Name();
        currency.CurrencyFlowParticleName = currency.flowParticle.Name();
        // The start amount is granted once, and only on level 0; the saved flag keeps a restart on
        // that level from granting it again.
        if (SaveData::CurrentLevel() == 0 && currency.addStartAmount && !TKPlayerPrefs::GetBool(currency.AmountStartKey())) {
            TKPlayerPrefs::SetBool(currency.AmountStartKey(), true);
            currency.SetAmount(currency.startAmount);
        }
        // Coins that were in the air when the game last stopped are paid now.
        currency.SetAmount(Plausible(currency.Amount()) + Plausible(currency.Owed()));
        // Cleared only after it was added: a balance of 120 with 30 owed becomes 150 with 0 owed.
        // Otherwise the same debt would be paid at every start.
        currency.SetOwed(0);
    }
}

double CurrencyManager::GetAmount(CurrencyType type) { return Instance()->Record(type).Amount(); }
double CurrencyManager::GetSessionAmount(CurrencyType type) { return Instance()->Record(type).SessionAmount; }
// A remnant of 0.1 or less doesn't count as having any.
bool CurrencyManager::HasSkipIt() { return GetAmount(CurrencyType::Skipit) > SkipItThreshold; }

double CurrencyManager::Amount() { return GetAmount(Instance()->DefaultCurrencyType); }
void CurrencyManager::SetAmount(double value) { Instance()->SetAmount(value, Instance()->DefaultCurrencyType); }
double CurrencyManager::SessionAmount() { return GetSessionAmount(Instance()->DefaultCurrencyType); }
void CurrencyManager::SetSessionAmount(double value) {
    Instance()->Record(Instance()->DefaultCurrencyType).SessionAmount = value;
}

// The missing sender is what makes AddAmount credit straight away instead of sending coins.
void CurrencyManager::CurrencyAdd(double amount, CurrencyType type) {
    Instance()->AddAmount(amount, type, nullptr, CurrencyFlowObjectType::UiSprite);
}

void CurrencyManager::CurrencyAddFlow(double amount, Ref<GameObject> sender, CurrencyType type) {
    Instance()->AddAmount(amount, type, sender, CurrencyFlowObjectType::UiSprite);
}

void CurrencyManager::CurrencyAddObject(double amount, Ref<GameObject> sender, CurrencyType type) {
    Instance()->AddAmount(amount, type, sender, CurrencyFlowObjectType::Object);
}

void CurrencyManager::CurrencyAddParticle(double amount, Ref<GameObject> sender, CurrencyType type) {
    Instance()->AddAmount(amount, type, sender, CurrencyFlowObjectType::Particle);
}

// The count grows in steps, not with the amount: Money of 2499 gives 6 coins, 2500 gives 12 and
// 25000 gives 25.
int CurrencyManager::GetFlowAmount(CurrencyType type, double amount) {
    if (type == CurrencyType::Money) return amount < 2500 ? 6 : amount < 25000 ? 12 : 25;
    if (type == CurrencyType::Skipit) return amount < 25 ? 6 : amount < 200 ? 12 : 25;
    return 6;
}

void CurrencyManager::CurrencyAddStream(double amount, Ref<GameObject> sender, CurrencyType type) {
    const int coins = GetFlowAmount(type, amount);
    // The stream lasts about half a second whatever its size: 6 coins leave some 0.083 seconds
    // apart, 25 coins 0.02.
    CurrencyAddStream(amount, sender, type, coins, StreamSeconds / float(coins));
}

void CurrencyManager::CurrencyAddStream(double amount, Ref<GameObject> sender, CurrencyType type, int coins, float interval) {
    if (amount == 0) return;
    CurrencyManager& manager = *Instance();
    // The full amount is booked as owed before the first coin leaves, so a stream that is cut off
    // can still be made good.
    manager.StartRoutine(manager.Stream(manager.Owe(amount, type), sender, coins, interval));
}

Routine CurrencyManager::Stream(CurrencyParcel parcel, Ref<GameObject> sender, int coins, float interval) {
    // Whole shares add up exactly; the last coin carries the rest.
    for (; coins > 1; --coins) {
        // The share is worked out anew from what remains: 100 over 6 coins gives 16, 16, 17, 17,
        // 17 and 17. With fewer units than coins the first shares are 0, as 3 over 6 gives 0, 0,
        // 0, 1, 1 and 1.
        Send(parcel.Split(std::floor(parcel.Amount() / coins)), sender, CurrencyFlowObjectType::UiSprite);
        co_await Seconds(interval);
    }
    Send(std::move(parcel), sender, CurrencyFlowObjectType::UiSprite);
}

void CurrencyManager::AddAmount(double amount, CurrencyType currencyType, Ref<GameObject> sender,
                                CurrencyFlowObjectType objectType) {
    // The balance stays as it is here; until the parcel is settled, the amount counts only as
    // owed.
    if (sender) return Send(Owe(amount, currencyType), sender, objectType);
    // Changed before the event is raised, so listeners that read the balance see the new one.
    ChangeAmount(amount, currencyType);
    OnCurrencyChange.Raise(nullptr, amount, objectType, currencyType);
    // Only gains count, so spending doesn't lower the session total.
    if (amount > 0) Record(currencyType).SessionAmount += amount;
}

void CurrencyManager::ChangeAmount(double diff, CurrencyType type) { SetAmount(Record(type).Amount() + diff, type); }

// Changes during play pass through here so that listeners hear of them; Awake writes to the record
// directly and raises nothing.
void CurrencyManager::SetAmount(double value, CurrencyType type) {
    Record(type).SetAmount(value);
    OnCurrencyValueChanged.Raise(type);
}

CurrencyParcel CurrencyManager::Owe(double amount, CurrencyType type) {
    Record(type).SetOwed(Record(type).Owed() + amount);
    return {type, amount};
}

// With 100 in the balance and 30 owed, settling 10 leaves 110 and 20. The credit goes through
// CurrencyAdd, so it also raises the change event and counts towards the session.
void CurrencyManager::Settle(double amount, CurrencyType type) {
    Record(type).SetOwed(Record(type).Owed() - amount);
    CurrencyAdd(amount, type);
}

void CurrencyManager::Send(CurrencyParcel parcel, Ref<GameObject> sender, CurrencyFlowObjectType objectType) {
    // Nothing can be shown flying without a sender, so the parcel is delivered on the spot.
    if (!sender) return parcel.Deliver();
    offeredParcel = std::move(parcel);
    OnCurrencyChange.Raise(sender, offeredParcel->Amount(), objectType, offeredParcel->Type());
    // A listener claims the parcel by calling TakeParcel while the event is raised. If none did,
    // it is still here and is delivered now, so the amount isn't left as debt.
    if (std::optional<CurrencyParcel> untaken = TakeParcel()) untaken->Deliver();
}

// Taking empties the slot, so the first caller gets the parcel and later ones get nothing.
std::optional<CurrencyParcel> CurrencyManager::TakeParcel() { return std::exchange(Instance()->offeredParcel, std::nullopt); }

// The pool is searched by the template name that Awake stored, so Awake must have run first.
Ref<CurrencyFlow> CurrencyManager::GetCurrencyFlow(CurrencyType type) {
    return ObjectPooler::GetPooledObject<CurrencyFlow>(Instance()->Record(type).CurrencyFlowName);
}

Ref<CurrencyFlowObject> CurrencyManager::GetCurrencyFlowObject(CurrencyType type) {
    return ObjectPooler::GetPooledObject<CurrencyFlowObject>(Instance()->Record(type).CurrencyFlowObjectName);
}

Ref<CurrencyFlowParticle> CurrencyManager::GetCurrencyFlowParticle(CurrencyType type) {
    return ObjectPooler::GetPooledObject<CurrencyFlowParticle>(Instance()->Record(type).CurrencyFlowParticleName);
}
