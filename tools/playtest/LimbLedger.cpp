#include "tools/playtest/LimbLedger.h"

#include <set>

#include "game/flow/GameManager.h"
#include "game/flow/SaveData.h"
#include "player/LimbTypes.h"
#include "progression/merge/AlienSlotManager.h"
#include "progression/merge/ArmExperienceBar.h"
#include "progression/merge/DragDropSystem.h"
#include "progression/merge/LimbSlot.h"
#include "progression/shop/ShopManager.h"
#include "progression/upgrades/TarvoUpgradeManager.h"
#include "services/offers/TarvoIap.h"
#include "ui/offers/UiUpgradeOfferPopups.h"

namespace {

/// As the merge area reads a stored level; 0 for none.
std::vector<int> Levels(std::vector<int> stored) {
    for (int& level : stored) level = std::clamp(level, 0, MaxLimbLevel);
    std::erase(stored, 0);
    std::ranges::sort(stored);
    return stored;
}

int Worth(int level) { return level > 0 ? 1 << (level - 1) : 0; }

int Worth(const std::vector<int>& levels) {
    int worth = 0;
    for (int level : levels) worth += Worth(level);
    return worth;
}

/// What `from` holds beyond `than`; both sorted.
std::vector<int> Beyond(const std::vector<int>& from, const std::vector<int>& than) {
    std::vector<int> beyond;
    std::ranges::set_difference(from, than, std::back_inserter(beyond));
    return beyond;
}

std::string Listed(const std::vector<int>& levels) { return fmt::format("[{}]", fmt::join(levels, ", ")); }

}  // namespace

LimbLedger::LimbLedger() {
    TarvoUpgradeManager::OnUpgrade.Add(this, [this](UpgradeType type) { limbsBought += type == UpgradeType::LegCount; });
    ArmExperienceBar::ExperienceChanged.Add(this, [this] { experienceChanged = true; });
    UiPopupFreeLimbOffer::OnOfferAccepted.Add(this, [this] {
        // As the offer reckons it: one below the best level that has been merged.
        freeLimb = std::clamp(SaveData::MaximumUnlockedLimbLevel(), 2, MaxLimbLevel) - 1;
    });
    TarvoIap::PurchaseSucceeded.Add(this, [this](PurchaseType type) {
        const ShopManager::ShopData* bundle = IsBundle(type) ? ShopManager::Instance()->GetShopData(type) : nullptr;
        if (bundle)
            for (LimbTypes limb : bundle->AlienLimbs) grantedToClaim.push_back(int(limb));
    });
}

void LimbLedger::Frame() {
    const std::vector<int> slots = Levels(SaveData::AllSlotsData());
    const std::vector<int> claimed = Levels(SaveData::ClaimLimbs());
    const bool isLaidOut = !slots.empty();
    if (started) CheckClaims(claimed);
    // The merge area stores its first layout when the game is new, and a new player's limbs for a layout that has none.
    if (started && wasLaidOut) CheckSlots(slots, Beyond(claimedBefore, claimed));
    CheckShown();
    started = true;
    wasLaidOut = isLaidOut;
    slotsBefore = slots;
    claimedBefore = claimed;
    chapterBefore = SaveData::EndRoadLevel();
    limbsBought = 0;
    experienceChanged = false;
    grantedToClaim.clear();
    freeLimb = 0;
}

void LimbLedger::CheckClaims(const std::vector<int>& claimed) {
    std::vector<int> granted = grantedToClaim;
    if (freeLimb > 0 && GameManager::IsBonusLevel()) granted.push_back(freeLimb);
    granted = Levels(granted);
    std::vector<int> unexplained = Beyond(Beyond(claimed, claimedBefore), granted);
    // Reaching the UFO claims one limb, of the best level in the slots.
    if (SaveData::EndRoadLevel() == chapterBefore + 1 && !unexplained.empty()) unexplained.pop_back();
    const std::vector<int> unclaimed = Beyond(granted, Beyond(claimed, claimedBefore));
    if (!unexplained.empty()) Log::Error("Limbs {} were claimed without a grant", Listed(unexplained));
    if (!unclaimed.empty()) Log::Error("Limbs {} were granted but not claimed", Listed(unclaimed));
}

void LimbLedger::CheckSlots(const std::vector<int>& slots, const std::vector<int>& placed) {
    // Buying a limb raises the arm level first, and every weaker limb in the slots with it; then the new limb comes in at it.
    // The store changes before the managers are there, so they are asked only when something happened.
    const int armLevel = limbsBought > 0 || experienceChanged ? ArmExperienceBar::CurrentLevel() : 0;
    int explained = limbsBought * Worth(armLevel);
    if (experienceChanged && !GameManager::IsBonusLevel())
        for (int level : slotsBefore) explained += Worth(std::max(level, armLevel)) - Worth(level);
    if (freeLimb > 0 && !GameManager::IsBonusLevel()) explained += Worth(freeLimb);

    // A claimed limb goes to an empty slot, or takes the place of a weaker limb on the body.
    std::set<int> allowed{explained};
    for (int limb : placed) {
        std::set<int> next;
        for (int sum : allowed)
            for (int replaced = 0; replaced < limb; ++replaced) next.insert(sum + Worth(limb) - Worth(replaced));
        allowed = std::move(next);
    }
    const int change = Worth(slots) - Worth(slotsBefore);
    if (!allowed.contains(change))
        Log::Error("The limbs in the slots went from {} to {}, with {} bought at level {}, {} taken from the claim and {} free",
                   Listed(slotsBefore), Listed(slots), limbsBought, armLevel, Listed(placed), freeLimb);
}

void LimbLedger::CheckShown() {
    // Once the alien runs, the limbs on the body are the road's; a bonus level's are not stored.
    const Ref<AlienSlotManager> area = AlienSlotManager::Find();
    const Ref<DragDropSystem> hand = DragDropSystem::Find();
    if (!area || !hand || area->CurrentLegData().empty() || area->IsRunStarted() || GameManager::IsBonusLevel()) return;
    // A limb in the hand, or on its way back, is stored in the slot that it came from.
    if (hand->IsHoldingLimb()) return;
    const std::vector<int> stored = SaveData::AllSlotsData();
    if (stored.size() != area->allSlots.size()) return;
    for (size_t i = 0; i < stored.size(); ++i) {
        // A locked storage slot keeps a bought limb unseen until it opens.
        if (!area->allSlots[i]->IsUnlocked()) continue;
        const int shown = int(area->allSlots[i]->CurrentLegType());
        if (std::clamp(stored[i], 0, MaxLimbLevel) != shown)
            return Log::Error("Slot {} shows a limb of level {}, but stores one of level {}", i, shown, stored[i]);
    }
}
