/*
 * Decides which offers are due and shows popups one after another. Requests join popupPanelsQueue,
 * ShowHead opens the first entry, and its OnHide event removes it and opens the next; a popup can
 * also be opened directly, past the queue. A scene load restarts two routines: one waits until the
 * level is ready, queues the due offers and shows the head, the other waits for the main run and
 * may open a first offer directly. Flags and counts in the save data help to keep offers from
 * coming back too soon.
 */
#include "ui/popups/UiPopupPanelManager.h"

#include "framework/settings/SettingsManager.h"
#include "game/bonus/BonusLevelManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameSettings.h"
#include "game/flow/SaveData.h"
#include "game/levels/LevelManager.h"
#include "platform/overlay/Inspector.h"
#include "player/Player.h"
#include "progression/tutorial/TutorialManager.h"
#include "services/ads/TarvoAds.h"
#include "services/offers/TarvoIap.h"
#include "ui/map/UiMapManager.h"
#include "ui/popups/UiPopUpCollectable.h"
#include "ui/popups/UiStandardPopup.h"
#include "ui/shop/UiShopPanelManager.h"

namespace {

/// Counted from 0.
constexpr int FirstSpecialOfferLevel = 12;
constexpr float OfferDelay = 0.1f;
constexpr float RunOfferDelay = 1;

bool IsShopClosed() { return !UiShopPanelManager::Instance()->IsActive(); }

// The game scene's managers are away during a reload, which the waits below may outlast.

bool IsLevelLoaded() {
    const Ref<LevelManager> levels = LevelManager::Find();
    return levels && levels->IsLevelLoaded();
}

bool IsMainRun() {
    const Ref<Player> player = Player::Find();
    return player && player->CurrentState() == Player::States::MainRun;
}

}  // namespace

// Adds the popup without opening it, which is left to ShowHead. One that is already waiting keeps
// its place and is not added twice.
void UiPopupPanelManager::AdPopupToQueue(PopupPanelType type) {
    const Ref<UiPopupPanelBase> popup = GetPopup(type);
    if (!popup) return;
    popup->SetIsDirect(false);
    if (std::ranges::count(popupPanelsQueue, popup.Get(), &Ref<UiPopupPanelBase>::Get) == 0) popupPanelsQueue.push_back(popup);
}

void UiPopupPanelManager::ShowCollectable(const CollectableData& collectableData) {
    // Every call fills the same popup, so a second one before it opens replaces the first alien.
    if (auto popup = GetPopup(Type::Collectable).As<UiPopUpCollectable>()) popup->SetCollectable(collectableData);
    AdPopupToQueue(Type::Collectable);
}

void UiPopupPanelManager::ShowPopupDirectly(PopupPanelType type) {
    const Ref<UiPopupPanelBase> popup = GetPopup(type);
    if (!popup) return;
    popup->SetIsDirect(true);
    popup->Show();
}

void UiPopupPanelManager::OnHidePopUp(UiPopupPanelBase& popup) {
    // A popup that was opened directly and is not waiting erases nothing here, yet closing it
    // still shows the queue's head.
    RemovePopUpQueue(popup);
    ShowHead();
}

void UiPopupPanelManager::RemovePopUpQueue(Ref<UiPopupPanelBase> popup) { std::erase(popupPanelsQueue, popup.Get()); }

// Takes the first popup of that type. If there is none, it logs an error and returns null, so
// callers must test the result.
Ref<UiPopupPanelBase> UiPopupPanelManager::GetPopup(PopupPanelType type) const {
    for (Ref<UiPopupPanelBase> popup : popupPanels)
        if (popup->Type() == type) return popup;
    Log::Error("No popup is registered for type {}", int(type));
    return nullptr;
}

// The steps owned may trail the loops: with a LoopCount of 2 and one step owned another is on
// offer, with two it is not.
bool UiPopupPanelManager::IsMoneyMultiplierOfferReady() {
    return SaveData::MoneyLoopMultiplier() < LevelManager::Instance()->LoopCount();
}

// The stored value is the loop of the last showing: an offer shown in loop 2 is held back until
// LoopCount is 3, even if it was declined.
bool UiPopupPanelManager::IsMoneyMultiplierOfferPopupShowTime() {
    return SaveData::IsMoneyLoopMultiplierShown() < LevelManager::Instance()->LoopCount();
}

void UiPopupPanelManager::ShowPopupLegBaseLevelUpgradeWithoutFade() {
    if (const auto popup = GetPopup(Type::NewLegBaseLevelUpgrade).As<UiStandardPopup>()) popup->ShowWithoutFade();
}

void UiPopupPanelManager::ShowSpecialOfferPurchase() {
    // A request made while the shop is open is dropped, not kept for later.
    if (!IsShopClosed()) return;
    UiShopPanelManager::Instance()->OpenSection(SectionType::SpecialOffer);
    AdPopupToQueue(Type::SpecialOfferPurchase);
}

void UiPopupPanelManager::ShowPopupNoAdsPurchase() {
    if (!IsShopClosed()) return;
    Log::Info("IsPermaMiniAlienActive: {}", TarvoIap::IsPermaMiniAlienActive());
    // With the permanent mini alien active, the offer is for the removal of ads alone; otherwise
    // it is for both together.
    AdPopupToQueue(TarvoIap::IsPermaMiniAlienActive() ? Type::NoAdsPurchase : Type::MiniAlienNoAdsPurchase);
}

void UiPopupPanelManager::ShowPopupNoAdsLimitedPurchase() {
    if (IsShopClosed()) AdPopupToQueue(Type::NoAdsLimitedPurchase);
}

void UiPopupPanelManager::ShowPopupMiniAlienPurchase() {
    if (IsShopClosed() && SaveData::MiniAlienFirstShown()) AdPopupToQueue(Type::MiniAlienPurchase);
}

void UiPopupPanelManager::TestSpecialOfferPurchase() {
    UiShopPanelManager::Instance()->OpenSection(SectionType::SpecialOffer);
    ShowPopupDirectly(Type::SpecialOfferPurchase);
}

void UiPopupPanelManager::Inspect(Inspector& inspector) {
    using Self = UiPopupPanelManager;
    static constexpr std::pair<std::string_view, void (Self::*)()> Buttons[] = {
        {"Arm gate level", &Self::TestPopupArmGateBaseLevelUpgrade},
        {"No ads", &Self::TestPopupNoAdsPurchase},
        {"Limited no ads", &Self::TestPopupNoAdsLimitedPurchase},
        {"Special offer", &Self::TestSpecialOfferPurchase},
        {"Start the special offer", &Self::SpecialOfferTest},
        {"Time shift", &Self::TestTimeShift},
        {"Special event", &Self::TestSpecialEvent},
        {"Money multiplier", &Self::TestMoneyMultiplierUpgrade},
        {"Mini alien", &Self::TestPopupMiniAlienPurchase},
        {"Mini alien and no ads", &Self::TestPopupMiniAlienNoAdsPurchase},
        {"Mini alien for an ad", &Self::TestMiniAlienAdOffer},
        {"Extra arms", &Self::TestExtraLegOffer},
    };
    for (auto [label, operation] : Buttons)
        if (inspector.Button(label)) (this->*operation)();
}

void UiPopupPanelManager::Start() {
    popupPanelsQueue.clear();
    for (Ref<UiPopupPanelBase> popup : popupPanels) popup->OnHide.Add(this, &UiPopupPanelManager::OnHidePopUp);
}

void UiPopupPanelManager::OnEnable() {
    GameManager::OnGameSceneLoad.Add(this, &UiPopupPanelManager::OnSceneLoad);
    TarvoAds::OnInterstatialAdShowed.Add(this, &UiPopupPanelManager::OnInterstatialAdShowed);
}

void UiPopupPanelManager::OnDisable() {
    GameManager::OnGameSceneLoad.Remove(this);
    TarvoAds::OnInterstatialAdShowed.Remove(this);
}

void UiPopupPanelManager::OnSceneLoad() {
    // Those of the last level may still be waiting, and would open everything a second time.
    StopAllRoutines();
    StartRoutine(OnSceneLoadRoutine());
    StartRoutine(OnMainRunRoutine());
}

void UiPopupPanelManager::OnInterstatialAdShowed() {
    if (TarvoAds::CanShowNoAdsOffer()) ShowPopupNoAdsPurchase();
}

Routine UiPopupPanelManager::OnSceneLoadRoutine() {
    // Switched off without Hide, so OnHide is not raised and waiting entries stay in the queue for
    // ShowHead below.
    for (Ref<UiPopupPanelBase> popup : popupPanels) popup->Owner().SetActive(false);
    if (GameManager::IsBonusLevel()) co_return;
    co_await While(SaveData::IsBonusSlotCollected);
    co_await While(SaveData::IsLevelEndReachSlotBonusCollected);
    co_await Until(IsLevelLoaded);
    co_await While(UiMapManager::IsMapAnimating);
    co_await Seconds(OfferDelay);
    // Two more waits have passed since the level was seen loaded, and QueueDueOffers needs the
    // LevelManager instance.
    if (!IsLevelLoaded()) co_return;
    QueueDueOffers();
    ShowHead();
}

Routine UiPopupPanelManager::OnMainRunRoutine() {
    co_await Until(IsMainRun);
    const GameSettings& settings = SettingsManager::GameSettings();
    // The saved level counts from 0 and is raised by 1 for the settings: a CurrentLevel of 4 meets
    // a start level of 5.
    const int level = SaveData::CurrentLevel() + 1;
    const bool offerArms = !SaveData::Extra2ArmsFirstShown() && level >= settings.Extra2ArmsStartLevel;
    const bool offerMiniAlien = !SaveData::MiniAlienFirstShown() && level >= settings.MiniAlienStartLevel;
    if (!offerArms && !offerMiniAlien) co_return;
    co_await Seconds(RunOfferDelay);
    // If both are due the arms come first, and the mini alien waits for a later scene load.
    ShowPopupDirectly(offerArms ? Type::ExtraLegOffer : Type::MiniAlienAdOffer);
}

void UiPopupPanelManager::QueueDueOffers() {
    // The order of these checks is the order in which newly queued offers open. CurrentLevel
    // counts from 0, so the special offer starts at the thirteenth level.
    if (SaveData::CurrentLevel() >= FirstSpecialOfferLevel && !TarvoIap::IsSpecialOfferShown()) StartSpecialOffer();
    if (IsMoneyMultiplierOfferReady() && IsMoneyMultiplierOfferPopupShowTime()) ShowMoneyMultiplierUpgrade();
    if (!SaveData::PopUp::MiniAlienPurchaseShown() && TutorialManager::IsTutorialFinished()) ShowPopupMiniAlienPurchase();
    if (TarvoAds::CanShowLimitedNoAdsOffer() && TarvoAds::IsFirstInterstitialShown()) {
        TarvoAds::SetIsLimitedAdsOfferShown();
        ShowPopupNoAdsLimitedPurchase();
    }
    const BonusLevelManager& event = *BonusLevelManager::Instance();
    if (event.TimeLeftForBonusLevel() <= TimeSpan::zero() && event.IsEligibleForBonusLevel()) ShowSpecialEvent();
}

void UiPopupPanelManager::StartSpecialOffer() {
    // Time and flag are stored before the popup is requested, so QueueDueOffers does not start the
    // offer again even if an open shop drops the request.
    TarvoIap::SetSpecialOfferShowTime(WallClock::UtcNow());
    TarvoIap::SetIsSpecialOfferShown(true);
    SpecialOfferShown.Raise();
    ShowSpecialOfferPurchase();
}

void UiPopupPanelManager::ShowHead() {
    // The entry stays in the queue while it is open; OnHidePopUp takes it out.
    if (!popupPanelsQueue.empty()) popupPanelsQueue.front()->Show();
}
