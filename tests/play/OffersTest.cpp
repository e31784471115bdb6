/*
 * Plays through the game's offers as a player would, by tapping popups and sitting through ads,
 * and checks what is granted, spent and remembered. StartGame's `prepare` stores the values that
 * make an offer due before the game opens. Answer and its two short forms then settle the popup,
 * and the test reads the wallet, the saved data or the time scale. Saved values outlive
 * LoadLevel's restart while scene objects do not, so components are looked up again after it.
 */
#include "game/flow/SaveData.h"
#include "game/levels/LevelManager.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/Text.h"
#include "platform/device/AdService.h"
#include "player/LimbManager.h"
#include "player/mini/MiniPlayerManager.h"
#include "progression/currency/CurrencyManager.h"
#include "progression/merge/AlienSlotManager.h"
#include "progression/merge/ArmExperienceBar.h"
#include "progression/merge/LimbSlot.h"
#include "progression/offers/OfferManager.h"
#include "progression/upgrades/TarvoUpgradeManager.h"
#include "services/offers/TarvoIap.h"
#include "support/GameTest.h"
#include "ui/offers/UiPopup10thArmGift.h"
#include "ui/offers/UiRunOfferPopups.h"
#include "ui/offers/UiUpgradeOfferPopups.h"
#include "ui/popups/UiPopupPanelManager.h"
#include "ui/shop/UiShopButtons.h"
#include "ui/shop/UiShopElement.h"
#include "ui/shop/UiStatusBar.h"
#include "ui/shop/UiStorePopups.h"

namespace {

// Nothing stands on this road before its end at 30, which leaves time for popups during the run.
constexpr const char* EmptyRoad = "30,F,Level End";
constexpr const char* GateOfferKey = "ArmGateUpgradeOfferLevel";

// Passing true also finds components on inactive objects, which closed popups and hidden shop
// cards need. The result is dereferenced unchecked, so T must exist in the scene.
template <class T> T& The() { return *FindComponent<T>(true); }
double Held(CurrencyType type) { return CurrencyManager::GetAmount(type); }
int GateLevel() { return TarvoUpgradeManager::GetLevel(UpgradeType::PermanentGateArmBaseLevel); }

class OffersTest : public GameTest {
protected:
    /// Taps the popup's button, sits through the ad if one comes, and lets things settle.
    template <class Popup> void Answer(const char* button) {
        TapOn(*The<Popup>().Owner().Find(button));
        if (AdService::Get().Showing()) {
            // Stays a little beyond the reward time, so that closing the ad counts as having
            // watched it. The second check is there because the ad may be gone by then, which
            // leaves nothing to close.
            RunSeconds(AdService::RewardSeconds + 0.1);
            if (AdService::Get().Showing()) Tap(AdService::Get().CloseButtonPosition());
        }
        RunSeconds(2);
    }
    template <class Popup> void Take() { Answer<Popup>("Take"); }
    template <class Popup> void Decline() { Answer<Popup>("Lose It Button"); }

    void LoadLevel(int level) {
        // The level is stored first, because the restarted game takes its level, and with it the
        // offers that are due, from the saved data.
        SaveData::SetCurrentLevel(level);
        Restart();
        RunSeconds(1);
    }
};

TEST_F(OffersTest, TheGateOfferComesAtItsLevelsAndEachAnswerPostponesIt) {
    using Popup = UIPopupArmGateBaseLevelUpgrade;
    // The one SkipIt pays for the first Take, so the wallet is empty afterwards. The stored 0
    // makes the offer due from its first level on.
    StartGame({.skipIts = 1, .prepare = [] { TKPlayerPrefs::SetInt(GateOfferKey, 0); }});
    // A copy, so that the list stays valid through the restarts below.
    const std::vector<int> levels = OfferManager::Instance()->armGateUpgradeOfferLevels;
    LoadLevel(levels[0] - 1);
    EXPECT_FALSE(The<Popup>().IsOpen());

    LoadLevel(levels[0]);
    EXPECT_EQ(The<Popup>().infoText->PlainText(), "Upgrade Arm Gate start level to LEVEL 2 !");
    Take<Popup>();
    EXPECT_EQ(GateLevel(), 2);
    EXPECT_EQ(Held(CurrencyType::Skipit), 0);
    // Accepting moves the next offer to the second listed level. Declining there moves it 5 levels
    // on, so with a second level of 10 it would return at 15.
    EXPECT_EQ(TKPlayerPrefs::GetInt(GateOfferKey), levels[1]);

    LoadLevel(levels[1]);
    Decline<Popup>();
    EXPECT_EQ(GateLevel(), 2);
    EXPECT_EQ(TKPlayerPrefs::GetInt(GateOfferKey), levels[1] + 5);
}

TEST_F(OffersTest, WhateverAFlakyNetworkDoesAnOfferIsGrantedOnceAndTheGameGoesOn) {
    using Popup = UIPopupArmGateBaseLevelUpgrade;
    StartGame();
    AdService::Get().SetBehaviour(AdBehaviour::Flaky);
    for (int level = 2; level <= 9; ++level) {
        // Opens the popup directly, whatever level is due. A failed ad leaves it open and Take is
        // tried again, and the level check then shows that the retries together granted exactly
        // one step.
        UiPopupPanelManager::Instance()->TestPopupArmGateBaseLevelUpgrade();
        while (The<Popup>().IsOpen()) Take<Popup>();
        ASSERT_EQ(GateLevel(), level);
    }
    // Eight rounds have raised the gate from 1 to 9, where there is nothing left to offer.
    EXPECT_FALSE(OfferManager::Instance()->WillOfferArmGateUpgrade());
    EnterMergeArea();
}

TEST_F(OffersTest, TheMultiplierIsOfferedOncePerLoopAndStaysOnItsButton) {
    using Popup = UiPopupMoneyMultiplier;
    // Level 30 falls in loop 1 and the stored 0 is behind it, so the popup comes up by itself.
    // After the answer the same level must not bring it again.
    StartGame({.level = 30, .prepare = [] { SaveData::SetIsMoneyLoopMultiplierShown(0); }});
    ASSERT_EQ(LevelManager::Instance()->LoopCount(), 1);
    Decline<Popup>();
    LoadLevel(30);
    EXPECT_FALSE(The<Popup>().IsOpen());

    TapOn(The<UiOfferMoneyMultiplierButton>().Owner());
    EXPECT_EQ(The<Popup>().multiplierText->GetText(), "x1.5");
    // No SkipIt was given at the start, so this is paid with an ad, whose placement is checked
    // next.
    Take<Popup>();
    EXPECT_EQ(AdService::Get().Placement(), "rewarded_add_moneymultiplier");
    EXPECT_EQ(SaveData::MoneyLoopMultiplier(), 1);
    // Once the multiplier is owned, the offer's button makes way for the badge in the status bar.
    EXPECT_FALSE(EventSystem::IsShown(The<UiOfferMoneyMultiplierButton>().Owner()));
    EXPECT_TRUE(EventSystem::IsShown(The<UiStatusBarMoneyMultiplier>().Owner()));
}

TEST_F(OffersTest, AMergeToANewLevelOffersAFreeLimbThatWaitsOnItsButton) {
    using Popup = UiPopupFreeLimbOffer;
    StartGame({.arms = {2, 2}});
    EnterMergeArea();
    RunSeconds(2);
    const auto& slots = AlienSlotManager::Instance()->allSlots;
    // Drops the second level 2 limb on the first, which uses up both in the merge.
    DragInWorld(slots[1]->Owner().Position(), slots[0]->Owner().Position());
    Decline<Popup>();
    EXPECT_EQ(The<Popup>().toLevelText->GetText(), "Level2");
    // No level 2 limb is left after the merge, and declining gave none. The single one counted
    // later must therefore come from the offer.
    EXPECT_EQ(std::ranges::count(SaveData::AllSlotsData(), 2), 0);

    TapOn(The<UiOfferFreeLimbButton>().Owner());
    Take<Popup>();
    EXPECT_EQ(std::ranges::count(SaveData::AllSlotsData(), 2), 1);
    EXPECT_FALSE(SaveData::PopUp::FreeLimbAvailable());
    EXPECT_FALSE(EventSystem::IsShown(The<UiOfferFreeLimbButton>().Owner()));
}

TEST_F(OffersTest, BuyingLimbsBringsTheGiftAndThenTheNextArmLevel) {
    StartGame();
    EnterMergeArea();
    // Adds experience one point at a time and asks after each, so that it stops at the first
    // moment the offer is due and can't step over it.
    auto gainUntil = [](bool (*isDue)()) {
        while (!isDue()) ArmExperienceBar::Instance()->AddExperience(1);
    };
    gainUntil(ArmExperienceBar::isFirst10thArmGift);
    Take<UiPopup10thArmGift>();
    EXPECT_EQ(Held(CurrencyType::Money), 1000);
    // This SkipIt pays for the arm level below, which is why the wallet is back at 0 there.
    EXPECT_EQ(Held(CurrencyType::Skipit), 1);
    EXPECT_TRUE(SaveData::Is10thArmGiftShown());

    gainUntil(ArmExperienceBar::isOffer);
    const int level = ArmExperienceBar::CurrentLevel();
    Take<UiPopupNewLegBaseLevelUpgrade>();
    EXPECT_EQ(ArmExperienceBar::CurrentLevel(), level + 1);
    EXPECT_EQ(Held(CurrencyType::Skipit), 0);
    StartRun();
}

TEST_F(OffersTest, ExtraArmsPauseTheRunAndAreFreeOnlyTheFirstTime) {
    using Popup = UiPopupExtraLegOffer;
    StartGame({.level = 4, .skipIts = 1, .sheet = EmptyRoad, .prepare = [] { SaveData::SetExtra2ArmsFirstShown(false); }});
    StartRun();
    const int arms = LimbManager::Instance()->ActiveArmCount();
    RunSeconds(4);
    // The offer holds the time scale at 0 while it is open, and the answer sets it back to 1.
    EXPECT_EQ(Time::Scale(), 0);
    // The first, free offer can't be declined, and its Take leaves the SkipIt unspent.
    EXPECT_FALSE(TouchPointOf("Lose It Button"));
    Take<Popup>();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(LimbManager::Instance()->ActiveArmCount(), arms + 2);
    EXPECT_EQ(Held(CurrencyType::Skipit), 1);

    LoadLevel(5);
    StartRun();
    TapOn(The<UiExtraLegAdButton>().Owner());
    Decline<Popup>();
    EXPECT_EQ(Time::Scale(), 1);
    TapOn(The<UiExtraLegAdButton>().Owner());
    Take<Popup>();
    // Again two more than at the start and not four, because the free pair lasted for its own run
    // only.
    EXPECT_EQ(LimbManager::Instance()->ActiveArmCount(), arms + 2);
    EXPECT_EQ(Held(CurrencyType::Skipit), 0);
    EXPECT_FALSE(EventSystem::IsShown(The<UiExtraLegAdButton>().Owner()));
}

TEST_F(OffersTest, TheFreeMiniAlienPutsThePermanentOneInTheShop) {
    StartGame({.level = 5, .sheet = EmptyRoad, .prepare = [] { SaveData::SetMiniAlienFirstShown(false); }});
    // The reference is kept across the run, which works because nothing here reloads the scene.
    const GameObject& card = The<UiShopMiniAlien>().Owner();
    EXPECT_FALSE(card.IsActiveInHierarchy());
    StartRun();
    Take<UiPopupMiniAlienAdOffer>();
    EXPECT_EQ(MiniPlayerManager::Instance()->MiniPlayers().size(), 1u);
    EXPECT_TRUE(card.IsActiveInHierarchy());
}

TEST_F(OffersTest, AnOfferThatClosesOverAnotherUncoversItAndLeavesTheRunPaused) {
    StartGame({.level = 5, .sheet = EmptyRoad, .prepare = [] { SaveData::SetMiniAlienFirstShown(false); }});
    StartRun();
    // Gives the mini alien offer time to open, so that the next popup lands on top of it.
    RunSeconds(4);
    UiPopupPanelManager::Instance()->ShowPopupDirectly(PopupPanelType::ExtraLegOffer);
    Decline<UiPopupExtraLegOffer>();
    // The lower offer is still open, so closing the upper one must not start the clock again. That
    // is left to the last popup's answer.
    EXPECT_EQ(Time::Scale(), 0);
    Take<UiPopupMiniAlienAdOffer>();
    EXPECT_EQ(MiniPlayerManager::Instance()->MiniPlayers().size(), 1u);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(OffersTest, TheQueueSellsTheSpecialOfferAndThenADayWithoutAds) {
    StartGame({.level = 12, .prepare = [] {
                   TarvoIap::SetIsSpecialOfferShown(false);
                   TKPlayerPrefs::SetBool("PurchasedSpecialOffer", false);
                   TKPlayerPrefs::SetBool("isFirstSession", false);
                   TKPlayerPrefs::SetBool("isFirstInterstitialShown", true);
               }});
    Answer<UiPopupSpecialOfferPurchase>("Buy");
    // The offer lasts four hours and a few seconds have already gone, so the text, which drops the
    // seconds, reads 3h 59m.
    EXPECT_EQ(The<UiPopupSpecialOfferPurchase>().timerText->GetText(), "Offer Ends In: 3h 59m");
    EXPECT_EQ(Held(CurrencyType::Money), 1000);
    EXPECT_EQ(Held(CurrencyType::Skipit), 6);
    // The second offer was waiting behind the first and can be answered only once that one is
    // settled.
    Answer<UiPopupNoAdsLimitedPurchase>("Buy");
    EXPECT_TRUE(TarvoIap::IsLimitedNoAdsActive());
    EnterMergeArea();
}

TEST_F(OffersTest, AQueuedTimeShiftAdvancesOneLevelOnly) {
    StartGame({.level = 2});
    UiPopupPanelManager::Instance()->ShowTimeshift();
    // Reloads at once, while the time shift is still queued. If it were played both before and
    // after the reload, the level would end at 4 instead of 3.
    GameManager::ReloadLevel();
    RunSeconds(30);
    EXPECT_EQ(SaveData::CurrentLevel(), 3);
    EXPECT_TRUE(UiPopupPanelManager::Instance()->Queue().empty());
}

}  // namespace
