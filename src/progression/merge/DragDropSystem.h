#pragma once

#include "framework/MonoSingleton.h"
#include "player/LimbTypes.h"

class CursorLegs;
class LimbSlot;

/// Reads the touches of the merge area: picks a limb up, and places, merges, swaps or returns it.
class DragDropSystem : public MonoSingleton<DragDropSystem> {
public:
    Ref<CursorLegs> cursorLegs;

    /// Where the held limb came from.
    Ref<LimbSlot> LastActiveLegSlot() const { return lastActiveLegSlot; }
    /// A limb is under the finger or on its way back.
    bool IsHoldingLimb() const;
    /// Puts such a limb back into its slot at once. Whatever else changes the slots calls this first.
    void ReturnHeldLimb();
    void StartRun();

    void MoveTheLeg();
    void ActivateCursorLeg(LimbTypes level);
    /// Shakes the held limb over a slot that refuses it, then flies it back.
    void AttemptFallback(LimbSlot& slot, LimbTypes held);

private:
    void Update() override;

    Ref<LimbSlot> SlotAlong(const Ray& ray) const;
    Ref<LimbSlot> SlotUnderCursor() const;
    void PickUp();
    void Hover(Ref<LimbSlot> slot);
    void Release();
    void Swap(LimbSlot& slot, LimbTypes held);
    void Merge(LimbSlot& slot);
    void FinishDrop();
    void FlyBack();
    void LandInSource();

    Ref<LimbSlot> lastActiveLegSlot;
    LimbTypes lastActiveLegType = LimbTypes::None;
    Ref<LimbSlot> currentlyHoveredSlot;
    bool isRunStarted = false;
};
