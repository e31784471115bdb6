/*
 * Decides, whenever their panel appears, which shop and offer buttons show, and keeps them current
 * through events and checks in `Update`. A click on an offer button asks the popup manager to show
 * whatever type its `Opens` names. Since appearing can repeat, listeners are removed before they
 * are added, or guarded by a flag, so that one event is not handled twice.
 */
#include "ui/shop/UiShopButtons.h"

#include "framework/extensions/TarvoTimeExtensions.h"
#include "framework/extensions/TarvoUiExtensions.h"
#include "framework/settings/SettingsManager.h"
#include "game/flow/GameSettings.h"
#include "game/flow/SaveData.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Text.h"
#include "platform/overlay/Inspector.h"
#include "progression/shop/ShopManager.h"
#include "services/ads/TarvoAds.h"
#include "services/offers/TarvoIap.h"
#include "ui/offers/UiUpgradeOfferPopups.h"
#include "ui/popups/UiPopupPanelManager.h"
#include "ui/shop/UiNotificationBadge.h"
#include "ui/shop/UiShopFreeMoney.h"
#include "ui/shop/UiShopPanelManager.h"

namespace {

// The two conditions below differ only in the mini alien, so at most one of them holds: after the
// first interstitial a player without it is offered the bundle, a player with it ad removal alone.
bool SeesAds() { return !TarvoIap::IsNoAdsActive() && TarvoAds::IsFirstInterstitialShown(); }
bool WantsNoAds() { return SeesAds() && TarvoIap::IsPermaMiniAlienActive(); }
bool WantsMiniAlienAndNoAds() { return SeesAds() && !TarvoIap::IsPermaMiniAlienActive(); }

void OpenAfterInterstitial(UiOfferButton& button, bool (*isWanted)()) {
    TarvoAds::OnInterstatialAdShowed.Remove(&button);
    // The condition is asked anew at each interstitial, as purchases may have changed it since.
    // When it fails, the button stays as it is and is not closed.
    TarvoAds::OnInterstatialAdShowed.Add(button, [&button, isWanted] {
        if (isWanted()) button.Open();
    });
}

}  // namespace

void UiShopOpenButton::OnButtonClick() { UiShopPanelManager::Instance()->Open(); }

bool UiShopOpenButton::CanShowNotification() { return UiShopFreeMoney::IsTimeElapsed(); }

void UiShopOpenButton::SetNotificationIcon(bool isActive) {
    isNotificationActive = isActive;
    notificationBadge->UpdateBadge(isActive);
}

void UiShopOpenButton::Appear(bool, float) {
    SetNotificationIcon(CanShowNotification());
    cg->SetShown(ShopManager::IsShopActive());
}

void UiShopOpenButton::Update() {
    // Acts only on a change, because `UpdateBadge` restarts the wobble and would hold it at its
    // first frame if called on every one.
    if (isNotificationActive != CanShowNotification()) SetNotificationIcon(!isNotificationActive);
}

void UiOfferButton::OnButtonClick() { UiPopupPanelManager::Instance()->ShowPopupDirectly(Opens()); }

void UiShopNoAdsButton::Appear(bool, float) {
    SetShown(WantsNoAds());
    OpenAfterInterstitial(*this, WantsNoAds);
}

void UiShopNoAdsButton::Disappear(bool, float) { TarvoAds::OnInterstatialAdShowed.Remove(this); }

void UiShopMiniAlienBuyButton::ResetBuyButton() { TarvoIap::SetIsPermaMiniAlienActive(false); }

void UiShopMiniAlienBuyButton::Inspect(Inspector& inspector) {
    if (inspector.Button("ResetBuyButton")) ResetBuyButton();
}

void UiShopMiniAlienBuyButton::Appear(bool, float) {
    SetShown(!TarvoIap::IsPermaMiniAlienActive() && ShopManager::IsShopActive() && SaveData::MiniAlienFirstShown());
    // This listener is not dropped on disappearing, so a purchase made while the panel is away
    // still closes the button.
    TarvoIap::PurchaseSucceeded.Remove(this);
    TarvoIap::PurchaseSucceeded.Add(this, [this](PurchaseType type) {
        if (type == PurchaseType::MiniAlien) Close();
    });
}

void UiShopMiniAlienBuyNoAdsButton::Appear(bool isInstant, float duration) {
    UiShopMiniAlienBuyButton::Appear(isInstant, duration);
    // The base class has decided already; this can only close the button, never open it.
    if (TarvoIap::IsPermaNoAdsActive() || !TarvoAds::IsFirstInterstitialShown()) Close();
    OpenAfterInterstitial(*this, WantsMiniAlienAndNoAds);
}

void UiShopMiniAlienBuyNoAdsButton::Disappear(bool, float) { TarvoAds::OnInterstatialAdShowed.Remove(this); }

void UiShopSpecialOfferButton::Appear(bool, float) {
    TKActivate(cg);
    SetShown(TarvoIap::IsSpecialOfferShown() && !TarvoIap::IsPurchased(PurchaseType::SpecialOffer));
}

void UiShopSpecialOfferButton::Update() {
    TimeSpan left = TarvoIap::SpecialOfferTimeLeft();
    // The offer can run out while the button is on screen. Closing deactivates the object, and the
    // next `Appear` decides again.
    if (left > TimeSpan::zero())
        timerText->SetText(TimeFormat(left, true));
    else
        Close();
}

bool UiExtraLegAdButton::isAvailable() {
    // The saved level counts from 0 and the setting from 1: with a start level of 3, a saved 2 is
    // the first to pass.
    return SaveData::Extra2ArmsFirstShown() && ShopManager::IsShopActive() &&
           SaveData::CurrentLevel() + 1 >= SettingsManager::GameSettings().Extra2ArmsStartLevel;
}

void UiExtraLegAdButton::Register() {
    if (std::exchange(isRegistered, true)) return;
    UiPopupPanelManager::OnOfferTaken.Add(this, [this](PopupPanelType taken) {
        // The event is shared by the offers, so other types are ignored. The button goes at once,
        // without a fade.
        if (taken == Opens()) Disappear(true, 0);
    });
}

void UiExtraLegAdButton::Appear(bool isInstant, float duration) {
    Register();
    if (isAvailable())
        TKActivate(cg, isInstant, duration);
    else
        TKDeactivate(cg);
}

void UiExtraLegAdButton::Disappear(bool isInstant, float duration) { TKDeactivate(cg, isInstant, duration); }

void UiOfferFreeLimbButton::Appear(bool, float) {
    RemoveListeners();
    UiPopupFreeLimbOffer::OnOfferAccepted.Add(this, &UiOfferWidget::Close);
    // Declining opens the button even if it was hidden when the panel appeared.
    UiPopupFreeLimbOffer::OnOfferDeclined.Add(this, &UiOfferWidget::Open);
    SetShown(SaveData::PopUp::FreeLimbAvailable());
}

void UiOfferFreeLimbButton::RemoveListeners() {
    UiPopupFreeLimbOffer::OnOfferAccepted.Remove(this);
    UiPopupFreeLimbOffer::OnOfferDeclined.Remove(this);
}

void UiOfferMoneyMultiplierButton::Appear(bool, float) {
    RemoveListeners();
    UpdateMultiplierText();
    bool isReady = UiPopupPanelManager::IsMoneyMultiplierOfferReady();
    SetShown(isReady);
    // Listens only while the offer is ready. The first reward ends that: the handler unsubscribes,
    // writes the next multiplier and closes the button until a later `Appear` finds the offer
    // ready again.
    if (isReady) UiPopupMoneyMultiplier::OnRewardSuccess.Add(this, &UiOfferMoneyMultiplierButton::OnRewardSuccess);
}

void UiOfferMoneyMultiplierButton::OnRewardSuccess() {
    RemoveListeners();
    UpdateMultiplierText();
    Close();
}

void UiOfferMoneyMultiplierButton::UpdateMultiplierText() { multiplierText->SetText(UiPopupMoneyMultiplier::NextMultiplier()); }

void UiOfferMoneyMultiplierButton::RemoveListeners() { UiPopupMoneyMultiplier::OnRewardSuccess.Remove(this); }
