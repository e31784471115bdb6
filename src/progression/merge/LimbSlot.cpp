/*
 * Holds one limb level and keeps the model, the badge and the slot manager in step with it.
 * Changes of level go through SetCurrentType, which redraws first and then reports to
 * AlienSlotManager. Whether the slot is open is not stored but worked out from the slot power on
 * each call, so Init has to run again for a newly opened slot to show it.
 */
#include "progression/merge/LimbSlot.h"

#include "framework/settings/SettingsManager.h"
#include "framework/wait/Wait.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameSettings.h"
#include "platform/canvas/Image.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"
#include "player/LimbManager.h"
#include "player/limbs/ArmController.h"
#include "progression/merge/AlienSlotManager.h"
#include "progression/merge/ArmExperienceBar.h"
#include "progression/merge/LimbSlotVisualController.h"
#include "progression/tutorial/TutorialManager.h"
#include "services/feedback/FeedbackManager.h"

namespace {

// Outside these steps Init covers the slots that have a tutorial image.
constexpr TutorialSteps StepsWithLegs{TutorialStep::BuySlot, TutorialStep::MergeLeg, TutorialStep::WaitForNextLevel2,
                                      TutorialStep::End};

}  // namespace

bool LimbSlot::IsUnlocked() const {
    return slotUnlockPower == 0 || AlienSlotManager::SlotPower() >= slotUnlockPower || GameManager::IsBonusLevel();
}

// Also true for slots that are already open; SetActive rules those out. With a power of 3, the
// slot that opens at 4 is next.
bool LimbSlot::IsNextToUnlock() const { return AlienSlotManager::SlotPower() >= slotUnlockPower - 1; }

bool LimbSlot::IsVisible() const {
    // With this setting, only the next locked slot shows, whatever slotVisiblePower says.
    if (SettingsManager::GameSettings().IgnoreFurtherSlotUnlocks) return IsNextToUnlock();
    return AlienSlotManager::SlotPower() >= slotVisiblePower;
}

bool LimbSlot::CanDrag() const { return TutorialManager::Allows(tutorialStatesCanDrag); }
bool LimbSlot::CanDrop() const { return IsUnlocked() && TutorialManager::Allows(tutorialStatesCanDrop); }
bool LimbSlot::IsLegSlot() const { return !linkedLeg->IsArm(); }

void LimbSlot::Init(LimbTypes level, bool isCreated) {
    const bool isOpen = IsUnlocked();
    slotVisualController->Init();
    SetActive(isOpen || IsVisible());
    // Storage slots own their model and set it up here; a body slot's limb belongs to the alien.
    if (slotType != LimbSlotType::Player) {
        if (Ref<ArmController> model = linkedLeg.As<ArmController>()) model->Init();
    }
    if (isOpen)
        SetCurrentType(level, isCreated);
    else
        UpdateLeg();
    // previousUnlockState starts as true, so the first Init plays no burst for slots that were
    // open all along. A later Init plays it once, when the slot has gone from locked to open.
    if (isOpen && !previousUnlockState) OnUnlock();
    previousUnlockState = isOpen;
    if (!TutorialManager::Allows(StepsWithLegs)) LockLegSlots();
}

void LimbSlot::SetActive(bool active) {
    Owner().SetActive(active);
    const bool isOpen = IsUnlocked();
    // A locked body slot must not catch the cast that looks for slots.
    if (slotType == LimbSlotType::Player) slotCollider->SetEnabled(isOpen);
    if (unlockImage) unlockImage->Owner().SetActive(!isOpen && IsNextToUnlock());
    slotImage->sprite = isOpen ? slotOpenSprite : slotClosedSprite;
}

void LimbSlot::SetCurrentType(LimbTypes level, bool isCreated) {
    currentLegType = level;
    UpdateLeg();
    AlienSlotManager::Instance()->SlotUpdated(*this);
    if (isCreated && !IsEmpty()) linkedLeg->OnCreation(false);
}

void LimbSlot::UpdateLeg() {
    // A body limb is changed through LimbManager by its id, a storage slot's model directly.
    if (slotType == LimbSlotType::Player)
        LimbManager::Instance()->UpdateLimb(linkedLimbId, currentLegType);
    else
        linkedLeg->UpdateLegVisual(LimbManager::Instance()->GetData(currentLegType));
    badge.Show(currentLegType);
}

void LimbSlot::OnUnlock() { unlockParticle->Play(); }

void LimbSlot::LockLegSlots() {
    if (!tutorialLockedImage) return;
    tutorialLockedImage->Owner().SetActive(true);
    badge.Show(LimbTypes::None);
}

void LimbSlot::UnlockLegSlots() {
    if (!tutorialLockedImage || !IsLegSlot()) return;
    tutorialLockedImage->Owner().SetActive(false);
    // Brings back the number that LockLegSlots hid; the stored level was not touched.
    badge.Show(currentLegType);
}

// Jumps straight to the arm level: at arm level 4 a 2 becomes 4, while a 5 and an empty slot stay
// as they are.
void LimbSlot::CheckForArmLevel() {
    const LimbTypes armLevel = LimbTypes(ArmExperienceBar::CurrentLevel());
    if (IsEmpty() || currentLegType >= armLevel) return;
    SetCurrentType(armLevel, false);
    linkedLeg->OnLevelUp();
}

bool LimbSlot::UpgradeLegType() {
    // Refuses before anything changes, so DragDropSystem can still return the held limb.
    if (int(currentLegType) >= MaxLimbLevel) return false;
    SetCurrentType(LimbTypes(int(currentLegType) + 1), false);
    linkedLeg->OnLevelUp();
    FeedbackManager::ArmMerge();
    return true;
}

void LimbSlot::Grow(LimbTypes held) {
    // The highlight promises a move or a merge; a limb that would be swapped or refused gets only
    // the plain growth.
    if (CanDrop() && (IsEmpty() || currentLegType == held))
        slotVisualController->Highlight();
    else
        slotVisualController->Grow();
}

void LimbSlot::Shrink() { slotVisualController->Shrink(); }

// Without its collider the slot can no longer be found by a touch.
void LimbSlot::StartRun() { slotCollider->SetEnabled(false); }

void LimbSlot::CloseArm() {
    Wait::JustWait(this, 2).OnComplete([this] { linkedLeg->Owner().SetActive(false); });
}

void LimbSlot::CloseLevel() { tween::Scale(badge.levelImage->Owner(), 0.f, 0.5f); }
