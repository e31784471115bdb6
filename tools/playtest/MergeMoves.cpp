#include "tools/playtest/MergeMoves.h"

#include "platform/canvas/Button.h"
#include "platform/canvas/EventSystem.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "progression/merge/AlienSlotManager.h"
#include "progression/merge/LimbSlot.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/upgrades/UiTarvoUpgradeButton.h"

namespace {

Vec2 OnScreen(const LimbSlot& slot) { return Camera::Main()->WorldToScreenPoint(slot.slotCollider->WorldBounds().Center()); }

bool IsStorage(const LimbSlot& slot) { return slot.slotType == LimbSlotType::Bottom; }

/// How much a careful player wants to drag one slot onto another; 0 for not at all.
float Merit(const LimbSlot& from, const LimbSlot& to) {
    const AlienSlotManager& area = *AlienSlotManager::Instance();
    const float level = float(from.CurrentLegType());
    const float forArms = to.IsLegSlot() || IsStorage(to) ? 0 : 0.5f;
    const bool pair = from.CurrentLegType() == to.CurrentLegType() && level < MaxLimbLevel;

    if (TutorialManager::IsAt({TutorialStep::MergeArm, TutorialStep::MergeLeg})) return pair ? 1 : 0;
    if (IsStorage(from) && !IsStorage(to) && to.IsEmpty()) return 50 + level + forArms;
    if (IsStorage(from) && pair) return 40 - level + forArms;
    if (IsStorage(from) && !IsStorage(to) && from.CurrentLegType() > to.CurrentLegType())
        return 20 + level - float(to.CurrentLegType()) + 10 * forArms;
    // Only arms deal damage, so the legs get the weakest limbs.
    const bool toArm = !to.IsLegSlot() && !IsStorage(to);
    if (!IsStorage(from) && from.IsLegSlot() && toArm && !to.IsEmpty() && from.CurrentLegType() > to.CurrentLegType())
        return 15 + level - float(to.CurrentLegType());

    // Two limbs on the body are worth more than the one that they make, so they merge only for one that waits in storage.
    auto holdsLimb = [](auto&& belongs) { return [belongs](Ref<LimbSlot> slot) { return !slot->IsEmpty() && belongs(*slot); }; };
    const bool oneWaits = std::ranges::any_of(area.allSlots, holdsLimb(IsStorage));
    return pair && !IsStorage(from) && !IsStorage(to) && oneWaits ? 10 - level + forArms : 0;
}

}  // namespace

std::optional<LimbDrag> ChooseLimbDrag() {
    std::optional<LimbDrag> best;
    float bestMerit = 0;
    for (Ref<LimbSlot> from : AlienSlotManager::Instance()->allSlots) {
        if (from->IsEmpty() || !from->CanDrag()) continue;
        for (Ref<LimbSlot> to : AlienSlotManager::Instance()->allSlots) {
            if (to == from || !to->CanDrop() || Merit(*from, *to) <= bestMerit) continue;
            bestMerit = Merit(*from, *to);
            best = {OnScreen(*from), OnScreen(*to)};
        }
    }
    return best;
}

std::optional<Vec2> ChooseUpgrade(bool takesRewarded) {
    using Face = UiTarvoUpgradeButton::Face;
    std::optional<Vec2> best;
    float bestCost = std::numeric_limits<float>::infinity();
    for (Ref<UiTarvoUpgradeButton> upgrade : FindComponents<UiTarvoUpgradeButton>()) {
        const bool free = takesRewarded && upgrade->IsRewardedButton();
        if (!free && upgrade->CurrentFace() != Face::Affordable) continue;
        if (!upgrade->legCountCheck() || !EventSystem::IsShown(upgrade->button->Owner())) continue;

        // Limbs come first unless something else is far cheaper; the ads are left until the money is spent.
        const float cost = free ? 1e30f : upgrade->currentPrice() * (upgrade->upgradeType == UpgradeType::LegCount ? 0.6f : 1);
        const std::optional<Vec2> point = EventSystem::TouchPoint(upgrade->button->Owner());
        if (!point || cost >= bestCost) continue;
        best = point;
        bestCost = cost;
    }
    return best;
}
