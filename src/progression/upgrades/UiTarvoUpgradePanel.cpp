/*
 * Initialises a row of upgrade buttons when it starts or appears, and pops such a row up over a
 * backdrop. The panel passes each showing on to its buttons, while the popup only scales and
 * activates the panel.
 */
#include "progression/upgrades/UiTarvoUpgradePanel.h"

#include "framework/extensions/TarvoUiExtensions.h"
#include "platform/tween/Tween.h"
#include "progression/upgrades/TarvoUpgrade.h"
#include "progression/upgrades/UiTarvoUpgradeButton.h"

void UiTarvoUpgradePanel::Start() {
    if (isGroundUi) Initialize();
}

void UiTarvoUpgradePanel::Appear(bool isInstant, float duration) {
    // Comes first, so that the buttons have chosen their faces before the canvas group is shown.
    Initialize();
    TKActivate(cg, isInstant, duration);
}

void UiTarvoUpgradePanel::Disappear(bool isInstant, float duration) { TKDeactivate(cg, isInstant, duration); }

void UiTarvoUpgradePanel::Initialize() {
    for (Ref<UiTarvoUpgradeButton> button : upgradeButtons) button->Initialize();
}

Ref<UiTarvoUpgradeButton> UiTarvoUpgradePanel::GetUpgradeButtonWithTutorialStep(TutorialStep step) const {
    // The first match in list order wins; callers must expect null when no button covers the step.
    for (Ref<UiTarvoUpgradeButton> button : upgradeButtons)
        if (button->activeOnTutorialStep.Covers(step)) return button;
    return nullptr;
}

void UiTarvoUpgradePanel::ToggleUpgradeButtons(bool isOn) {
    for (Ref<UiTarvoUpgradeButton> button : upgradeButtons) button->Owner().SetActive(isOn);
}

bool UiTarvoUpgradePanel::CheckIfUpgradesWillActive() const {
    return std::ranges::any_of(upgradeButtons, [](Ref<UiTarvoUpgradeButton> button) { return button->Upgrade().IsAvailable(); });
}

void UiTarvoPopupUpgradePanel::ActivatePanel() {
    // Set to 0 before the object becomes active, so that no full-size panel is seen before the
    // tween grows it to initialScale.
    upgradesPanel->Owner().SetLocalScale(0);
    Owner().SetActive(true);
    tween::Scale(upgradesPanel->Owner(), initialScale, 0.3f).SetEase(Ease::OutBack);
    upgradesPanel->Activate();
}

void UiTarvoPopupUpgradePanel::DeactivatePanel() {
    Owner().SetActive(false);
    upgradesPanel->Owner().SetLocalScale(0);
}

void UiTarvoPopupUpgradePanel::OnPointerDown(const PointerEvent& event) {
    // Only a hit on the backdrop object itself closes; a press that lands on another object, such
    // as a button, does not.
    if (event.hit == &Owner()) DeactivatePanel();
}
