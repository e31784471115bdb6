/*
 * Shows the time left until the event and unlocks the button when it runs out. Appear and the
 * event's activation set the button to off; Update then counts down and turns it on.
 */
#include "ui/event/UiSpecialEventButton.h"

#include "framework/extensions/TarvoTimeExtensions.h"
#include "game/bonus/BonusLevelManager.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Text.h"
#include "ui/popups/UiPopupPanelManager.h"

void UiSpecialEventButton::OnButtonClicked() { UiPopupPanelManager::Instance()->ShowPopupDirectly(PopupPanelType::SpecialEvent); }

void UiSpecialEventButton::Awake() {
    // The main screen does not appear anew for the event, which starts from it.
    BonusLevelManager::OnActivated.Add(this, [this] { Switch(false); });
}

void UiSpecialEventButton::Appear(bool, float) {
    Owner().SetActive(BonusLevelManager::Instance()->IsEligibleForBonusLevel());
    // Starts as off even if no time is left, since the next Update finds that out and switches it
    // on.
    Switch(false);
}

void UiSpecialEventButton::Update() {
    // Once on, the button stops asking for the time until something switches it off again.
    if (isOn) return;
    const TimeSpan left = BonusLevelManager::Instance()->TimeLeftForBonusLevel();
    timerText->SetText(TarvoTimeExtensions::TimeFormat(left, true));
    if (left <= TimeSpan::zero()) Switch(true);
}

void UiSpecialEventButton::Switch(bool on) {
    isOn = cg->interactable = on;
    marsText->color = on ? activeTextColor : inactiveTextColor;
    for (Ref<GameObject> part : onParts) part->SetActive(on);
    for (Ref<GameObject> part : offParts) part->SetActive(!on);
}
