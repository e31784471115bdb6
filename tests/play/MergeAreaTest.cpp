/*
 * Plays the merge area with real touches and compares the limb layout in the store with what the
 * slots show. Most tests write a veteran player into the store, start the game from it, and then
 * drag limbs, press buttons or grant limbs. The store is the state they share: it is prepared
 * before a start, read while the game runs, and carried into the next start to see what survives.
 * A hook at the end of each frame lets some tests watch or copy the store while things are still
 * moving. The largest concerns are that no limb is lost or doubled, and that levels stay between 0
 * and 9.
 */
#include "framework/settings/SettingsManager.h"
#include "game/bonus/BonusLevelManager.h"
#include "game/flow/GameSettings.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/Text.h"
#include "play/MergeAreaFixture.h"
#include "player/LimbManager.h"
#include "progression/merge/ArmExperienceBar.h"
#include "progression/merge/DragDropSystem.h"
#include "progression/merge/SpeedAndPowerTextManager.h"
#include "progression/merge/UiMergeAreaInfo.h"
#include "progression/upgrades/TarvoUpgradeManager.h"
#include "tools/playtest/LimbLedger.h"
#include "ui/hud/UiInputBlocker.h"
#include "ui/map/UiMapManager.h"

namespace {

using Face = UiTarvoUpgradeButton::Face;

class MergeAreaTest : public MergeAreaFixture {
protected:
    // The slot level with nothing left to open, at which the slot button reads MAX.
    static constexpr int AllOpen = 23;

    // Gives a limb of level n the worth 2 to the power n, so a merge leaves the sum unchanged: two
    // of level 2 are 4 + 4 = 8, the worth of one of level 3. Empty slots count nothing.
    static int Worth(const std::vector<int>& levels) {
        int worth = 0;
        for (int level : levels) worth += level > 0 ? 1 << level : 0;
        return worth;
    }

    // Writes straight to the store, so it belongs before the start of the game that is to read it.
    static void StoreCurrency(const std::string& name, double amount) { TKPlayerPrefs::SetDouble("Currency" + name, amount); }

    /// Has the scripted player's books of the limbs kept from the next start on; they log what they cannot explain.
    void KeepTheBooks() {
        afterEachFrame = [this] {
            // Made at the end of the first frame, and not when the hook is set, so that the books
            // open on a running game.
            if (!books) books = std::make_unique<LimbLedger>();
            books->Frame();
        };
    }

    /// Leaves the player with exactly the price of the next arm.
    void AffordAnArm() {
        // Only the difference is added, so money already held counts towards the price. The frames
        // after it let the button take notice.
        CurrencyManager::CurrencyAdd(TarvoUpgradeManager::GetPrice(UpgradeType::LegCount) - float(Money()), CurrencyType::Money);
        RunFrames(2);
    }

    std::unique_ptr<LimbLedger> books;
};

TEST_F(MergeAreaTest, DropsPlaceMergeSwapOrFlyBack) {
    StoreVeteran(4, {{Arm, 2}, {Arm + 1, 9}, {Leg, 1}, {Storage, 2}, {Storage + 1, 9}});
    StartInMergeArea();
    // The drops build on each other, so their order matters. The merged 3 is placed in the third
    // arm slot, swapped with the leg of level 1, and finally refused by a locked slot. Two limbs
    // of level 9 cannot merge, and both slots still hold 9 afterwards.
    const struct {
        const char* what;
        int from, to, leftBehind, arrived;
    } drops[] = {
        {"merge", Storage, Arm, 0, 3},      {"place", Arm, Arm + 2, 0, 3},
        {"swap", Arm + 2, Leg, 1, 3},       {"top level", Storage + 1, Arm + 1, 9, 9},
        {"locked", Leg, Storage + 2, 3, 0},
    };
    for (const auto& drop : drops) {
        MoveLimb(drop.from, drop.to);
        EXPECT_EQ(Stored(drop.from), drop.leftBehind) << drop.what;
        EXPECT_EQ(Stored(drop.to), drop.arrived) << drop.what;
    }
    // The arms left are the 9 and the 1 that came from the leg slot. The 3 now serves as a leg and
    // is not counted.
    EXPECT_EQ(LimbManager::Instance()->ActiveArmCount(), 2);
}

TEST_F(MergeAreaTest, TheLastTwoLimbsDoNotMergeAndMoveNeedsBothOnTheBody) {
    StoreVeteran(1, {{Arm, 1}, {Leg, 1}});
    StartInMergeArea();
    // A merge would leave a single limb, and the alien needs an arm and a leg to run.
    MoveLimb(Leg, Arm);
    EXPECT_EQ(Stored(Arm), 1);
    EXPECT_EQ(Stored(Leg), 1);

    // With its leg in storage the body has only an arm, so the move is refused and the player is
    // told why.
    MoveLimb(Leg, Storage);
    PressMove();
    RunSeconds(0.6);
    EXPECT_FALSE(Slots().IsRunStarted());
    EXPECT_GT(UiMergeAreaInfo::Instance()->cg->alpha, 0.9f);

    // A limb that is still flying back counts.
    MoveLimb(Storage, Leg);
    // Drag is used instead of MoveLimb, which would wait 0.4 seconds and let the limb land. The
    // point is away from the slots, so the limb has to fly back.
    Drag(PointOf(Leg), Screen::Size() * Vec2(0.1f, 0.45f));
    PressMove();
    RunFrames(3);
    EXPECT_TRUE(Slots().IsRunStarted());
    EXPECT_EQ(Shown(Leg), 1);
}

TEST_F(MergeAreaTest, TheBodySlotsStayBehindWhenTheRunStarts) {
    StoreVeteran(1, {{Arm, 1}, {Leg, 1}});
    StartInMergeArea();
    const CanvasGroup& bodySlots = *Slots().eventAreaPlayerCanvas;
    PressMove();
    Await("the run", [] { return Slots().IsRunStarted(); });
    const Vec3 left = bodySlots.Owner().Position();
    RunSeconds(2);
    // The slots normally belong to the player's side of the scene. Under the game manager they no
    // longer travel with the alien.
    EXPECT_EQ(bodySlots.Owner().Parent().Get(), &GameManager::Instance()->Owner());
    EXPECT_TRUE(bodySlots.Owner().IsActiveInHierarchy());
    EXPECT_EQ(bodySlots.alpha, 1);
    EXPECT_LT(Distance(bodySlots.Owner().Position(), left), 1e-3f);
    // The slots keeping their place proves something only if the alien has really moved away.
    EXPECT_GT(Distance(AlienPosition(), left), 5);
}

TEST_F(MergeAreaTest, TheFiguresFollowAMergeAndPulseBackToRest) {
    StoreVeteran(4, {{Arm, 2}, {Leg, 1}, {Storage, 2}});
    StartInMergeArea();
    // Gives the figures time to settle, so that the colour read below is the one they rest at.
    RunSeconds(1);
    const SpeedAndPowerTextManager& figures = *FindComponent<SpeedAndPowerTextManager>();
    Text& power = *figures.powerText;
    const std::string before = power.GetText();
    const Color rest = power.color;
    EXPECT_TRUE(before.ends_with("<size=80%><color=white>lbs")) << before;
    EXPECT_TRUE(figures.speedText->GetText().ends_with("<size=80%><color=white>mph"));

    MoveLimb(Storage, Arm);
    EXPECT_NE(power.GetText(), before);
    // MoveLimb has waited 0.4 seconds by now, and the pulse is still visible. One second later
    // colour, size and arrow must be back exactly, without any remainder.
    EXPECT_GT(figures.powerUpArrow->cg->alpha, 0);
    RunSeconds(1);
    EXPECT_EQ(power.color, rest);
    EXPECT_EQ(power.Owner().LocalScale(), vec::One);
    EXPECT_EQ(figures.powerUpArrow->cg->alpha, 0);
}

// Plays 600 random actions from a fixed seed, so a failure can be repeated. Merging, moving and
// swapping keep the worth, and a bought arm of level 1 adds 2 along with one point of experience.
// The stored layout must therefore be worth its start plus twice the experience.
TEST_F(MergeAreaTest, RandomDragsAndPurchasesKeepTheLimbsWorth) {
    StoreVeteran(6, {{Arm, 1}, {Arm + 1, 2}, {Arm + 2, 2}, {Leg, 1}, {Leg + 1, 3}, {Storage, 1}});
    StoreCurrency("Money", 1e6);
    StartInMergeArea();
    const int startWorth = Worth(SaveData::AllSlotsData());
    RandomGenerator random(7);
    const auto anyPoint = [&] {
        const int slot = random.Range(0, SlotCount);
        // Locked slots are aimed at only now and then. Otherwise one of the first two storage
        // slots takes their place, so that most drags do something. The offset of up to 30 keeps
        // the touches off the exact centre.
        return PointOf(Slot(slot).IsUnlocked() || random.Chance(0.2f) ? slot : Storage + slot % 2) +
               random.InsideUnitCircle() * 30;
    };
    for (int action = 0; action < 600; ++action) {
        const float choice = random.Value();
        if (choice < 0.8f) Drag(anyPoint(), anyPoint(), 2);
        // Buying stops short of an arm level, as that would raise limbs and add worth that the sum
        // below does not allow for. Choices between 0.6 and 0.8 both drag and buy.
        if (choice > 0.6f && choice < 0.96f && !ArmExperienceBar::isOffer() && ArmExperienceBar::localArmExp() < 29)
            Press(ArmButton());
        if (choice > 0.98f) Press(SlotButton());
        // The wait is often shorter than the flight of a limb, so the next action can begin with
        // one still in the air.
        RunFrames(random.Range(0, 9));
        // The store is right at every moment, even with a limb in the air.
        ASSERT_EQ(Worth(SaveData::AllSlotsData()), startWorth + 2 * SaveData::ArmExperience()) << "after action " << action;
    }
    // What is shown may lag behind the store during a flight, so the two are compared only after
    // the last limb has landed.
    RunSeconds(0.5);
    for (int slot = 0; slot < SlotCount; ++slot) EXPECT_EQ(Shown(slot), Stored(slot));
    // These two make sure that the random actions did buy and merge, since the sum would also hold
    // if nothing had happened.
    EXPECT_GT(SaveData::ArmExperience(), 15);
    EXPECT_GT(Slots().MaxLevelLimb(), 3);
}

TEST_F(MergeAreaTest, AGrantFirstTakesTheLimbOutOfThePlayersHand) {
    StoreVeteran(1, {{Arm, 1}, {Leg, 1}, {Storage, 4}});
    StartInMergeArea();
    // A press without a release leaves the limb in the player's hand while the grant arrives.
    Input::PostPress(PointOf(Storage));
    RunFrames(2);
    ASSERT_TRUE(DragDropSystem::Instance()->IsHoldingLimb());
    Slots().AddBundleLimbs({LimbTypes::Type1});
    Input::PostRelease(PointOf(Arm + 1));
    RunSeconds(0.5);
    // The late release must not drop the held limb: the 4 is back in storage, and the new limb of
    // level 1 has the arm slot.
    EXPECT_EQ(Stored(Storage), 4);
    EXPECT_EQ(Stored(Arm + 1), 1);
}

TEST_F(MergeAreaTest, TheArmButtonTakesMoneyThenASkipItThenAnAd) {
    StoreVeteran(AllOpen, {{Arm, 1}, {Leg, 1}});
    StoreCurrency("Skipit", 1);
    StartInMergeArea();
    AffordAnArm();
    EXPECT_EQ(SlotButton().priceText->GetText(), "MAX");
    EXPECT_EQ(ArmButton().CurrentFace(), Face::Affordable);
    Press(ArmButton());
    // AffordAnArm gave exactly the price, so nothing may be left.
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(Stored(Storage), 1);

    EXPECT_EQ(ArmButton().CurrentFace(), Face::Rewarded);
    // The next price lies between two points of its curve, and shows whole.
    const float price = TarvoUpgradeManager::GetPrice(UpgradeType::LegCount);
    // If the price curve changes and this price becomes whole, the rounding would go untested, so
    // the test stops here and asks for another case.
    ASSERT_NE(price, std::round(price)) << "the case needs a price with a fraction";
    EXPECT_EQ(ArmButton().priceText->GetText(), fmt::format("<sprite=0><color=#FFB4B4>{}", RoundToInt(price)));
    Press(ArmButton());
    // The first press spends the Skipit. The second must yield nothing, so that there are four
    // limbs: two at the start, one bought and one rewarded.
    Press(ArmButton());
    RunSeconds(1);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Skipit), 0);
    EXPECT_EQ(Slots().TotalLimbAmount(), 4);
    EXPECT_EQ(ArmButton().CurrentFace(), Face::NotAffordable);

    // Each level allows one rewarded arm.
    StartInMergeArea();
    Press(ArmButton());
    // The ad has to run for its full reward time before it is closed, or the arm would not be
    // earned.
    RunSeconds(AdService::RewardSeconds + 0.5);
    EXPECT_EQ(AdService::Get().Placement(), "rewarded_add_upgradearm");
    Tap(AdService::Get().CloseButtonPosition());
    RunSeconds(0.5);
    EXPECT_EQ(Slots().TotalLimbAmount(), 5);
    EXPECT_EQ(ArmButton().CurrentFace(), Face::NotAffordable);
}

TEST_F(MergeAreaTest, TheArmLevelRaisesAndSavesLimbsAndStopsAtNine) {
    // The levels 42 and -3 lie outside the range and must be read as 9 and 0.
    StoreVeteran(3, {{Arm, 1}, {Arm + 1, 42}, {Leg, 1}, {Storage + 1, -3}});
    SaveData::SetArmExperience(20);
    StartInMergeArea();
    AffordAnArm();
    const int perLevel = SettingsManager::GameSettings().BuyArmLevelUpFrequency;
    EXPECT_EQ(Shown(Arm + 1), 9);
    EXPECT_EQ(Shown(Storage + 1), 0);

    ArmExperienceBar::Instance()->OfferAccepted();
    // Accepting the offer moves the experience from 20 straight to the next full step and raises
    // the limbs by one level.
    EXPECT_EQ(SaveData::ArmExperience(), perLevel);
    EXPECT_EQ(Stored(Leg), 2);

    // The purchase adds one, leaving the experience a single point short of ten full steps. Limbs
    // already on the body and the arm just bought must all stop at 9, and no further offer may
    // appear.
    SaveData::SetArmExperience(10 * perLevel - 2);
    Press(ArmButton());
    EXPECT_EQ(Stored(Leg), 9);
    EXPECT_EQ(Stored(Storage), 9);
    EXPECT_FALSE(ArmExperienceBar::isOffer() || UiInputBlocker::IsBlocking());
}

TEST_F(MergeAreaTest, ALimbInALockedSlotRisesWithTheArmLevel) {
    // The third storage slot is still locked at this slot level, yet the store holds a limb there.
    // It cannot be seen or dragged, so only the stored layout can tell whether it was raised.
    StoreVeteran(3, {{Arm, 1}, {Leg, 1}, {Storage + 2, 1}});
    KeepTheBooks();
    StartInMergeArea();
    ASSERT_FALSE(Slot(Storage + 2).IsUnlocked());
    ArmExperienceBar::Instance()->OfferAccepted();
    // Gives the ledger the end of a frame at which to compare the raised limbs with its books.
    RunFrames(1);
    EXPECT_EQ(Stored(Arm), 2);
    EXPECT_EQ(Stored(Storage + 2), 2);

    while (!Slot(Storage + 2).IsUnlocked()) TarvoUpgradeManager::RaiseLevel(UpgradeType::SlotCount);
    // Once the slot opens it must show the level that the limb has risen to, not the 1 it had when
    // the game started.
    EXPECT_EQ(Shown(Storage + 2), 2);
}

TEST_F(MergeAreaTest, AnAlienThatIsStoredWithoutLimbsGetsANewPlayersAndStoresThem) {
    // An empty layout would leave an alien that cannot run. The repair puts a limb of level 1 in
    // the first arm slot and one in the first leg slot, and must also store them.
    StoreVeteran(4, {});
    KeepTheBooks();
    StartInMergeArea();
    for (int slot = 0; slot < SlotCount; ++slot) {
        EXPECT_EQ(Stored(slot), slot == Arm || slot == Leg ? 1 : 0) << slot;
        EXPECT_EQ(Shown(slot), Stored(slot)) << slot;
    }
}

TEST_F(MergeAreaTest, ALayoutOfAnotherLengthKeepsTheLimbsThatCanBeRead) {
    // Beyond the last slot, limbs that have no place.
    std::vector<int> longer(SlotCount, 0);
    longer.resize(SlotCount + 5, 7);
    longer[Arm] = 3;
    longer[Leg] = 4;
    longer[Storage] = 5;
    const struct {
        const char* what;
        std::vector<int> layout;
        std::map<int, int> kept;
    } cases[] = {
        // The rest as a new player has it: here the first leg.
        {"shorter", {2, 9, 42, -1}, {{Arm, 2}, {Arm + 1, 9}, {Leg, 1}}},
        {"longer", longer, {{Arm, 3}, {Leg, 4}, {Storage, 5}}},
        {"empty", {}, {{Arm, 1}, {Leg, 1}}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        StoreVeteran(4, {});
        // Replaces the layout that StoreVeteran has just written, so it has to come second.
        SaveData::SetAllSlotsData(test.layout);
        StartInMergeArea();
        // The mismatch must be reported once for a start. The layout is then stored again at its
        // proper length, so the slots can be read by index.
        EXPECT_EQ(TakeError(fmt::format("AllSlotsData holds {} slots instead of {}", test.layout.size(), SlotCount)), 1);
        ASSERT_EQ(SaveData::AllSlotsData().size(), size_t(SlotCount));
        for (int slot = 0; slot < SlotCount; ++slot) {
            // Slots missing from the map are expected to be empty. In the shorter layout this
            // covers 42 and -1, which are dropped here, whereas a 42 in a layout of the right
            // length is read as 9.
            const auto kept = test.kept.find(slot);
            EXPECT_EQ(Stored(slot), kept == test.kept.end() ? 0 : kept->second) << slot;
            EXPECT_EQ(Shown(slot), Stored(slot)) << slot;
        }
    }
}

TEST_F(MergeAreaTest, TheTenthArmsGiftComesAgainUntilItIsClaimed) {
    StoreVeteran(3, {{Arm, 1}, {Leg, 1}});
    SaveData::SetIs10thArmGiftShown(false);
    // One short of the tenth arm, so the single purchase below triggers the gift.
    SaveData::SetArmExperience(9);
    StartInMergeArea();
    AffordAnArm();
    Press(ArmButton());
    EXPECT_TRUE(UiInputBlocker::IsBlocking());
    Await("the gift", [] { return TouchPointOf("Take").has_value(); });

    // Stops the game with the gift shown but not taken, after which it must be offered again. The
    // restart after taking it checks the opposite.
    Restart();
    TapOn("Take");
    Restart();
    RunSeconds(3);
    // The purchase used up the money, so this is the gift alone. A second payment would show as
    // 2000.
    EXPECT_EQ(Money(), 1000);
    EXPECT_FALSE(TouchPointOf("Take"));
}

TEST_F(MergeAreaTest, OnlyTheFirstMergeToANewLevelEarnsAnOffer) {
    StoreVeteran(4, {{Arm, 2}, {Arm + 1, 2}, {Leg, 1}, {Storage, 2}, {Storage + 1, 2}});
    SaveData::SetMaximumUnlockedLimbLevel(2);
    StartInMergeArea();
    // Two limbs of level 2 make a 3, above the highest level recorded so far, and that is what
    // earns the offer.
    MoveLimb(Storage, Arm);
    EXPECT_TRUE(SaveData::PopUp::FreeLimbAvailable());
    TapOn("Lose It Button");
    RunSeconds(1);

    // Cleared by hand, so that the second merge to level 3 would be noticed if it set the flag
    // again.
    SaveData::PopUp::SetFreeLimbAvailable(false);
    MoveLimb(Storage + 1, Arm + 1);
    // Confirms that the merge took place, as otherwise the missing offer would mean nothing.
    EXPECT_EQ(Stored(Arm + 1), 3);
    EXPECT_FALSE(SaveData::PopUp::FreeLimbAvailable());
}

// Collects the states the store passes through while the won limbs and slots are handed out, then
// starts the game from each of them, as if it had been stopped there. Wherever it stopped, the
// outcome must be the same, with nothing lost and nothing given twice.
TEST_F(MergeAreaTest, WhatWasWonArrivesOnceWheneverTheGameIsStopped) {
    StoreVeteran(2, {{Arm, 1}, {Leg, 6}});
    SaveData::SetClaimLimbs({5, 2, 7});
    SaveData::SetIsBonusSlotCollected(true);
    SaveData::SetIsLevelEndReachSlotBonusCollected(true);

    std::vector<Prefs::Values> stores;
    afterEachFrame = [&] {
        const auto same = [&](const char* key) { return stores.back().at(key) == Prefs::All().at(key); };
        // The test for an empty list comes first, because the comparison reads the last copy. Only
        // frames that change one of these three keys are kept, which keeps the number of restarts
        // low.
        if (stores.empty() || !same("ClaimLimbs") || !same("AllSlotsData") || !same("BonusSlotCollected"))
            stores.push_back(Prefs::All());
    };
    StartWith(Prefs::All());
    RunSeconds(2);
    // The starts below would otherwise add to the list while the loop is walking through it.
    afterEachFrame = nullptr;
    // Fewer copies would mean that the handing out was not caught between its steps.
    EXPECT_GE(stores.size(), 5u);

    for (const Prefs::Values& store : stores) {
        StartWith(store);
        RunSeconds(2);
        // The best limb fills the empty place, the next replaces a weaker one, and the last opens a slot.
        EXPECT_EQ((std::vector{Stored(Arm + 1), Stored(Arm), Stored(Leg), Stored(Storage + 1)}), (std::vector{7, 5, 6, 2}));
        // The two limbs at the start and the three won make five, less the arm of level 1 that the
        // 5 replaced.
        EXPECT_EQ(Slots().TotalLimbAmount(), 4);
        // The two bonus slots and the one opened for the last limb raise the slot level from 2 to
        // 5.
        EXPECT_EQ(AlienSlotManager::SlotPower(), 5);
        EXPECT_FALSE(UiInputBlocker::IsBlocking());
    }
}

TEST_F(MergeAreaTest, WonLimbsThatFindNoRoomOnTheBodyGoToStorageOrWaitThere) {
    std::map<int, int> limbs{{Storage, 5}, {Storage + 1, 5}};
    // The body is full of limbs at the top level, so nothing won can replace one there.
    for (int slot = 0; slot < Storage; ++slot) limbs[slot] = 9;
    StoreVeteran(AllOpen, limbs);
    SaveData::SetClaimLimbs({3, 9, 9, 9, 9});
    StartWith(Prefs::All());
    RunSeconds(2);
    for (int slot = Storage + 2; slot < SlotCount; ++slot) EXPECT_EQ(Stored(slot), 9);
    // Three of the four nines fill the free storage slots. The remaining 9 and the 3 stay in the
    // claim list, and the stored fives are not thrown out for them.
    EXPECT_EQ(SaveData::ClaimLimbs(), (std::vector{3, 9}));
    EXPECT_FALSE(UiInputBlocker::IsBlocking());

    // A merge makes room for the best of them.
    EnterMergeArea();
    // The two fives merge into a 6 and empty the first storage slot. On the next start the waiting
    // 9 takes it, and the 3 goes on waiting.
    MoveLimb(Storage, Storage + 1);
    ASSERT_EQ(Stored(Storage + 1), 6);
    StartWith(Prefs::All());
    RunSeconds(2);
    EXPECT_EQ(Stored(Storage), 9);
    EXPECT_EQ(SaveData::ClaimLimbs(), std::vector{3});
}

TEST_F(MergeAreaTest, ABonusSlotWaitsForTheMapWithoutBlockingIt) {
    StoreVeteran(1, {{Arm, 1}, {Leg, 1}});
    SaveData::SetIsMapTutorialCompleted(true);
    SaveData::SetIsUfoReached(true);
    SaveData::SetIsLevelEndReachSlotBonusCollected(true);
    StartWith(Prefs::All());
    RunSeconds(8);
    ASSERT_TRUE(UiMapManager::IsMapAnimating());
    // While the map is animating the slot must stay closed, and input must stay free, or the
    // player could not close the map.
    EXPECT_FALSE(UiInputBlocker::IsBlocking() || Slot(Arm + 1).IsUnlocked());

    TapOn("Close");
    Await("the slot", [] { return Slot(Arm + 1).IsUnlocked(); });
}

TEST_F(MergeAreaTest, LimbsWonInABonusLevelWaitForTheNextMergeArea) {
    StoreVeteran(2, {{Arm, 1}, {Leg, 1}});
    StartWith(Prefs::All());
    const std::vector<int> layout = SaveData::AllSlotsData();
    BonusLevelManager::Instance()->Init();
    BonusLevelManager::Instance()->ActivateBonusLevel();
    GameManager::ReloadLevel();
    // The reload takes some frames, and limbs granted before it ends would not test the bonus
    // level.
    ASSERT_TRUE(RunUntil([] { return GameManager::CurrentState() != GameStates::LoadingLevel; }));
    Slots().AddBundleLimbs({LimbTypes::Type5});
    Slots().AddLegAnywhere(LimbTypes::Type4);
    RunSeconds(1);
    // In a bonus level neither way of granting may touch the stored layout. The limbs are handed
    // over at the next normal start, where the 5 fills the empty arm slot and the 4 replaces the
    // arm of level 1.
    EXPECT_EQ(SaveData::AllSlotsData(), layout);

    StartWith(Prefs::All());
    EXPECT_EQ(Stored(Arm + 1), 5);
    EXPECT_EQ(Stored(Arm), 4);
}

TEST_F(MergeAreaTest, TheShortestBodyStandsAQuarterLargerThanTheLongest) {
    // One arm is the shortest body and sixteen fill every arm slot. The scale goes from 1.25 down
    // to 1, so that a long body still fits the view.
    for (auto [arms, scale] : {std::pair{1, 1.25f}, {16, 1.f}}) {
        NewApplication();
        StartGame({.arms = std::vector<int>(size_t(arms), 2)});
        EnterMergeArea();
        RunSeconds(1);
        EXPECT_NEAR(Alien().Owner().LocalScale().x, scale, 1e-4f) << arms;
    }
}

TEST_F(MergeAreaTest, EverySlotOfTheLongestBodyIsAFingertipWide) {
    // Nine millimetres in inches. Multiplied by the dots per inch of the screen, it gives the
    // least width in pixels that a finger can hit reliably.
    constexpr float Fingertip = 9 / 25.4f;
    for (Vec2 size : {Vec2(540, 960), Vec2(540, 1260), Vec2(720, 960), Vec2(1080, 1920)}) {
        NewApplication();
        // The size is set before the game starts, so that the merge area is laid out for it from
        // the beginning.
        Screen::SetSize(int(size.x), int(size.y));
        StartGame({.arms = std::vector<int>(16, 3), .legs = std::vector<int>(4, 2)});
        EnterMergeArea();
        RunSeconds(1);
        for (Ref<LimbSlot> slot : Slots().allSlots) {
            // A locked slot would not be a target for the finger, so this makes sure that the body
            // really has its full length.
            ASSERT_TRUE(slot->IsUnlocked());
            EXPECT_GE(EventSystem::ScreenRect(slot->Owner())->Size().x, Fingertip * Screen::Dpi())
                << slot->Owner().Name() << " at " << size.x << "x" << size.y;
        }
    }
}

}  // namespace
