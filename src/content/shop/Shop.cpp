/*
 * Reads the shop's prices, bundles and free money from a data file into a cached catalogue, and
 * sets up the shop manager from it. `CheckShopTuning` forces that read early, so a bad file shows
 * up before a scene needs it. `AddShop` builds the visible side: screen, buttons, status bar and
 * popups.
 */
#include "content/shop/Shop.h"

#include "content/shop/ShopParts.h"
#include "platform/core/Assets.h"
#include "platform/core/DataFile.h"
#include "player/LimbTypes.h"

namespace content {
namespace {

// Holds for skip-its, money packs and bundles alike, since one loop in `AddShopManager` fills all
// three lists.
constexpr int OffersOfAKind = 6;
constexpr size_t MaxBundleLimbs = 3;
/// What an offer grants.
constexpr FieldRange Ranges[] = {{"money", 0, 1e9f}, {"skipIts", 0, 1000}, {"freeMoney", 1, 1e6f}};

ShopCatalogue::Bundle ReadBundle(const DataValue& data, PurchaseType type) {
    ShopManager::ShopData contents{
        .PurchaseType = type, .MoneyAmount = data.Float("money", Ranges), .SkipItAmount = data.Float("skipIts", Ranges)};
    // Limbs are given as numbers from 1 up to the value of `Type9`, and each is cast straight to
    // its type.
    for (const DataValue& level : data["limbs"].Items())
        contents.AlienLimbs.push_back(LimbTypes(level.Int(1, int(LimbTypes::Type9))));
    if (contents.AlienLimbs.size() > MaxBundleLimbs) data["limbs"].Fail("a bundle's card has room for three limbs");
    return {data["title"].Text(), contents};
}

ShopCatalogue ReadCatalogue() {
    DataValue data = DataValue::Load("tuning/Shop.json");
    ShopCatalogue catalogue{.freeMoney = data.Int("freeMoney", Ranges)};
    // Prices are looked up by the name of the purchase type but stored by its value, so every type
    // from 0 up needs an entry in the file.
    for (size_t i = 0; i < catalogue.prices.size(); ++i) catalogue.prices[i] = data["prices"][ToString(PurchaseType(i))].Text();
    std::vector<DataValue> bundles = data["bundles"].Items();
    // `AddShopManager` indexes the bundles without a check of its own and relies on this count.
    if (bundles.size() != OffersOfAKind) data["bundles"].Fail("there must be six");
    // The position in the file decides the purchase type: the list is still empty for the first
    // bundle, which therefore gets offer 0 counted from `Bundle1`. Reordering the file changes
    // what each purchase grants.
    for (const DataValue& bundle : bundles)
        catalogue.bundles.push_back(ReadBundle(bundle, NthOffer(PurchaseType::Bundle1, int(catalogue.bundles.size()))));
    return catalogue;
}

}  // namespace

const ShopCatalogue& ShopCatalogue::Get() { return *Assets::Cached<ShopCatalogue>("Shop", ReadCatalogue); }

void CheckShopTuning() { ShopCatalogue::Get(); }

void AddShopManager(Scene& scene) {
    const ShopCatalogue& catalogue = ShopCatalogue::Get();
    ShopManager& shop = scene.CreateObject("ShopManager").Add<ShopManager>();
    shop.priceLabels = catalogue.prices;
    for (int i = 0; i < OffersOfAKind; ++i) {
        PurchaseType skipIts = NthOffer(PurchaseType::Skip1, i), money = NthOffer(PurchaseType::Money1, i);
        // The amounts of the packs come from `PackAmount`, while those of the bundles come from
        // the file.
        shop.skipItsDatas.push_back({.PurchaseType = skipIts, .SkipItAmount = ShopManager::PackAmount(skipIts)});
        shop.moneyDatas.push_back({.PurchaseType = money, .MoneyAmount = ShopManager::PackAmount(money)});
        shop.bundleDatas.push_back(catalogue.bundles[size_t(i)].contents);
    }
    // Needs all three lists filled.
    shop.CheckShopData();
}

UiNotificationBadge& AddNotificationBadge(GameObject& parent) {
    CanvasGroup& group = kit::Group(parent, "Badge", kit::Pin(anchor::TopRight, {14, 18}, {72, 72}), false);
    kit::Picture(group.Owner(), "ui/alert", kit::Fill());
    return group.Owner().Add<UiNotificationBadge>([&](UiNotificationBadge& badge) { badge.cg = group; });
}

void AddShop(InterfaceLayers& layers) {
    // The screen is built first, as the argument, because the buttons store themselves in the
    // panel manager it returns.
    AddOfferButtons(layers, AddShopScreen(layers));
    AddStatusBar(layers);
    AddStorePopups(layers);
}

}  // namespace content
