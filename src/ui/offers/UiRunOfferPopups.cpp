#include "ui/offers/UiRunOfferPopups.h"

#include "framework/TimeManager.h"
#include "game/flow/SaveData.h"
#include "platform/core/Static.h"
#include "player/LimbManager.h"
#include "player/Player.h"
#include "progression/currency/UiUpgradeSkipItPart.h"

namespace {

/// A free offer can open while the player looks at the other one. The run goes on when both are answered.
Static<int> pausingOffers;

}  // namespace

void UiRunOfferPopup::OnShow(ShowStyle& style) {
    if (!std::exchange(isPausing, true)) pausingOffers = pausingOffers + 1;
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
    if (!std::exchange(isPausing, false)) return;
    pausingOffers = pausingOffers - 1;
    if (pausingOffers <= 0) TimeManager::ResumeGame();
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
