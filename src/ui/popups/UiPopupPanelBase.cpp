/*
 * Passes the popup's type to the manager's shared event when its offer is taken.
 */
#include "ui/popups/UiPopupPanelBase.h"

#include "ui/popups/UiPopupPanelManager.h"

void UiPopupPanelBase::OnOfferTaken() { UiPopupPanelManager::OnOfferTaken.Raise(type); }
