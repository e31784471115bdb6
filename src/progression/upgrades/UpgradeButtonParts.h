#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "progression/upgrades/UpgradeType.h"

class Image;
class Text;
class UiTarvoUpgradeButton;
struct Sprite;

/// A bar on an upgrade button that fills anew with every `barFillInterval` of the upgrade's power.
class UITarvoUpgradeButtonBar : public Component {
public:
    float barFillInterval = 1;
    float fillMin = 0;
    float fillMax = 1;
    Ref<Image> barFill;
    UpgradeType type = UpgradeType::ArmSpeed;

    void Initialize();

private:
    void Refresh();
};

/// An icon on an upgrade button that changes with every `barFillInterval` of the upgrade's power.
class UITarvoUpgradeIcon : public Component {
public:
    float barFillInterval = 1;
    Ref<Image> icon;
    std::vector<std::shared_ptr<Sprite>> iconSprites;
    UpgradeType type = UpgradeType::ArmSpeed;

    void Initialize();

private:
    void Refresh();
};

/// Wiggles while its upgrade can be bought.
class UiTarvoUpgradeReminderIndicator : public Component {
public:
    Ref<GameObject> reminderIndicator;
    /// Whether a level reload ends the wiggle.
    bool willKillTween = true;

    void PlayReminderAnimation();

private:
    void OnDisable() override;

    bool playReminder = false;
    Tween remindSequence;
};

/// Shows on the add-arm button which level the next limb will have.
class TarvoUpgradeAddArmText : public Component {
public:
    Ref<UiTarvoUpgradeButton> addArmButton;
    std::vector<Ref<Text>> armTexts;

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnButtonRefreshed(bool isOn);
    void UpdateTexts();
};
