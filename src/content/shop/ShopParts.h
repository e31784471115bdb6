#pragma once

#include "content/ui/InterfaceLayers.h"
#include "content/ui/Kit.h"
#include "progression/shop/ShopManager.h"
#include "ui/shop/UiNotificationBadge.h"

class UiShopPanelManager;

// What the builders of the shop share.
namespace content {

inline constexpr const char* NoPaymentNotice = "Prices are for show. No real payment is taken.";
inline constexpr Color QuietInk = Color::Hex(0x6F6890);

/// Shop.json, checked.
struct ShopCatalogue {
    struct Bundle {
        std::string title;
        ShopManager::ShopData contents;
    };

    std::array<std::string, PurchaseTypeCount> prices;
    std::vector<Bundle> bundles;
    int freeMoney = 0;

    static const ShopCatalogue& Get();
};

/// The offer so many places after `first`.
constexpr PurchaseType NthOffer(PurchaseType first, int index) { return PurchaseType(int(first) + index); }

/// As rich text.
std::string SpecialOfferContents();

/// On the parent's top right corner.
UiNotificationBadge& AddNotificationBadge(GameObject& parent);

UiShopPanelManager& AddShopScreen(InterfaceLayers& layers);
void AddStorePopups(InterfaceLayers& layers);
void AddOfferButtons(InterfaceLayers& layers, UiShopPanelManager& shop);
void AddStatusBar(InterfaceLayers& layers);

}  // namespace content
