/*
 * Fills the upgrade offers from the player's current progress and pays them out. OnShow writes the
 * texts and sprites for the level on offer, Grant applies the gain, and OnDeclined passes on a
 * refusal. The popups keep no level of their own: it is read from the save data and the
 * progression managers, so what is granted matches the text only while that progress stays
 * unchanged.
 */
#include "ui/offers/UiUpgradeOfferPopups.h"

#include "framework/settings/SettingsManager.h"
#include "game/flow/GameSettings.h"
#include "game/flow/SaveData.h"
#include "game/levels/LevelManager.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/core/Culture.h"
#include "platform/overlay/Inspector.h"
#include "progression/merge/AlienSlotManager.h"
#include "progression/merge/ArmExperienceBar.h"
#include "progression/offers/OfferManager.h"
#include "progression/upgrades/TarvoUpgradeManager.h"
#include "ui/widgets/UiElement.h"

namespace {

// One below the best unlocked level, held between 1 and MaxLimbLevel - 1: a best of 3 gives 2,
// while a best of 0 or 1 counts as 2 and gives 1.
int FreeLimbLevel() { return std::clamp(SaveData::MaximumUnlockedLimbLevel(), 2, MaxLimbLevel) - 1; }

std::string MultiplierText(int steps) {
    float multiplier = 1 + SettingsManager::GameSettings().MoneyLoopBonus * float(steps);
    // The decimal appears only when needed: with a MoneyLoopBonus of 0.5, one step reads "x1.5"
    // and two read "x2".
    return "x" + FormatNumber(multiplier, multiplier == std::floor(multiplier) ? "0" : "0.0");
}

}  // namespace

std::string UiLevelOfferPopup::EmphasisHex() const {
    // Channels run from 0 to 1, so that each fills two digits: (1, 0.2, 0) becomes "FF3300". Alpha
    // is left out.
    const Color bytes = infoTextEmphasisColor * 255;
    return fmt::format("{:02X}{:02X}{:02X}", RoundToInt(bytes.r), RoundToInt(bytes.g), RoundToInt(bytes.b));
}

void UIPopupArmGateBaseLevelUpgrade::OnShow(ShowStyle& style) {
    UiLevelOfferPopup::OnShow(style);
    rewardPanel->Deactivate();
    const int level = TarvoUpgradeManager::GetLevel(UpgradeType::PermanentGateArmBaseLevel);
    fromLevelText->SetText(std::to_string(level));
    toLevelText->SetText(std::to_string(level + 1));
    infoText->SetText(fmt::format("Upgrade Arm Gate start level to <color=#{0}>LEVEL {1} !</color>", EmphasisHex(), level + 1));
}

void UIPopupArmGateBaseLevelUpgrade::Grant() {
    TarvoUpgradeManager::RaiseLevel(UpgradeType::PermanentGateArmBaseLevel);
    OfferManager::Instance()->ArmGateUpgradeOfferResult(true);
}

void UIPopupArmGateBaseLevelUpgrade::OnDeclined() { OfferManager::Instance()->ArmGateUpgradeOfferResult(false); }

SpritePtr UiLimbOfferPopup::LimbSprite(int level) const {
    // Level 1 is index 0. A level past the end gets the last sprite, which matters when the level
    // after the highest is asked for. The list needs at least one sprite.
    return legSprites[size_t(std::clamp(level, 1, int(legSprites.size())) - 1)];
}

void UiLimbOfferPopup::OnDeclined() { OfferManager::Instance()->LegUpgradeOfferResult(false); }

void UiPopupNewLegBaseLevelUpgrade::OnShow(ShowStyle& style) {
    UiLimbOfferPopup::OnShow(style);
    const int level = ArmExperienceBar::CurrentLevel();
    fromLevelText->SetText(std::to_string(level));
    toLevelText->SetText(std::to_string(level + 1));
    nextLevelText->SetText(fmt::format("Lvl{}", level + 1));
    infoText->SetText(fmt::format("Always buy <color=#{0}>Level {1}</color> Limb !", EmphasisHex(), level + 1));
    baseLegImage->sprite = LimbSprite(level);
    nextLegImage->sprite = LimbSprite(level + 1);
}

void UiPopupNewLegBaseLevelUpgrade::Grant() { ArmExperienceBar::Instance()->OfferAccepted(); }

void UiPopupFreeLimbOffer::OnShow(ShowStyle& style) {
    UiLimbOfferPopup::OnShow(style);
    // Grant needs a slot to put the limb in, so without one the button is hidden.
    const bool hasRoom = AlienSlotManager::Instance()->HasEmptySlot();
    upgradeButton->SetActive(hasRoom);
    warning->SetActive(!hasRoom);
    toLevelText->SetText(fmt::format("Level{}", FreeLimbLevel()));
    infoText->SetText(fmt::format("Get FREE <color=#{0}>Level {1}</color> Limb !", EmphasisHex(), FreeLimbLevel()));
    baseLegImage->sprite = LimbSprite(FreeLimbLevel());
}

void UiPopupFreeLimbOffer::Grant() {
    SaveData::PopUp::SetFreeLimbAvailable(false);
    OnOfferAccepted.Raise();
    AlienSlotManager::Instance()->AddLegAnywhere(LimbTypes(FreeLimbLevel()));
}

void UiPopupFreeLimbOffer::OnDeclined() {
    OnOfferDeclined.Raise();
    UiLimbOfferPopup::OnDeclined();
}

std::string UiPopupMoneyMultiplier::CurrentMultiplier() { return MultiplierText(SaveData::MoneyLoopMultiplier()); }
std::string UiPopupMoneyMultiplier::NextMultiplier() { return MultiplierText(SaveData::MoneyLoopMultiplier() + 1); }

void UiPopupMoneyMultiplier::OnShow(ShowStyle& style) {
    UiRewardedOfferPopup::OnShow(style);
    rewardPanel->Deactivate();
    multiplierText->SetText(NextMultiplier());
    // Stores the loop in which the offer was last shown, not a yes or no. The popup manager
    // compares it with LoopCount to offer once per loop.
    SaveData::SetIsMoneyLoopMultiplierShown(LevelManager::Instance()->LoopCount());
}

void UiPopupMoneyMultiplier::Grant() {
    // Stored before the event, so a listener that reads CurrentMultiplier gets the new step.
    SaveData::SetMoneyLoopMultiplier(SaveData::MoneyLoopMultiplier() + 1);
    OnRewardSuccess.Raise();
}

void UiPopupMoneyMultiplier::Inspect(Inspector& inspector) {
    if (inspector.Button("ResetDataOnEditor")) SaveData::SetMoneyLoopMultiplier(0);
    if (inspector.Button("TestDataOnEditor")) SaveData::SetMoneyLoopMultiplier(20);
}
