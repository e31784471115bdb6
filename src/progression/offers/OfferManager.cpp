/*
 * Decides when the arm-gate and leg upgrades may be offered by comparing progress with a threshold
 * saved for each. A scene load triggers the arm-gate check and, if it passes, the popup; the
 * answer comes back through a result method, which moves the saved threshold on. The leg offer is
 * only tested here, not opened.
 */
#include "progression/offers/OfferManager.h"

#include "framework/extensions/TarvoIEnumerableExtensions.h"
#include "game/flow/GameManager.h"
#include "game/flow/SaveData.h"
#include "progression/merge/ArmExperienceBar.h"
#include "progression/upgrades/TarvoUpgradeManager.h"
#include "ui/popups/UiPopupPanelManager.h"

namespace {

constexpr std::string_view ArmGateKey = "ArmGateUpgradeOfferLevel", LegKey = "LegUpgradeOfferLevel";
constexpr int LevelsBetweenOffers = 5;

// Moves the threshold 5 beyond its stored value, not beyond the player's present level. If the
// offer was accepted, the list can push it further: from 10, with 30 at the index, the next is 30,
// while a refusal gives 15.
void Postpone(std::string_view key, bool isAccepted, const std::vector<int>& levels, int index) {
    int next = TKPlayerPrefs::GetCount(key) + LevelsBetweenOffers;
    if (isAccepted && HasIndex(levels, index)) next = std::max(next, levels[size_t(index)]);
    TKPlayerPrefs::SetInt(key, next);
}

}  // namespace

void OfferManager::Start() {
    GameManager::OnGameSceneLoad.Add(this, &OfferManager::DecideOffer);
    // A count of 0 stands for no threshold yet; later starts keep what Postpone saved.
    if (TKPlayerPrefs::GetCount(ArmGateKey) == 0) TKPlayerPrefs::SetInt(ArmGateKey, armGateUpgradeOfferLevels.at(0));
}

int OfferManager::currentArmGateUpgradeLevel() {
    return TarvoUpgradeManager::GetLevel(UpgradeType::PermanentGateArmBaseLevel) - 1;
}
int OfferManager::currentLegUpgradeLevel() { return ArmExperienceBar::CurrentLevel() - 1; }

void OfferManager::DecideOffer() {
    if (WillOfferArmGateUpgrade()) UiPopupPanelManager::Instance()->ShowPopupArmGateBaseLevelUpgrade();
}

bool OfferManager::WillOfferArmGateUpgrade() const {
    return currentArmGateUpgradeLevel() < std::ssize(armGateUpgradeOfferLevels) &&
           SaveData::CurrentLevel() >= TKPlayerPrefs::GetCount(ArmGateKey);
}

bool OfferManager::WillOfferBuyLegUpgrade() const {
    return currentLegUpgradeLevel() < std::ssize(nextLegUpgradeOfferLevels) &&
           TarvoUpgradeManager::GetLevel(UpgradeType::LegCount) >= TKPlayerPrefs::GetCount(LegKey);
}

void OfferManager::ArmGateUpgradeOfferResult(bool isAccepted) {
    Postpone(ArmGateKey, isAccepted, armGateUpgradeOfferLevels, currentArmGateUpgradeLevel());
}

void OfferManager::LegUpgradeOfferResult(bool isAccepted) {
    Postpone(LegKey, isAccepted, nextLegUpgradeOfferLevels, currentLegUpgradeLevel());
}
