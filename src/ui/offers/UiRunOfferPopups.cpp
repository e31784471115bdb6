#include "ui/offers/UiRunOfferPopups.h"

#include "framework/TimeManager.h"
#include "game/flow/SaveData.h"
#include "player/LimbManager.h"
#include "player/Player.h"
#include "progression/currency/UiUpgradeSkipItPart.h"

void UiRunOfferPopup::OnShow(ShowStyle& style) {
    isPausing = true;
    TimeManager::PauseGame();
    style.unscaled = true;
    style.offerLoseIt = !IsFree();
    UiRewardedOfferPopup::OnShow(style);

    claimText->SetActive(!IsFree());
    freeText->SetActive(IsFree());
    if (!IsFree()) return;
    skipItPart->Close();
    videoIcon->SetActive(false);
}

void UiRunOfferPopup::Hide() {
    Resume();
    PlayHide();
}

// Also when it is switched off while open, which must not leave the game standing still.
void UiRunOfferPopup::OnHidden() {
    Resume();
    UiRewardedOfferPopup::OnHidden();
}

void UiRunOfferPopup::Resume() {
    if (std::exchange(isPausing, false)) TimeManager::ResumeGame();
}

void UiRunOfferPopup::OnUpgradeButtonClicked() {
    if (!IsFree()) return UiRewardedOfferPopup::OnUpgradeButtonClicked();
    Accept();
    OnFreeOfferTaken();
}

bool UiPopupMiniAlienAdOffer::IsFree() const { return !SaveData::MiniAlienFirstShown(); }

void UiPopupMiniAlienAdOffer::OnFreeOfferTaken() {
    SaveData::SetMiniAlienFirstShown(true);
    MiniAlienAdOfferShown.Raise();
}

void UiPopupMiniAlienAdOffer::OnOfferTaken() {
    UiRunOfferPopup::OnOfferTaken();
    Player::Instance()->CreateMiniAlien();
}

bool UiPopupExtraLegOffer::IsFree() const { return !SaveData::Extra2ArmsFirstShown(); }

void UiPopupExtraLegOffer::OnFreeOfferTaken() { SaveData::SetExtra2ArmsFirstShown(true); }

void UiPopupExtraLegOffer::OnOfferTaken() {
    LimbManager::Instance()->Add2PowerfulArms();
    UiRunOfferPopup::OnOfferTaken();
}
