/*
 * Keeps the layout of limbs over the slots: currentLegData holds one level for each entry of
 * allSlots, in the same order, with 0 for an empty one. Init loads and repairs it, shows it in the
 * slots and starts the routines that hand out limbs and slots won earlier. Purchases and claimed
 * limbs then go through Place, which changes the slot and its entry together and has SaveSlotData
 * store the array and raise the events. These paths first return a limb that is being dragged, so
 * that slots and entries agree. StartRun ends the phase, and isRunStarted stops further claims
 * from being placed.
 */
#include "progression/merge/AlienSlotManager.h"

#include "framework/extensions/TarvoMathExtensions.h"
#include "framework/extensions/TarvoUiExtensions.h"
#include "framework/settings/SettingsManager.h"
#include "framework/text/Base64.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameSettings.h"
#include "game/flow/SaveData.h"
#include "game/levels/LevelManager.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/core/Time.h"
#include "platform/device/Prefs.h"
#include "player/LegTypeDatabase.h"
#include "player/LimbManager.h"
#include "player/Player.h"
#include "player/body/BodyController.h"
#include "progression/merge/ArmExperienceBar.h"
#include "progression/merge/DragDropSystem.h"
#include "progression/merge/LimbSlot.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/upgrades/TarvoUpgradeManager.h"
#include "progression/upgrades/UiTarvoUpgradeButton.h"
#include "progression/upgrades/UiTarvoUpgradePanel.h"
#include "services/feedback/FeedbackManager.h"
#include "ui/hud/UiInputBlocker.h"
#include "ui/map/UiMapManager.h"

namespace {

constexpr float LerpSpeed = 20;
/// Seconds between one granted limb or slot and the next.
constexpr float GrantPause = 0.1f;

using Slots = std::vector<Ref<LimbSlot>>;

bool IsOnBody(const LimbSlot& slot) { return slot.slotType == LimbSlotType::Player; }
bool IsStorage(const LimbSlot& slot) { return slot.slotType == LimbSlotType::Bottom; }
bool IsFree(const LimbSlot& slot) { return slot.IsEmpty() && slot.IsUnlocked(); }

/// Whether the stored layout is a whole record of no slots, which reads as empty as a missing or damaged one does.
bool HoldsNoSlots() {
    // An array without elements is stored as its type byte alone, so a record of exactly that byte
    // is whole.
    const std::optional<std::vector<uint8_t>> record = base64::Decode(Prefs::GetString(SaveData::AllSlotsDataKey));
    return record == std::vector{uint8_t(TKPlayerPrefs::ArrayType::Int32)};
}

template <class Test> Ref<LimbSlot> First(const Slots& slots, Test test) {
    for (Ref<LimbSlot> slot : slots)
        if (test(*slot)) return slot;
    return nullptr;
}

template <class Test> int Count(const Slots& slots, Test test) {
    return int(std::ranges::count_if(slots, [&](Ref<LimbSlot> slot) { return test(*slot); }));
}

/// Of the slots that pass the test, the first with the lowest key.
template <class Test, class Key> Ref<LimbSlot> Lowest(const Slots& slots, Test test, Key key) {
    Ref<LimbSlot> lowest;
    for (Ref<LimbSlot> slot : slots)
        if (test(*slot) && (!lowest || std::invoke(key, *slot) < std::invoke(key, *lowest))) lowest = slot;
    return lowest;
}

int InRange(int level) { return std::clamp(level, 0, MaxLimbLevel); }

void ReturnHeldLimb() { DragDropSystem::Instance()->ReturnHeldLimb(); }

void PointAtButton(const UiTarvoUpgradePanel& panel, TutorialStep step) {
    if (auto button = panel.GetUpgradeButtonWithTutorialStep(step))
        TutorialManager::Instance()->HandPos1 = button->Owner().Position();
}

}  // namespace

int AlienSlotManager::SlotPower() {
    // An upgrade power of 4 with one bonus-round slot and two level-end slots gives 7.
    return RoundToInt(TarvoUpgradeManager::GetPower(UpgradeType::SlotCount) + float(SaveData::BonusRoundSlotBonus()) +
                      float(SaveData::LevelEndReachSlotBonus()));
}

bool AlienSlotManager::HasArmOnPlayer() const {
    return First(allSlots, [](const LimbSlot& slot) { return IsOnBody(slot) && !slot.IsEmpty() && !slot.IsLegSlot(); });
}

bool AlienSlotManager::HasLegOnPlayer() const {
    return First(allSlots, [](const LimbSlot& slot) { return IsOnBody(slot) && !slot.IsEmpty() && slot.IsLegSlot(); });
}

int AlienSlotManager::TotalLimbAmount() const {
    return Count(allSlots, [](const LimbSlot& slot) { return !slot.IsEmpty(); });
}

bool AlienSlotManager::HasEmptySlot() const { return First(allSlots, IsFree); }

bool AlienSlotManager::CanAddLegs() const {
    // A slot whose limb is in the air is not free: the limb comes back before anything is bought.
    const DragDropSystem& drag = *DragDropSystem::Instance();
    const Ref<LimbSlot> source = drag.IsHoldingLimb() ? drag.LastActiveLegSlot() : nullptr;
    return First(allSlots, [&](const LimbSlot& slot) {
        // Where only storage may take new legs, a free slot on the body does not count.
        return &slot != source && IsFree(slot) && (IsStorage(slot) || !willAddOnlyBottomSlots());
    });
}

bool AlienSlotManager::willAddOnlyBottomSlots() const { return SettingsManager::GameSettings().AddLegsToOnlyBottomSlots; }

// The maximum of an empty range is undefined, so a layout not yet loaded gives 0.
int AlienSlotManager::MaxLevelLimb() const { return currentLegData.empty() ? 0 : std::ranges::max(currentLegData); }

float AlienSlotManager::MaxSpeed() const {
    // Reckons with a Type9 limb in each leg slot, open or not. The multiplier applies once for
    // each leg: a base speed of 5, a multiplier of 1.1 and two legs give 5 * 1.1 * 1.1 = 6.05. In
    // MaxPower the arms add up instead, so three arms at 4 give 12.
    const int legs = Count(allSlots, [](const LimbSlot& slot) { return slot.IsLegSlot(); });
    return SettingsManager::GameSettings().CharacterMovementSpeed *
           Pow(LegTypeDatabase::GetData(LimbTypes::Type9)->BonusMoveSpeedMultiplier, legs);
}

float AlienSlotManager::MaxPower() const {
    const int arms = Count(allSlots, [](const LimbSlot& slot) { return !slot.IsLegSlot(); });
    return LegTypeDatabase::GetData(LimbTypes::Type9)->BonusAttackDamageMultiplier * float(arms);
}

void AlienSlotManager::Init() {
    // Has to come before InitSlots, which reads one entry of currentLegData for each slot.
    LoadLayout();
    InitSlots();
    upgradePanel->Activate();
    TarvoUpgradeManager::OnUpgrade.Add(this, &AlienSlotManager::OnUpgrade);
    OnStatsUpdated.Raise();
    ArmExperienceBar::Instance()->Show();

    // A bonus level's layout is never stored, so whatever has been won waits for the next merge area.
    if (GameManager::IsBonusLevel()) return;
    if (!SaveData::ClaimLimbs().empty()) StartRoutine(CheckRewardLimbs());
    if (SaveData::IsBonusSlotCollected()) StartRoutine(GrantBonusSlot(BonusSlot::BonusRound));
    if (SaveData::IsLevelEndReachSlotBonusCollected()) StartRoutine(GrantBonusSlot(BonusSlot::LevelEndReach));
}

void AlienSlotManager::LoadLayout() {
    const std::vector<int> stored = SaveData::AllSlotsData();
    currentLegData = stored;
    if (stored.size() != allSlots.size()) {
        // A layout of another length keeps each limb that it holds in a place that there is; the rest is a new player's.
        currentLegData.clear();
        for (Ref<LimbSlot> slot : allSlots) currentLegData.push_back(int(slot->defaultLegType));
        // Levels out of range are passed over, so the default stays. With defaults 1, 1, 0, 0 and
        // a stored layout of 2, -1, the result is 2, 1, 0, 0.
        for (size_t i = 0; i < std::min(stored.size(), allSlots.size()); ++i)
            if (InRange(stored[i]) == stored[i]) currentLegData[i] = stored[i];
        // An empty one is a new player's, or was logged as corrupt when it was read, unless it is a sound record of none.
        if (!stored.empty() || HoldsNoSlots())
            Log::Error("{} holds {} slots instead of {}; the limbs that could be read are kept", SaveData::AllSlotsDataKey,
                       stored.size(), allSlots.size());
        SaveSlotData(false);
    }
    if (GameManager::IsBonusLevel()) {
        currentLegData.clear();
        for (LimbTypes level : SettingsManager::GameSettings().InitialLevelLegs) currentLegData.push_back(int(level));
        // Cuts off surplus limbs of the settings or fills up with empty entries, so that there is
        // again one entry for each slot.
        currentLegData.resize(allSlots.size());
    }
    // A stored layout of the right length has not been checked until here; its levels are brought
    // into range, not replaced by defaults.
    for (int& level : currentLegData) level = InRange(level);

    // The alien needs an arm and a leg to set out. A damaged save that leaves it fewer limbs gets the first two back.
    if (Count(allSlots, [&](const LimbSlot& slot) { return slot.IsUnlocked() && EntryOf(slot) > 0; }) >= 2) return;
    // Taking the greater of the two keeps a limb that is stronger than the default.
    for (Ref<LimbSlot> slot : allSlots) EntryOf(*slot) = std::max(EntryOf(*slot), int(slot->defaultLegType));
    SaveSlotData(false);
}

void AlienSlotManager::InitSlots() {
    for (size_t i = 0; i < allSlots.size(); ++i) allSlots[i]->Init(LimbTypes(currentLegData[i]), false);
    CheckSlotRoot();
}

// Finds the stretch of the body that its open slots need, and the one it will need once the next
// slot opens. With open body slots at 0 and 1 and the next to unlock at 2, the body and the slot
// root use 1. The tutorial canvas goes by the 2 and hides, so it disappears one slot before the
// body first stretches.
void AlienSlotManager::CheckSlotRoot() {
    int stretch = 0;
    int comingStretch = 0;
    for (Ref<LimbSlot> slot : allSlots) {
        if (!IsOnBody(*slot)) continue;
        if (slot->IsUnlocked()) stretch = std::max(stretch, slot->bodyStretchLevel);
        if (slot->IsUnlocked() || slot->IsNextToUnlock()) comingStretch = std::max(comingStretch, slot->bodyStretchLevel);
    }
    armLegTutorialCanvas->alpha = comingStretch == 0 ? 1 : 0;
    LimbManager::Instance()->bodyController->Stretch(stretch);
    // There must be a position for each stretch level in use, or at() throws.
    slotRootTarget = slotRootPositions.at(size_t(stretch));
}

void AlienSlotManager::Update() {
    if (isRunStarted || !slotRootTarget) return;
    // Covers a share of the remaining way each frame, a third of it at 60 frames a second, so the
    // root slows down as it nears the target.
    slotRoot->SetLocalPosition(Lerp(slotRoot->LocalPosition(), slotRootTarget->LocalPosition(), Time::Delta() * LerpSpeed));
}

// In a bonus level nothing is stored, but the events are raised all the same. OnStatsUpdated
// follows only when the caller asks for it.
void AlienSlotManager::SaveSlotData(bool willRefresh) {
    if (!GameManager::IsBonusLevel()) SaveData::SetAllSlotsData(currentLegData);
    OnSlotUpdate.Raise();
    if (willRefresh) OnStatsUpdated.Raise();
}

int& AlienSlotManager::EntryOf(const LimbSlot& slot) {
    // Finds the slot by identity, not by content. For a slot outside allSlots the index is one
    // past the end, and at() throws instead of touching another slot's entry.
    return currentLegData.at(size_t(std::find(allSlots.begin(), allSlots.end(), &slot) - allSlots.begin()));
}

// Changes the array in memory only; the layout is stored by the next SaveSlotData.
void AlienSlotManager::SlotUpdated(const LimbSlot& slot) { EntryOf(slot) = int(slot.CurrentLegType()); }

void AlienSlotManager::OnUpgrade(UpgradeType type) {
    if (type == UpgradeType::LegCount) BuyLimb();
    // Once the alien runs, its limbs are the road's business; a slot that is granted that late opens with the next level.
    if (type != UpgradeType::SlotCount || isRunStarted) return;
    // InitSlots sets each slot from its entry, so a limb in the air has to be back in its slot
    // before that.
    ReturnHeldLimb();
    FeedbackManager::ArmMerge();
    InitSlots();
    OnSlotUpdate.Raise();
}

void AlienSlotManager::BuyLimb() {
    ReturnHeldLimb();
    FeedbackManager::ArmPut();
    // Asks for the entry and not for IsUnlocked, so a storage slot that is still locked can take
    // the limb too. Other open slots come second.
    Ref<LimbSlot> target = First(allSlots, [&](const LimbSlot& slot) { return IsStorage(slot) && EntryOf(slot) == 0; });
    if (!target) target = First(allSlots, IsFree);
    if (!target) return Log::Error("No available slot for leg");
    // The level is read after the experience is added, so a level gained by this purchase already
    // counts for the new limb.
    ArmExperienceBar::Instance()->AddExperience(1);
    Place(*target, LimbTypes(ArmExperienceBar::CurrentLevel()));
}

void AlienSlotManager::AddLegAnywhere(LimbTypes type) {
    ReturnHeldLimb();
    FeedbackManager::ArmPut();
    // A bonus level's layout is not stored, so a limb placed there would be lost; the claim keeps
    // it.
    if (GameManager::IsBonusLevel()) return ClaimLimbs({type});
    Ref<LimbSlot> target = First(allSlots, [](const LimbSlot& slot) { return IsStorage(slot) && IsFree(slot); });
    if (!target) target = First(allSlots, IsFree);
    if (target) Place(*target, LimbTypes(InRange(int(type))));
}

void AlienSlotManager::Place(LimbSlot& slot, LimbTypes level) {
    slot.Init(level, true);
    // A locked slot shows nothing, but keeps its entry for when it opens.
    EntryOf(slot) = int(level);
    SaveSlotData(true);
}

void AlienSlotManager::CheckSlotsForArmLevel() {
    ReturnHeldLimb();
    // The copy shows at the end whether any entry has changed; without a change nothing is stored
    // and no event is raised.
    const std::vector<int> before = currentLegData;
    const int armLevel = ArmExperienceBar::CurrentLevel();
    for (Ref<LimbSlot> slot : allSlots) {
        if (slot->slotType == LimbSlotType::Cursor) continue;
        // Open slots see to their own limb. In a locked one only the entry is raised: at arm level
        // 4 a hidden 2 becomes 4, a 5 stays, and an empty slot stays empty.
        if (slot->IsUnlocked()) {
            slot->CheckForArmLevel();
        } else if (int& level = EntryOf(*slot); level > 0) {
            // Unseen until the slot opens, but raised like the others.
            level = std::max(level, armLevel);
        }
    }
    if (currentLegData != before) SaveSlotData(true);
}

void AlienSlotManager::ClaimLimbs(const std::vector<LimbTypes>& limbs) {
    std::vector<int> claimed = SaveData::ClaimLimbs();
    for (LimbTypes limb : limbs) claimed.push_back(int(limb));
    SaveData::SetClaimLimbs(claimed);
}

RoutineHandle AlienSlotManager::AddBundleLimbs(const std::vector<LimbTypes>& limbs) {
    // The whole bundle is stored as claimed before the first limb is placed, so limbs not yet
    // placed are kept if the routine is cut short.
    ClaimLimbs(limbs);
    return StartRoutine(PlaceClaimedLimbs());
}

Routine AlienSlotManager::CheckRewardLimbs() {
    UiInputBlocker::Activate();
    co_await PlaceClaimedLimbs();
    UiInputBlocker::Deactivate();
}

// Best first. Each limb leaves the claim in the frame in which it enters the stored layout. One that finds no room waits in the
// claim for a later merge area, and so do the weaker ones, which would find none either.
Routine AlienSlotManager::PlaceClaimedLimbs() {
    // Tested again after each pause, so a run that starts in between ends the placing and the rest
    // stays claimed.
    while (!GameManager::IsBonusLevel() && !isRunStarted) {
        // Read afresh each time, as another run of this routine may have taken limbs during the
        // pause. From here to the storing of the claim there is no wait, so two runs cannot place
        // the same limb.
        std::vector<int> claimed = SaveData::ClaimLimbs();
        if (claimed.empty()) break;
        const auto best = std::ranges::max_element(claimed);
        const LimbTypes limb = LimbTypes(InRange(*best));

        ReturnHeldLimb();
        // A claim that comes down to None needs no slot; it is dropped from the list and cannot
        // hold up the loop.
        const Ref<LimbSlot> slot = limb == LimbTypes::None ? nullptr : MakeRoomForBundleLimb(limb);
        if (limb != LimbTypes::None && !slot) break;
        claimed.erase(best);
        SaveData::SetClaimLimbs(claimed);
        if (slot) {
            Place(*slot, limb);
            co_await Seconds(GrantPause);
        }
    }
}

Ref<LimbSlot> AlienSlotManager::MakeRoomForBundleLimb(LimbTypes limb) {
    // An empty slot counts as the weakest.
    const auto isOpenOnBody = [](const LimbSlot& slot) { return IsOnBody(slot) && slot.IsUnlocked(); };
    // Needs at least one open slot on the body. With open slots at 3, 4 and 5, a limb of 4 takes
    // the place of the 3. Another 3 does not, as the test is strict, and goes on to the locked
    // slots.
    const Ref<LimbSlot> weakest = Lowest(allSlots, isOpenOnBody, &LimbSlot::CurrentLegType);
    if (weakest->CurrentLegType() < limb) return weakest;

    while (Ref<LimbSlot> locked = NextLockedSlot()) {
        TarvoUpgradeManager::RaiseLevel(UpgradeType::SlotCount);
        // If the raise did not open the slot, another would be tried without end, hence the break.
        // A slot that opens with a hidden limb in it is left alone, and the loop goes on to the
        // next locked one.
        if (!locked->IsUnlocked()) break;
        if (locked->IsEmpty()) return locked;
    }
    // Else into storage, behind a body of limbs that are at least as strong.
    return First(allSlots, IsFree);
}

Ref<LimbSlot> AlienSlotManager::NextLockedSlot() const {
    // The slot with the lowest unlock power is the next to open; null means that all are open.
    return Lowest(
        allSlots, [](const LimbSlot& slot) { return !slot.IsUnlocked(); }, &LimbSlot::slotUnlockPower);
}

Routine AlienSlotManager::GrantBonusSlot(BonusSlot source) {
    co_await Until([] { return LevelManager::Instance()->IsLevelLoaded(); });
    co_await While(UiMapManager::IsMapAnimating);
    co_await Seconds(0.75f);

    UiInputBlocker::Activate();
    // With all slots open the bonus count stays as it is, but the flag below is cleared all the
    // same, so the grant is not tried again. Count and flag change without a wait in between, so
    // one win cannot be granted twice.
    const int slotsWon = NextLockedSlot() ? 1 : 0;
    if (source == BonusSlot::BonusRound) {
        SaveData::SetBonusRoundSlotBonus(SaveData::BonusRoundSlotBonus() + slotsWon);
        SaveData::SetIsBonusSlotCollected(false);
    } else {
        SaveData::SetLevelEndReachSlotBonus(SaveData::LevelEndReachSlotBonus() + slotsWon);
        SaveData::SetIsLevelEndReachSlotBonusCollected(false);
    }
    if (slotsWon > 0) {
        // The bonus counts have already raised SlotPower, so the event is raised without buying an
        // upgrade level. It makes OnUpgrade set up the slots again.
        TarvoUpgradeManager::OnUpgrade.Raise(UpgradeType::SlotCount);
        co_await Seconds(GrantPause);
    }
    ReturnHeldLimb();
    SaveSlotData(true);
    UiInputBlocker::Deactivate();
}

void AlienSlotManager::InitiateBuySlotTutorial() { PointAtButton(*upgradePanel, TutorialStep::BuySlot); }

void AlienSlotManager::InitiateBuyLegTutorial() { PointAtButton(*upgradePanel, TutorialStep::BuyLeg); }

void AlienSlotManager::InitiateMergeTutorial() {
    const Ref<LimbSlot> from = First(allSlots, std::mem_fn(&LimbSlot::CanDrag));
    const Ref<LimbSlot> to = First(allSlots, std::mem_fn(&LimbSlot::CanDrop));
    // A hand position stays as it was when no slot qualifies for it.
    if (from) TutorialManager::Instance()->HandPos1 = from->Owner().Position();
    if (to) TutorialManager::Instance()->HandPos2 = to->Owner().Position();
}

bool AlienSlotManager::HasTutorialPair() const {
    return First(allSlots, [&](const LimbSlot& from) {
        // Looks for two different slots with limbs of the same level, one that can be dragged and
        // one that can be dropped on. Two limbs at MaxLimbLevel do not count.
        return !from.IsEmpty() && from.CanDrag() && int(from.CurrentLegType()) < MaxLimbLevel &&
               First(allSlots, [&](const LimbSlot& to) {
                   return &to != &from && to.CurrentLegType() == from.CurrentLegType() && to.CanDrop();
               });
    });
}

void AlienSlotManager::UnlockLegSlots() {
    for (Ref<LimbSlot> slot : allSlots) slot->UnlockLegSlots();
}

void AlienSlotManager::StartRun(bool isInstant) {
    // An instant start changes only how the upgrade panel goes away; the rest is the same.
    const float fadeSeconds = isInstant ? 0 : 0.5f;
    GameManager::Instance()->RunStarted();
    DragDropSystem::Instance()->StartRun();
    for (Ref<LimbSlot> slot : allSlots) {
        if (IsOnBody(*slot)) slot->StartRun();
        if (IsStorage(*slot)) slot->CloseArm();
        slot->CloseLevel();
    }
    // The slots stay behind as the alien runs off.
    eventAreaPlayerCanvas->Owner().SetParent(GameManager::Instance()->Owner());
    upgradePanel->Deactivate(false, fadeSeconds);
    // Set before OnRunStarted is raised, so its listeners find the run already begun. From here
    // Update leaves the slot root where it is, and a slot upgrade no longer sets up the slots.
    isRunStarted = true;
    Player::Instance()->SetScaleRate(0);
    ArmExperienceBar::Instance()->Hide();
    OnRunStarted.Raise();
}
