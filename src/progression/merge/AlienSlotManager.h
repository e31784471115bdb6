#pragma once

#include <vector>

#include "framework/MonoSingleton.h"
#include "platform/core/Event.h"
#include "player/LimbTypes.h"
#include "progression/upgrades/UpgradeType.h"

class CanvasGroup;
class LimbSlot;
class UiTarvoUpgradePanel;

/// The slots of the merge area: which are open, what they hold, and every way in which a limb gets into one.
class AlienSlotManager : public MonoSingleton<AlienSlotManager> {
public:
    /// In the order of the stored layout, which also settles every tie.
    std::vector<Ref<LimbSlot>> allSlots;
    Ref<CanvasGroup> eventAreaPlayerCanvas;
    Ref<CanvasGroup> eventAreaFloorCanvas;
    /// Tells arms from legs while the body is at its shortest.
    Ref<CanvasGroup> armLegTutorialCanvas;
    Ref<UiTarvoUpgradePanel> upgradePanel;
    /// Carries the body slots, and follows the marker of the body's stretch level.
    Ref<GameObject> slotRoot;
    std::vector<Ref<GameObject>> slotRootPositions;

    static inline Event<> OnRunStarted;
    /// The limbs on the body may have changed.
    static inline Event<> OnStatsUpdated;
    Event<> OnSlotUpdate;

    /// Bought and free slots together, rounded.
    static int SlotPower();

    bool HasArmOnPlayer() const;
    bool HasLegOnPlayer() const;
    bool CanMove() const { return HasArmOnPlayer() && HasLegOnPlayer(); }
    int TotalLimbAmount() const;
    bool CanMergeLimbs() const { return TotalLimbAmount() > 1; }
    bool HasEmptySlot() const;
    bool CanAddLegs() const;
    bool willAddOnlyBottomSlots() const;
    int MaxLevelLimb() const;
    float MaxSpeed() const;
    float MaxPower() const;
    bool IsRunStarted() const { return isRunStarted; }
    /// The level of each slot; empty before `Init`.
    const std::vector<int>& CurrentLegData() const { return currentLegData; }

    void Init();
    /// Ends the merge phase.
    void StartRun(bool isInstant);
    void SaveSlotData(bool willRefresh);
    void SlotUpdated(const LimbSlot& slot);
    void OnUpgrade(UpgradeType type);
    void CheckSlotsForArmLevel();

    void AddLegAnywhere(LimbTypes type);
    /// Stores limbs as granted, for a caller that has something to wait for before it places them with
    /// `AddBundleLimbs({})`. If it never does, the next merge area places them.
    static void ClaimLimbs(const std::vector<LimbTypes>& limbs);
    /// Places these limbs and all claimed ones, one after another. `co_await` the result: it also ends with the level.
    RoutineHandle AddBundleLimbs(const std::vector<LimbTypes>& limbs);

    void InitiateBuySlotTutorial();
    void InitiateBuyLegTutorial();
    void InitiateMergeTutorial();
    /// Whether the slots that the tutorial now lets drag and drop hold a pair.
    bool HasTutorialPair() const;
    void UnlockLegSlots();

private:
    /// A free slot that waits in the store.
    enum class BonusSlot { BonusRound, LevelEndReach };

    void Update() override;

    int& EntryOf(const LimbSlot& slot);
    void LoadLayout();
    void InitSlots();
    void CheckSlotRoot();
    void BuyLimb();
    void Place(LimbSlot& slot, LimbTypes level);
    Ref<LimbSlot> NextLockedSlot() const;
    Ref<LimbSlot> MakeRoomForBundleLimb(LimbTypes limb);
    Routine PlaceClaimedLimbs();
    Routine CheckRewardLimbs();
    Routine GrantBonusSlot(BonusSlot source);

    std::vector<int> currentLegData;
    Ref<GameObject> slotRootTarget;
    bool isRunStarted = false;
};
