/*
 * Sells single offers in popups, each driven by Sells(): it picks the price label, the offer asked
 * for and the success event that ends the popup. A purchase of the same offer made elsewhere ends
 * it too, as the event comes from TarvoIap.
 */
#include "ui/shop/UiStorePopups.h"

#include "framework/extensions/TarvoTimeExtensions.h"
#include "game/flow/SaveData.h"
#include "platform/canvas/Text.h"
#include "progression/shop/ShopManager.h"
#include "services/feedback/FeedbackManager.h"
#include "services/offers/TarvoIap.h"
#include "ui/offers/PopupShine.h"
#include "ui/widgets/UiElement.h"

void UiStorePopup::OnEnable() { TarvoIap::PurchaseSucceeded.Add(this, &UiStorePopup::OnPurchaseSucceeded); }

void UiStorePopup::OnDisable() {
    UiStandardPopup::OnDisable();
    TarvoIap::PurchaseSucceeded.Remove(this);
}

void UiStorePopup::OnShow(ShowStyle&) { priceText->SetText(ShopManager::PriceLabel(Sells())); }

// This alone doesn't hide the popup; the success event does.
void UiStorePopup::OnUpgradeButtonClicked() { TarvoIap::Purchase(Sells()); }

void UiStorePopup::OnLoseItButtonClicked() {
    FeedbackManager::PlayPopUpCancel();
    Hide();
}

void UiStorePopup::OnPurchaseSucceeded(PurchaseType purchased) {
    if (purchased == Sells()) OnSuccess();
}

void UiPopupMiniAlienPurchase::OnShow(ShowStyle& style) {
    SaveData::PopUp::SetMiniAlienPurchaseShown(true);
    UiStorePopup::OnShow(style);
}

void UiPopupMiniAlienNoAdsPurchase::OnShow(ShowStyle& style) {
    SaveData::PopUp::SetMiniAlienNoAdsShown(true);
    // UiShopMiniAlienBundle waits for this event to enter the shop.
    OnShown.Raise();
    UiStorePopup::OnShow(style);
}

void UiPopupSpecialOfferPurchase::Update() {
    // Clamped, so an offer past its end shows zero and not a negative time.
    timerText->SetText("Offer Ends In: " + TimeFormat(std::max(TarvoIap::SpecialOfferTimeLeft(), TimeSpan::zero()), true));
}

void UiAdRemovalPopup::OnShow(ShowStyle& style) {
    rewardPanel->Deactivate();
    StartPopupShine(*shineRoot);
    UiStorePopup::OnShow(style);
}

void UiAdRemovalPopup::OnHidden() { tween::Kill(shineRoot); }

// Raises OnHide itself, in place of the base's call to Hide.
void UiAdRemovalPopup::OnSuccess() {
    PlayHide();
    OnHide.Raise(*this);
}
