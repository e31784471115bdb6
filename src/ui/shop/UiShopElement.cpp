/*
 * Shop offers ask TarvoIap for a purchase and then wait: the outcome comes back through the
 * OnPurchase handlers, which UiShopPanelManager calls by way of the offer's section. Init sets the
 * price and hides a one-time offer that is already owned, so it runs before the shop is laid out.
 * The ad-removal and special offers also follow a running clock, the first through
 * UiShopNoAdsTimer and its OnTimerFinished event.
 */
#include "ui/shop/UiShopElement.h"

#include "framework/extensions/TarvoTimeExtensions.h"
#include "game/flow/SaveData.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Text.h"
#include "progression/shop/ShopManager.h"
#include "services/offers/TarvoIap.h"
#include "ui/offers/UiRunOfferPopups.h"
#include "ui/shop/UiShopPanelManager.h"
#include "ui/shop/UiShopSection.h"
#include "ui/shop/UiStorePopups.h"

void UiShopElement::Init() { priceText->SetText(ShopManager::PriceLabel(purchaseType)); }

void UiShopElement::Purchase() {
    TarvoIap::Purchase(purchaseType);
    Log::Info("Purchasing: {}", ToString(purchaseType));
}

void UiShopElement::OnPurchaseInitiated() { Log::Info("Purchase initiated {}", ToString(purchaseType)); }
void UiShopElement::OnPurchaseSucceeded() { Log::Info("Purchase succeeded {}", ToString(purchaseType)); }
void UiShopElement::OnPurchaseFinished() { Log::Info("Purchase finished {}", ToString(purchaseType)); }

bool UiShopOneTimeOffer::IsOwned() const { return TarvoIap::IsPurchased(purchaseType); }

void UiShopOneTimeOffer::Init() {
    UiShopElement::Init();
    if (IsOwned()) Close();
}

void UiShopOneTimeOffer::OnPurchaseSucceeded() {
    UiShopElement::OnPurchaseSucceeded();
    Close();
}

// Leaves a one-shot handler on the event, which is held by reference and must therefore outlive
// this element. Ownership is checked again when the event comes, because the offer may have been
// bought since Init.
void UiShopOneTimeOffer::WaitForMiniAlien(Event<>& introduction) {
    if (!SaveData::MiniAlienFirstShown()) Close();
    introduction.Add(this, [this, &introduction] {
        introduction.Remove(this);
        if (IsOwned()) return;
        Open();
        // Its section has gone if there was nothing else in it.
        GetComponentInParent<UiShopSection>()->Activate();
        // False keeps the player's scroll position while the returning offer makes room for
        // itself.
        UiShopPanelManager::Instance()->AdjustPanelsPosition(false);
    });
}

void UiShopMiniAlien::Init() {
    UiShopOneTimeOffer::Init();
    WaitForMiniAlien(UiPopupMiniAlienAdOffer::MiniAlienAdOfferShown);
}

void UiShopMiniAlien::OnPurchaseSucceeded() {
    TarvoIap::SetIsPermaMiniAlienActive(true);
    UiShopOneTimeOffer::OnPurchaseSucceeded();
}

void UiShopMiniAlienBundle::Init() {
    UiShopOneTimeOffer::Init();
    WaitForMiniAlien(UiPopupMiniAlienNoAdsPurchase::OnShown);
}

// Buying both halves separately counts as owning the bundle: NoAds plus MiniAlien hides it, NoAds
// alone does not. The base Init reaches this override through the virtual call.
bool UiShopMiniAlienBundle::IsOwned() const {
    return UiShopOneTimeOffer::IsOwned() ||
           (TarvoIap::IsPurchased(PurchaseType::NoAds) && TarvoIap::IsPurchased(PurchaseType::MiniAlien));
}

void UiShopNoAdsTimer::Open() {
    cg->SetShown(true);
    isTimerActive = true;
}

void UiShopNoAdsTimer::Close() {
    cg->SetShown(false);
    isTimerActive = false;
}

void UiShopNoAdsTimer::Update() {
    if (!isTimerActive) return;
    if (TimeSpan left = TarvoIap::LimitedNoAdsTimeLeft(); left > TimeSpan::zero()) {
        timerText->SetText("Ends in: " + TimeFormat(left, true));
        return;
    }
    // Closing first clears isTimerActive, so the event is raised once per Open and not on each
    // later frame.
    Close();
    OnTimerFinished.Raise();
}

void UiShopRemoveAds::Init() {
    UiShopElement::Init();
    if (purchaseType == PurchaseType::LimitedNoAds && TarvoIap::IsLimitedNoAdsActive()) OpenNoAdsTimer();
}

void UiShopRemoveAds::OnEnable() {
    // Permanent removal outranks a 24-hour one that is still running, so the countdown stays
    // hidden then.
    if (TarvoIap::IsLimitedNoAdsActive() && !TarvoIap::IsPermaNoAdsActive())
        OpenNoAdsTimer();
    else
        CloseNoAdsTimer();
}

void UiShopRemoveAds::OpenNoAdsTimer() {
    if (!noAdsTimer) return;
    closePart->SetActive(false);
    // Init, OnEnable and a purchase can each open the timer; removing first leaves a single
    // subscription however often that happens.
    noAdsTimer->OnTimerFinished.Remove(this);
    noAdsTimer->OnTimerFinished.Add(this, &UiShopRemoveAds::OnTimerFinished);
    noAdsTimer->Open();
}

void UiShopRemoveAds::CloseNoAdsTimer() {
    if (!noAdsTimer) return;
    closePart->SetActive(true);
    noAdsTimer->OnTimerFinished.Remove(this);
    noAdsTimer->Close();
}

void UiShopRemoveAds::OnPurchaseSucceeded() {
    UiShopElement::OnPurchaseSucceeded();
    if (purchaseType == PurchaseType::LimitedNoAds) OpenNoAdsTimer();
    if (purchaseType != PurchaseType::NoAds) return;
    UiShopPanelManager::Instance()->CloseSection(SectionType::NoAds);
    CloseNoAdsTimer();
}

void UiShopSpecialOffer::OnPurchaseSucceeded() {
    UiShopElement::OnPurchaseSucceeded();
    UiShopPanelManager::Instance()->CloseSection(SectionType::SpecialOffer);
}

void UiShopSpecialOffer::Update() {
    if (TarvoIap::IsPurchased(PurchaseType::SpecialOffer)) return;
    if (TimeSpan left = TarvoIap::SpecialOfferTimeLeft(); left > TimeSpan::zero()) {
        timerText->SetText("Offer Ends In: " + TimeFormat(left, true));
        return;
    }
    // UiShopPanelManager::Start reads this flag, so an expired offer is closed again when the shop
    // is next set up.
    TarvoIap::SetIsSpecialOfferShown(false);
    UiShopPanelManager::Instance()->CloseSection(SectionType::SpecialOffer);
}
