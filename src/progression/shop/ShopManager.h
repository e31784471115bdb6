#pragma once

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

    std::vector<ShopData> bundleDatas;
    std::vector<ShopData> skipItsDatas;
    std::vector<ShopData> moneyDatas;

    /// The shop and its buttons are usable once the tutorial is over.
    static bool IsShopActive();

    /// Pays an amount as a short stream of flying icons.
    void StartFlow(CurrencyType type, float amount);
    static int GetFlowAmount(CurrencyType type, float amount);
    /// Null for an offer that is no pack or bundle.
    const ShopData* GetShopData(PurchaseType type) const;
    /// Names each record after its offer.
    void CheckShopData();
};
