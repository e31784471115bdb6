#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/MonoSingleton.h"
#include "services/offers/PurchaseType.h"

enum class CurrencyType;
enum class LimbTypes;

/// Grants what each offer contains.
class ShopManager : public MonoSingleton<ShopManager> {
public:
    struct ShopData {
        std::string Name;
        ::PurchaseType PurchaseType = ::PurchaseType::NoAds;
        float MoneyAmount = 0;
        float SkipItAmount = 0;
        std::vector<LimbTypes> AlienLimbs;
    };

    /// What the special offer holds.
    static constexpr float SpecialOfferMoney = 1000, SpecialOfferSkipIts = 6;

    /// By `PurchaseType`. For show only: no payment is taken.
    std::array<std::string, PurchaseTypeCount> priceLabels;
    std::vector<ShopData> bundleDatas;
    std::vector<ShopData> skipItsDatas;
    std::vector<ShopData> moneyDatas;

    /// The shop and its buttons are usable once the tutorial is over.
    static bool IsShopActive();
    static const std::string& PriceLabel(PurchaseType type) { return Instance()->priceLabels.at(size_t(type)); }
    /// The fixed amount in a pack of money or of skip-its.
    static float PackAmount(PurchaseType type);

    /// Pays an amount as a short stream of flying icons.
    void StartFlow(CurrencyType type, float amount);
    static int GetFlowAmount(CurrencyType type, float amount);
    /// Null for an offer that is no pack or bundle.
    const ShopData* GetShopData(PurchaseType type) const;
    /// Names each record after its offer.
    void CheckShopData();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPurchaseInitiated(PurchaseType type);
    void OnPurchaseSucceeded(PurchaseType type);
    void OnPurchaseFinished(PurchaseType type);

    void GrantCurrency(float money, float skipIts);
    void GrantMiniAlien();
    void GrantBundle(PurchaseType type);
    static Routine PlaceBundleLimbs(bool afterCoins);

    /// One request can succeed more than once for the mini alien, and must bring just one.
    bool hasCompanion = false;
};
