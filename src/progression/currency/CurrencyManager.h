#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/MonoSingleton.h"
#include "platform/core/Event.h"
#include "platform/scene/Template.h"
#include "progression/currency/CurrencyParcel.h"

class CurrencyFlow;
class CurrencyFlowObject;
class CurrencyFlowParticle;

/// One currency: its flying visuals, its start amount and its stored keys.
struct Currency {
    ::CurrencyType CurrencyType = ::CurrencyType::Money;
    Template<CurrencyFlow> flow;
    Template<CurrencyFlowObject> flowObject;
    Template<CurrencyFlowParticle> flowParticle;
    bool addStartAmount = false;
    double startAmount = 0;

    std::string CurrencyFlowName;
    std::string CurrencyFlowObjectName;
    std::string CurrencyFlowParticleName;
    /// What has been credited since the manager was made.
    double SessionAmount = 0;

    std::string AmountKey() const;
    std::string AmountStartKey() const;
    double Amount() const;
    void SetAmount(double value) const;
    /// Granted, but still on its way to the counter.
    double Owed() const;
    void SetOwed(double value) const;
};

/// Owns the amount of each currency. An amount added with a sender flies to its counter and is credited on arrival;
/// until then it is stored as owed, so it arrives once and in full whatever becomes of its coins or of the game.
class CurrencyManager : public MonoSingleton<CurrencyManager> {
public:
    CurrencyType DefaultCurrencyType = CurrencyType::Money;
    /// One for each type, in the order of the enum.
    std::vector<Currency> allCurrencies;

    /// Raised by every add. Without a sender, the store has changed already.
    static inline Event<Ref<GameObject>, double, CurrencyFlowObjectType, CurrencyType> OnCurrencyChange;
    static inline Event<std::optional<CurrencyType>> OnCurrencyValueChanged;

    static double GetAmount(CurrencyType type);
    static double GetSessionAmount(CurrencyType type);
    /// Whether a skip-it can pay in place of a rewarded ad.
    static bool HasSkipIt();

    /// Stored at once; a negative amount spends.
    static void CurrencyAdd(double amount, CurrencyType type);
    static void CurrencyAddFlow(double amount, Ref<GameObject> sender, CurrencyType type);
    static void CurrencyAddObject(double amount, Ref<GameObject> sender, CurrencyType type);
    static void CurrencyAddParticle(double amount, Ref<GameObject> sender, CurrencyType type);

    /// Pays a reward as a stream of `GetFlowAmount` coins over half a second. The caller need not outlive it.
    static void CurrencyAddStream(double amount, Ref<GameObject> sender, CurrencyType type);
    /// The same with `coins` coins, `interval` scaled seconds apart, the first at once.
    static void CurrencyAddStream(double amount, Ref<GameObject> sender, CurrencyType type, int coins, float interval);
    static int GetFlowAmount(CurrencyType type, double amount);

    /// For a listener of `OnCurrencyChange`: takes over the amount being sent. Only the first to ask gets it.
    static std::optional<CurrencyParcel> TakeParcel();

    static Ref<CurrencyFlow> GetCurrencyFlow(CurrencyType type);
    static Ref<CurrencyFlowObject> GetCurrencyFlowObject(CurrencyType type);
    static Ref<CurrencyFlowParticle> GetCurrencyFlowParticle(CurrencyType type);

    // Of the default currency.
    static double Amount();
    static void SetAmount(double value);
    static double SessionAmount();
    static void SetSessionAmount(double value);

    void AddAmount(double amount, CurrencyType currencyType, Ref<GameObject> sender, CurrencyFlowObjectType objectType);
    void ChangeAmount(double diff, CurrencyType type);
    void SetAmount(double value, CurrencyType type);

private:
    friend class CurrencyParcel;

    void Awake() override;

    Currency& Record(CurrencyType type) { return allCurrencies.at(size_t(type)); }
    CurrencyParcel Owe(double amount, CurrencyType type);
    void Settle(double amount, CurrencyType type);
    void Send(CurrencyParcel parcel, Ref<GameObject> sender, CurrencyFlowObjectType objectType);
    Routine Stream(CurrencyParcel parcel, Ref<GameObject> sender, int coins, float interval);

    std::optional<CurrencyParcel> offeredParcel;
};
