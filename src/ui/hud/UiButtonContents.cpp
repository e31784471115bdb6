/*
 * Two groups of buttons that pass their appearing and disappearing on to the elements listed in
 * them. The first is visible only if the shop is active as it appears, and fades out when a run
 * starts; the second fades with the timing it is given.
 */
#include "ui/hud/UiButtonContents.h"

#include "framework/extensions/TarvoUiExtensions.h"
#include "platform/canvas/CanvasGroup.h"
#include "progression/merge/AlienSlotManager.h"
#include "progression/shop/ShopManager.h"

void UiInGameButtonContent::Appear(bool, float) {
    for (Ref<UiElement> element : uiElements) element->Activate();
    cg->SetShown(ShopManager::IsShopActive());
    // Removed first, so that a second Appear without a Disappear between them does not subscribe
    // twice.
    AlienSlotManager::OnRunStarted.Remove(this);
    AlienSlotManager::OnRunStarted.Add(this, &UiInGameButtonContent::OnRunStarted);
}

void UiInGameButtonContent::Disappear(bool, float) {
    for (Ref<UiElement> element : uiElements) element->Deactivate();
    AlienSlotManager::OnRunStarted.Remove(this);
}

void UiInGameButtonContent::OnRunStarted() { TKDeactivate(cg, false, 1); }

void UiRunButtonContent::Appear(bool isInstant, float duration) {
    TKActivate(cg, isInstant, duration);
    for (Ref<UiElement> element : uiElements) element->Activate(isInstant, duration);
}

void UiRunButtonContent::Disappear(bool isInstant, float duration) {
    TKDeactivate(cg, isInstant, duration);
    for (Ref<UiElement> element : uiElements) element->Deactivate(isInstant, duration);
}
