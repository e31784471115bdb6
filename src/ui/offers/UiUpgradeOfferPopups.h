#pragma once

#include <memory>
#include <string>

#include "platform/core/Color.h"
#include "services/ads/AdConstants.h"
#include "ui/offers/UiRewardedOfferPopup.h"

class Image;
class Text;
class UiElement;
struct Sprite;

/// An offer of something at a level, which its text picks out in colour.
class UiLevelOfferPopup : public UiRewardedOfferPopup {
public:
    Ref<Text> toLevelText;
    Ref<Text> infoText;
    Color infoTextEmphasisColor;

protected:
    /// RRGGBB.
    std::string EmphasisHex() const;
};

/// Offers to start every arm gate one level higher, for good.
class UIPopupArmGateBaseLevelUpgrade : public UiLevelOfferPopup {
public:
    Ref<Text> fromLevelText;
    Ref<UiElement> rewardPanel;

private:
    const char* AdPlacement() const override { return AdConstants::RewardedAd_UpgradeNewArmGateBaseLevel; }
    bool GrantsAsTicketLands() const override { return true; }
    void OnShow(ShowStyle& style) override;
    void Grant() override;
    void OnDeclined() override;
};

/// An offer that shows a limb.
class UiLimbOfferPopup : public UiLevelOfferPopup {
public:
    /// One for each limb level.
    std::vector<std::shared_ptr<Sprite>> legSprites;
    Ref<Image> baseLegImage;

protected:
    std::shared_ptr<Sprite> LimbSprite(int level) const;
    void OnDeclined() override;

private:
    const char* AdPlacement() const override { return AdConstants::RewardedAd_UpgradeNewLegBaseLevel; }
};

/// Offers the experience that is missing to the next arm level.
class UiPopupNewLegBaseLevelUpgrade : public UiLimbOfferPopup {
public:
    Ref<Text> fromLevelText;
    Ref<Text> nextLevelText;
    Ref<Image> nextLegImage;

private:
    void OnShow(ShowStyle& style) override;
    void Grant() override;
};

/// Offers a limb one level below the best that the player has merged.
class UiPopupFreeLimbOffer : public UiLimbOfferPopup {
public:
    /// The warning takes the button's place while no slot is empty.
    Ref<GameObject> upgradeButton;
    Ref<GameObject> warning;

    static inline Event<> OnOfferAccepted;
    static inline Event<> OnOfferDeclined;

private:
    void OnShow(ShowStyle& style) override;
    void Grant() override;
    void OnDeclined() override;
    void OnAdFailed() override { OnOfferDeclined.Raise(); }
};

/// Offers one more step of the permanent money multiplier.
class UiPopupMoneyMultiplier : public UiRewardedOfferPopup {
public:
    Ref<Text> multiplierText;
    Ref<UiElement> rewardPanel;

    /// Raised once a step has been stored.
    static inline Event<> OnRewardSuccess;

    /// "x1.5", for the steps owned, and for one more.
    static std::string CurrentMultiplier();
    static std::string NextMultiplier();

    void Inspect(Inspector& inspector) override;

private:
    const char* AdPlacement() const override { return AdConstants::RewardedAd_MoneyMultiplier; }
    void OnShow(ShowStyle& style) override;
    void Grant() override;
};
