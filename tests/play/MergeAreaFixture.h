#pragma once

#include <map>

#include "content/merge/MergeArea.h"
#include "framework/TKPlayerPrefs.h"
#include "game/flow/GameManager.h"
#include "game/flow/SaveData.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/device/AdService.h"
#include "platform/device/Input.h"
#include "platform/device/Prefs.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "progression/currency/CurrencyManager.h"
#include "progression/merge/AlienSlotManager.h"
#include "progression/merge/EventAreaButtons.h"
#include "progression/merge/LimbSlot.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/upgrades/UiTarvoUpgradeButton.h"
#include "progression/upgrades/UiTarvoUpgradePanel.h"
#include "support/GameTest.h"

/// Calls back at the end of every frame.
struct FrameWatcher : System<FrameWatcher> {
    const Action* callback = nullptr;

    void Run(Phase phase) override {
        if (phase == Phase::EndOfFrame && *callback) (*callback)();
    }
};

/// The real game, with a player's hands for the merge area.
class MergeAreaFixture : public GameTest {
protected:
    static constexpr int SlotCount = content::MergeSlotCount;
    // The first slots of each kind, in the stored layout.
    static constexpr int Arm = 0, Leg = 16, Storage = 20;

    /// Sees the store as it would reach the disk.
    Action afterEachFrame;

    /// Ends the game, if it runs, and starts it with this store, up to the main menu.
    void StartWith(Prefs::Values store) {
        NewApplication();
        FrameWatcher::Get().callback = &afterEachFrame;
        Prefs::Replace(std::move(store));
        StartGame({.newPlayer = true});
    }

    /// Stores a player who is through the tutorial and has seen the offers that would get in the way.
    static void StoreVeteran(int slotLevel, const std::map<int, int>& limbs) {
        TutorialManager::SetIsTutorialFinished(true);
        SaveData::SetIsMapTutorialCompleted(true);
        SaveData::SetCurrentLevel(1);
        SaveData::SetIs10thArmGiftShown(true);
        SaveData::SetMaximumUnlockedLimbLevel(MaxLimbLevel);
        SaveData::PopUp::SetMiniAlienPurchaseShown(true);
        Prefs::SetInt("SlotCount", slotLevel);
        for (const char* offer : {"ArmGateUpgradeOfferLevel", "LegUpgradeOfferLevel"}) Prefs::SetInt(offer, 9999);
        std::vector<int> layout(SlotCount);
        for (auto [slot, level] : limbs) layout.at(size_t(slot)) = level;
        SaveData::SetAllSlotsData(layout);
    }

    /// Starts the game with what has been stored, and taps through the main menu.
    void StartInMergeArea() {
        StartWith(Prefs::All());
        EnterMergeArea();
    }

    static AlienSlotManager& Slots() { return *AlienSlotManager::Instance(); }
    static LimbSlot& Slot(int index) { return *Slots().allSlots.at(size_t(index)); }
    static int Shown(int index) { return int(Slot(index).CurrentLegType()); }
    static int Stored(int index) { return SaveData::AllSlotsData().at(size_t(index)); }
    static Vec2 PointOf(const GameObject& object) { return Camera::Main()->WorldToScreenPoint(object.Position()); }
    static Vec2 PointOf(int slot) { return PointOf(Slot(slot).Owner()); }
    static UiTarvoUpgradeButton& ArmButton() { return *Slots().upgradePanel->upgradeButtons.at(0); }
    static UiTarvoUpgradeButton& SlotButton() { return *Slots().upgradePanel->upgradeButtons.at(1); }
    static double Money() { return CurrencyManager::GetAmount(CurrencyType::Money); }

    void Press(const Component& button) { Tap(PointOf(button.Owner())); }
    void PressMove() { Press(*EventAreaButtons::Instance()->moveButtonCg); }
    void MoveLimb(int from, int to) {
        Drag(PointOf(from), PointOf(to));
        RunSeconds(0.4);
    }
};
