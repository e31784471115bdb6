#pragma once

#include <vector>

#include "platform/canvas/Pointer.h"
#include "progression/tutorial/TutorialStep.h"
#include "ui/widgets/UiElement.h"

class CanvasGroup;
class UiTarvoUpgradeButton;

/// A row of upgrade buttons. Each showing gives them their rewarded grants anew.
class UiTarvoUpgradePanel : public UiElement {
public:
    std::vector<Ref<UiTarvoUpgradeButton>> upgradeButtons;
    /// Initialises its buttons as soon as it starts.
    bool isGroundUi = false;
    Ref<CanvasGroup> cg;

    void Appear(bool isInstant, float duration) override;
    void Disappear(bool isInstant, float duration) override;

    void Initialize();
    Ref<UiTarvoUpgradeButton> GetUpgradeButtonWithTutorialStep(TutorialStep step) const;
    void ToggleUpgradeButtons(bool isOn);
    bool CheckIfUpgradesWillActive() const;

private:
    void Start() override;
};

/// A backdrop that pops an upgrade panel up, and closes when it is pressed itself.
class UiTarvoPopupUpgradePanel : public Component, public PointerHandler {
public:
    Ref<UiTarvoUpgradePanel> upgradesPanel;
    Vec3 initialScale = vec::One;

    void ActivatePanel();
    void DeactivatePanel();
    void OnPointerDown(const PointerEvent& event) override;
};
