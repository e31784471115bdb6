#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "progression/tutorial/TutorialStep.h"
#include "progression/upgrades/UpgradeType.h"

class Button;
class Image;
class Text;
class UITarvoUpgradeButtonBar;
class UITarvoUpgradeIcon;
class UiTarvoUpgradeButtonAnimation;
class UiTarvoUpgradeReminderIndicator;
class UiUpgradeSkipItPart;
struct Sprite;
struct TarvoUpgrade;

/// Buys the next level of an upgrade, with money or else for a rewarded ad or a skip-it.
class UiTarvoUpgradeButton : public Component {
public:
    enum class Face { Unavailable, AtMaximum, Affordable, Rewarded, NotAffordable };

    /// Raised after this button raised a level.
    Event<> OnUpgradeButtonPressed;
    bool isWorldSpace = false;
    UpgradeType upgradeType = UpgradeType::LegCount;
    bool willUpdateIcon = false;
    TutorialSteps activeOnTutorialStep;
    Ref<GameObject> skipItParent;
    Ref<GameObject> skipItTarget;
    Ref<UiUpgradeSkipItPart> skipItPart;
    Ref<GameObject> visual;
    /// The rewarded face; optional.
    Ref<GameObject> adVisual;
    Ref<Button> button;
    Ref<UiTarvoUpgradeReminderIndicator> UpgradeReminderSc;
    /// Shown while the upgrade is unavailable.
    Ref<GameObject> unlockImage;
    Ref<UITarvoUpgradeButtonBar> buttonBar;
    Ref<UITarvoUpgradeIcon> upgradeIcon;
    std::vector<Ref<UiTarvoUpgradeButtonAnimation>> buttonAnimations;
    Ref<Image> iconImage;
    bool disableChangesOpacity = false;
    float disabledOpacity = 0.5f;
    std::shared_ptr<Sprite> EnabledIcon;
    std::shared_ptr<Sprite> DisabledIcon;
    std::vector<Ref<Text>> levelTexts;
    std::string levelTextFormat = "{0}";
    Ref<Text> priceText;
    std::string priceTextFormat = "{0}";
    /// Put before the price when it can and cannot be paid.
    std::string currencyOnIcon;
    std::string currencyOffIcon;

    /// Raised with the enabled state each time that it is set.
    Event<bool> ButtonRefreshed;

    void Initialize();
    void Refresh();
    void OnButtonClick();
    void SetVisible();
    void SetInvisible();

    const TarvoUpgrade& Upgrade() const;
    Face CurrentFace() const { return face; }
    bool IsRewardedButton() const { return face == Face::Rewarded && adVisual; }
    float currentPrice() const;
    bool canAfford() const;
    /// False when a new limb would have nowhere to go.
    bool legCountCheck() const;
    std::string levelTextString() const;
    std::string priceTextString() const;

private:
    void Subscribe();
    Face ChooseFace() const;
    void ShowFace();
    void SetButtonEnabled(bool isOn);
    void RefreshReminder();
    void RequestReward();
    void CollectUpgrade();
    void PlayFeedback() const;

    Face face = Face::Unavailable;
    bool isInitialized = false;
    int rewardedAdsLimitLeft = 0;
};
