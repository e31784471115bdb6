/*
 * Shows or hides the button for the mini-alien offer each time the element appears, opens the
 * offer on a click and hides the button at once when that offer is taken.
 */
#include "progression/merge/UiMiniAlienAdButton.h"

#include "framework/extensions/TarvoUiExtensions.h"
#include "framework/settings/SettingsManager.h"
#include "game/flow/GameSettings.h"
#include "game/flow/SaveData.h"
#include "progression/tutorial/TutorialManager.h"
#include "services/offers/TarvoIap.h"
#include "ui/popups/UiPopupPanelManager.h"

bool UiMiniAlienAdButton::isAvailable() {
    // The level test begins one early: with a start level of 5 the button is allowed from level 4.
    return SaveData::MiniAlienFirstShown() && !TarvoIap::IsPermaMiniAlienActive() && TutorialManager::IsTutorialFinished() &&
           SaveData::CurrentLevel() >= SettingsManager::GameSettings().MiniAlienStartLevel - 1;
}

void UiMiniAlienAdButton::Appear(bool isInstant, float duration) {
    // Appear can run many times, and the flag keeps it from adding the listener twice.
    if (!std::exchange(isRegistered, true)) UiPopupPanelManager::OnOfferTaken.Add(this, &UiMiniAlienAdButton::OnOfferTaken);
    if (isAvailable())
        TKActivate(cg, isInstant, duration);
    else
        TKDeactivate(cg);
}

void UiMiniAlienAdButton::Disappear(bool isInstant, float duration) { TKDeactivate(cg, isInstant, duration); }

void UiMiniAlienAdButton::OnOfferTaken(PopupPanelType type) {
    if (type == PopupPanelType::MiniAlienAdOffer) Disappear(true, 0);
}

void UiMiniAlienAdButton::OnButtonClick() {
    UiPopupPanelManager::Instance()->ShowPopupDirectly(PopupPanelType::MiniAlienAdOffer);
}
