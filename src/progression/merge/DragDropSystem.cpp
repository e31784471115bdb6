/*
 * Runs the drag of one limb from touch to landing. PickUp empties the source slot and remembers
 * the slot and the limb; each frame then moves the cursor and hovers, until Release places,
 * merges, swaps or sends it back. While a limb is out it exists only in the cursor and in
 * lastActiveLegType, so each path must end in FinishDrop or LandInSource, which also save the
 * layout. StartRun puts the limb back and switches touches off for good.
 */
#include "progression/merge/DragDropSystem.h"

#include "framework/input/InputManager.h"
#include "game/flow/SaveData.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "progression/merge/AlienSlotManager.h"
#include "progression/merge/CursorLegs.h"
#include "progression/merge/LimbSlot.h"
#include "progression/tutorial/TutorialManager.h"
#include "services/feedback/FeedbackManager.h"
#include "ui/panels/UIManager.h"
#include "ui/popups/UiPopupPanelManager.h"

namespace {

/// The first limb of each new level earns an offer.
void RecordMergedLevel(LimbTypes level) {
    // With 3 stored, a merge to level 4 stores 4 and shows the offer; a second level 4 stops here.
    if (SaveData::MaximumUnlockedLimbLevel() >= int(level)) return;
    SaveData::SetMaximumUnlockedLimbLevel(int(level));
    SaveData::PopUp::SetFreeLimbAvailable(true);
    UiPopupPanelManager::Instance()->ShowFreeLimbOffer();
}

}  // namespace

void DragDropSystem::Update() {
    if (isRunStarted) return;
    if (InputManager::ScreenTouchDownRegardless()) {
        // A new touch can come while the last limb is still flying, so that limb lands before
        // another is picked up and overwrites the remembered source.
        ReturnHeldLimb();
        if (InputManager::ScreenTouchDown()) PickUp();
    } else if (IsHoldingLimb() && !cursorLegs->IsReturning()) {
        // Moved before the touch is tested, so a release is judged at the finger's latest
        // position.
        MoveTheLeg();
        InputManager::ScreenTouchingRegardless() ? Hover(SlotUnderCursor()) : Release();
    }
}

bool DragDropSystem::IsHoldingLimb() const { return cursorLegs->CurrentLegType() != LimbTypes::None; }

void DragDropSystem::ReturnHeldLimb() {
    // A limb in flight lands through its callback and leaves the cursor empty, so the rest is only
    // for a limb still under the finger.
    cursorLegs->CompleteReturnLeg();
    if (!IsHoldingLimb()) return;
    Hover(nullptr);
    cursorLegs->DeactivateCursorLeg();
    LandInSource();
}

void DragDropSystem::StartRun() {
    ReturnHeldLimb();
    isRunStarted = true;
}

void DragDropSystem::MoveTheLeg() { cursorLegs->DragTheLeg(); }

void DragDropSystem::ActivateCursorLeg(LimbTypes level) { cursorLegs->SetLegType(level); }

Ref<LimbSlot> DragDropSystem::SlotAlong(const Ray& ray) const {
    // A sphere instead of a thin ray lets a near miss still count. Only the first hit is looked
    // at, and the slot is taken from the body that the collider belongs to.
    const auto hit = physics::SphereCast(ray.origin, cursorLegs->castRadius, ray.direction, physics::Unlimited,
                                         {LimbSlot::StorageLayer, LimbSlot::BodyLayer});
    if (!hit || !hit->body) return nullptr;
    const GameObject& object = hit->collider->Owner();
    return object.HasTag(LimbSlot::StorageLayer) || object.HasTag(LimbSlot::BodyLayer) ? hit->body->GetComponent<LimbSlot>()
                                                                                       : nullptr;
}

Ref<LimbSlot> DragDropSystem::SlotUnderCursor() const {
    const Vec3 eye = Camera::Main()->Owner().Position();
    // Aims through the held limb, not the finger: zOffset shifts the two apart, and the player
    // judges by the limb.
    return SlotAlong({eye, Normalized(cursorLegs->Owner().Position() - eye)});
}

void DragDropSystem::PickUp() {
    const Ref<LimbSlot> slot = SlotAlong(Camera::Main()->ScreenPointToRay(InputManager::TouchPos()));
    if (!slot || slot->IsEmpty() || !slot->CanDrag()) return;
    // Both are noted before the slot is emptied below; they are all that is needed to put the limb
    // back.
    lastActiveLegSlot = slot;
    lastActiveLegType = slot->CurrentLegType();
    // Placed before it is shown, so the limb does not flash up where the last drag ended.
    MoveTheLeg();
    ActivateCursorLeg(lastActiveLegType);
    FeedbackManager::ArmPut();
    slot->SetCurrentType(LimbTypes::None, false);
}

void DragDropSystem::Hover(Ref<LimbSlot> slot) {
    // Acts on a change only, so the grow effect is not restarted every frame.
    if (slot == currentlyHoveredSlot) return;
    if (currentlyHoveredSlot) currentlyHoveredSlot->Shrink();
    if (slot) slot->Grow(cursorLegs->CurrentLegType());
    currentlyHoveredSlot = slot;
}

void DragDropSystem::Release() {
    const LimbTypes held = cursorLegs->CurrentLegType();
    const Ref<LimbSlot> slot = SlotUnderCursor();
    if (currentlyHoveredSlot) currentlyHoveredSlot->Shrink();
    // Covers empty ground, a locked slot and a tutorial step that forbids the drop.
    if (!slot || !slot->CanDrop()) return FlyBack();

    if (slot->IsEmpty()) {
        slot->SetCurrentType(held, false);
        FeedbackManager::ArmPut();
        FinishDrop();
    } else if (slot->CurrentLegType() != held || !AlienSlotManager::Instance()->CanMergeLimbs()) {
        // The last two limbs never merge: the alien needs both an arm and a leg.
        Swap(*slot, held);
    } else {
        Merge(*slot);
    }
}

// The held limb stays and the other one flies to the source. With a 3 taken from A and dropped on
// a 5 in B, B becomes 3 and the cursor carries the 5 to A.
void DragDropSystem::Swap(LimbSlot& slot, LimbTypes held) {
    // Read before the slot is overwritten; LandInSource puts this type into the source slot.
    lastActiveLegType = slot.CurrentLegType();
    slot.SetCurrentType(held, false);
    ActivateCursorLeg(lastActiveLegType);
    FeedbackManager::ArmPut();
    FlyBack();
}

void DragDropSystem::Merge(LimbSlot& slot) {
    // At the top level nothing has changed yet, so the held limb simply goes back.
    if (!slot.UpgradeLegType()) return ReturnHeldLimb();
    FinishDrop();
    // The slot now holds the raised level, and the cursor is empty and the layout saved before a
    // popup can open.
    RecordMergedLevel(slot.CurrentLegType());
    if (TutorialManager::IsAt({TutorialStep::MergeArm, TutorialStep::MergeLeg}))
        TutorialManager::Instance()->IsMergeCompleted = true;
}

void DragDropSystem::FinishDrop() {
    cursorLegs->DeactivateCursorLeg();
    AlienSlotManager::Instance()->SaveSlotData(true);
}

void DragDropSystem::FlyBack() {
    cursorLegs->ReturnAndDeactivateCursorLeg(lastActiveLegSlot->Owner().Position(), Owned(this, [this] { LandInSource(); }));
}

void DragDropSystem::AttemptFallback(LimbSlot& slot, LimbTypes held) {
    if (!AlienSlotManager::Instance()->CanMergeLimbs() && slot.CurrentLegType() == held) UIManager::ActivateMergeInfoText();
    cursorLegs->ReturnAndDeactivateCursorLegOnFailMerge(lastActiveLegSlot->Owner().Position(),
                                                        Owned(this, [this] { LandInSource(); }));
    slot.Shrink();
}

// The shared end of a finished flight and of a direct return. The cursor must already be empty,
// which both callers see to.
void DragDropSystem::LandInSource() {
    FeedbackManager::ArmPut();
    lastActiveLegSlot->SetCurrentType(lastActiveLegType, false);
    AlienSlotManager::Instance()->SaveSlotData(true);
}
