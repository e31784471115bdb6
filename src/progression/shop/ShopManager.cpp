/*
 * Turns successful purchases into goods: currency, lasting flags, a companion or limbs. The
 * purchase events drive it: the start records whether a companion is already owned and shows the
 * loading icon, a success pays out by type, and the finish hides the icon. Currency goes through
 * StartFlow, and a bundle with limbs also starts a routine that closes the shop before placing
 * them. The record lists supply bundle contents, while pack sizes come from fixed tables.
 */
#include "progression/shop/ShopManager.h"

#include "player/Player.h"
#include "progression/currency/CurrencyManager.h"
#include "progression/merge/AlienSlotManager.h"
#include "progression/tutorial/TutorialManager.h"
#include "services/feedback/FeedbackManager.h"
#include "services/offers/TarvoIap.h"
#include "services/sound/SoundManager.h"
#include "ui/hud/FullScreenLoadingIcon.h"
#include "ui/hud/UiInputBlocker.h"
#include "ui/panels/UIManager.h"
#include "ui/shop/UiShopPanelManager.h"

namespace {

constexpr std::array<float, 6> SkipItPacks{8, 20, 50, 100, 250, 500};
constexpr std::array<float, 6> MoneyPacks{1000, 2000, 5000, 10000, 50000, 100000};

/// Seconds for which the shop stays open, so that a bundle's coins are seen to land.
constexpr float CoinsLandingTime = 1.5f;

bool IsPayable(float amount) { return std::abs(amount) > 0.01f; }

}  // namespace

bool ShopManager::IsShopActive() { return TutorialManager::IsTutorialFinished(); }

float ShopManager::PackAmount(PurchaseType type) {
    // The offset from the first pack type is the index, so the pack types must stay consecutive
    // and in the order of the table. The type two places after Skip1 gets entry 2, which is 50.
    if (IsSkipItPack(type)) return SkipItPacks[size_t(type) - size_t(PurchaseType::Skip1)];
    return IsMoneyPack(type) ? MoneyPacks[size_t(type) - size_t(PurchaseType::Money1)] : 0;
}

void ShopManager::OnEnable() {
    TarvoIap::PurchaseInitiated.Add(this, &ShopManager::OnPurchaseInitiated);
    TarvoIap::PurchaseSucceeded.Add(this, &ShopManager::OnPurchaseSucceeded);
    TarvoIap::PurchaseFinished.Add(this, &ShopManager::OnPurchaseFinished);
}

void ShopManager::OnDisable() {
    for (auto* event : {&TarvoIap::PurchaseInitiated, &TarvoIap::PurchaseSucceeded, &TarvoIap::PurchaseFinished})
        event->Remove(this);
}

void ShopManager::OnPurchaseInitiated(PurchaseType) {
    // Noted before a success arrives, as GrantMiniAlien relies on the state from before the
    // request.
    hasCompanion = TarvoIap::IsPermaMiniAlienActive();
    FullScreenLoadingIcon::Show();
}

void ShopManager::OnPurchaseFinished(PurchaseType) { FullScreenLoadingIcon::Hide(); }

void ShopManager::OnPurchaseSucceeded(PurchaseType type) {
    if (IsSkipItPack(type) || IsMoneyPack(type) || type == PurchaseType::SpecialOffer)
        SoundManager::PlayMoneyCollect();
    else
        FeedbackManager::PlayPurchaseSuccess();

    if (IsSkipItPack(type)) StartFlow(CurrencyType::Skipit, PackAmount(type));
    if (IsMoneyPack(type)) StartFlow(CurrencyType::Money, PackAmount(type));
    if (IsBundle(type)) GrantBundle(type);
    if (type == PurchaseType::SpecialOffer) GrantCurrency(SpecialOfferMoney, SpecialOfferSkipIts);
    if (type == PurchaseType::LimitedNoAds) TarvoIap::SetLimitedNoAdsPurchaseTime(WallClock::UtcNow());
    // The tests are not exclusive: a MiniAlienNoAds purchase brings the companion here and the ad
    // flag on the next line.
    if (type == PurchaseType::MiniAlien || type == PurchaseType::MiniAlienNoAds) GrantMiniAlien();
    if (type == PurchaseType::NoAds || type == PurchaseType::MiniAlienNoAds) TarvoIap::SetIsPermaNoAdsActive(true);
}

void ShopManager::GrantCurrency(float money, float skipIts) {
    if (IsPayable(money)) StartFlow(CurrencyType::Money, money);
    if (IsPayable(skipIts)) StartFlow(CurrencyType::Skipit, skipIts);
}

void ShopManager::GrantMiniAlien() {
    TarvoIap::SetIsPermaMiniAlienActive(true);
    // The first success finds false and spawns; a repeat finds true and stops. Without a player in
    // the scene only the flags are set.
    if (std::exchange(hasCompanion, true)) return;
    if (Ref<Player> player = Player::Find()) player->SpawnMiniAlien();
}

void ShopManager::GrantBundle(PurchaseType type) {
    // Comes before the lookup, so a bundle without a record still turns ads off.
    TarvoIap::SetIsPermaNoAdsActive(true);
    UiShopPanelManager::Instance()->CloseSection(SectionType::NoAds);
    const ShopData* bundle = GetShopData(type);
    if (!bundle) return;
    GrantCurrency(bundle->MoneyAmount, bundle->SkipItAmount);
    if (bundle->AlienLimbs.empty()) return;
    // The limbs are claimed at once, before the routine's waits, and the routine then hands over
    // an empty list.
    AlienSlotManager::ClaimLimbs(bundle->AlienLimbs);
    StartRoutine(PlaceBundleLimbs(IsPayable(bundle->MoneyAmount) || IsPayable(bundle->SkipItAmount)));
}

Routine ShopManager::PlaceBundleLimbs(bool afterCoins) {
    // The shop lifts the blocker as the request finishes, later in this frame.
    co_await EndOfFrame();
    UiInputBlocker::Activate();
    if (afterCoins) co_await Seconds(CoinsLandingTime);
    UiShopPanelManager::Instance()->Close();
    if (Ref<AlienSlotManager> slots = AlienSlotManager::Find()) co_await slots->AddBundleLimbs({});
    // Reached with or without a slot manager, or input would stay blocked.
    UiInputBlocker::Deactivate();
}

void ShopManager::StartFlow(CurrencyType type, float amount) {
    CurrencyManager::CurrencyAddStream(amount, UIManager::Instance()->Owner(), type);
}

int ShopManager::GetFlowAmount(CurrencyType type, float amount) { return CurrencyManager::GetFlowAmount(type, amount); }

const ShopManager::ShopData* ShopManager::GetShopData(PurchaseType type) const {
    // Without this test other types would fall through to the bundle list. The pointer returned
    // below refers into a vector, so it must not be kept across changes to that vector.
    if (!IsSkipItPack(type) && !IsMoneyPack(type) && !IsBundle(type)) return nullptr;
    const std::vector<ShopData>& records = IsSkipItPack(type) ? skipItsDatas : IsMoneyPack(type) ? moneyDatas : bundleDatas;
    auto record = std::ranges::find(records, type, &ShopData::PurchaseType);
    return record == records.end() ? nullptr : &*record;
}

void ShopManager::CheckShopData() {
    for (auto* records : {&bundleDatas, &skipItsDatas, &moneyDatas})
        for (ShopData& record : *records) record.Name = ToString(record.PurchaseType);
}
