/*
 * Plays a level to its end and checks what the closing panel pays and which buttons it offers.
 * Finish brings the panel up with a given sum, ClaimAt stops the needle in a zone and notes the
 * money, WatchAd sees the ad through or breaks it off, and Gain lets the payment arrive and
 * subtracts the noted amount. Gain therefore needs a ClaimAt, or moneyAtClaim set by hand, before
 * it.
 */
#include "game/flow/GameManager.h"
#include "game/flow/SaveData.h"
#include "game/flow/SessionData.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/device/AdService.h"
#include "progression/currency/CurrencyManager.h"
#include "support/GameTest.h"
#include "ui/levelend/LevelEndBonusReward.h"
#include "ui/levelend/StarsAnimation.h"
#include "ui/panels/UiPanelLevelComplete.h"

namespace {

class LevelEndTest : public GameTest {
protected:
    static UiPanelLevelComplete& Panel() { return *FindComponent<UiPanelLevelComplete>(true); }
    static LevelEndBonusReward& Reward() { return *Panel().levelEndBonusRewardPanel; }
    static std::optional<Vec2> Reach(std::string_view button) { return EventSystem::TouchPoint(*Panel().Owner().Find(button)); }

    void Finish(float collected, double skipIts = 0) {
        StartGame({.skipIts = skipIts, .sheet = "3,F,Level End"});
        StartRun();
        FinishRun();
        // Replaces what the run itself brought in, so that the sums below are exact. It has to
        // happen before the panel comes up and reads it.
        SessionData::Instance()->CollectedMoneyInLevel = collected;
        ASSERT_TRUE(RunUntil([] { return Reward().IsSwinging() || Reach("Continue"); }));
    }

    /// Stops the needle in a zone that it has just entered.
    void ClaimAt(float multiplier) {
        RunSeconds(2);
        // Waits until the needle is out of the zone and then until it enters, so that the tap has
        // nearly the whole crossing to land in. Starting inside the zone, it might come just as
        // the needle leaves.
        ASSERT_TRUE(RunUntil([&] { return Reward().CurrentMultiplier() != multiplier; }));
        ASSERT_TRUE(RunUntil([&] { return Reward().CurrentMultiplier() == multiplier; }));
        moneyAtClaim = CurrencyManager::GetAmount(CurrencyType::Money);
        TapOn("ClaimMultiplier");
        ASSERT_EQ(Reward().CurrentMultiplier(), multiplier);
    }

    void WatchAd(bool toTheEnd) {
        // Without toTheEnd the ad is closed as soon as it shows, with time still left, and so
        // earns no reward.
        ASSERT_TRUE(RunUntil([&] { return ads.Showing() && (!toTheEnd || ads.SecondsLeft() <= 0); }));
        Tap(ads.CloseButtonPosition());
    }

    double Gain() {
        RunSeconds(4);
        return CurrencyManager::GetAmount(CurrencyType::Money) - moneyAtClaim;
    }

    AdService& ads = AdService::Get();
    double moneyAtClaim = 0;
};

TEST_F(LevelEndTest, WatchedAdPaysTheZoneAndOneTapLeadsOn) {
    Finish(137);
    EXPECT_EQ(Reward().earnedText->GetText(), "<sprite=0> 137");
    EXPECT_EQ(Reward().claimAmountText->GetText(), "<sprite=0> 137") << "right before the needle has changed zones";
    EXPECT_FALSE(Reach("NoThanksButton"));
    EXPECT_FALSE(Reach("Continue"));

    ClaimAt(3);
    WatchAd(true);
    // The gain is what the claim adds to the collected sum: 137 * (3 - 1) = 274.
    EXPECT_NEAR(Gain(), 274, 1e-6);
    for (Ref<LevelCompleteStar> star : Panel().starsAnimation->stars) EXPECT_EQ(star->starImage->color.a, 1);

    TapOn("Continue");
    // A second call right after the tap must not carry the player past level 1.
    Panel().OnTapToContinueClick();
    ASSERT_TRUE(RunUntil([] { return !Panel().Owner().IsActiveSelf(); }));
    EXPECT_EQ(SaveData::CurrentLevel(), 1);
}

TEST_F(LevelEndTest, SkipItPaysInsteadOfAnAd) {
    Finish(900, 1);
    ClaimAt(2);
    EXPECT_NEAR(Gain(), 900, 1e-6);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Skipit), 0);
    EXPECT_FALSE(ads.Showing());
    EXPECT_TRUE(Reach("Continue"));
}

TEST_F(LevelEndTest, FailedOrAbandonedAdReturnsToSwingingAndALateGrantPaysItsOwnZoneOnce) {
    Finish(100);
    ads.SetBehaviour(AdBehaviour::None);
    ClaimAt(2);
    EXPECT_EQ(Gain(), 0);
    EXPECT_TRUE(Reward().IsSwinging());

    ads.SetBehaviour(AdBehaviour::Fill);
    ClaimAt(3);
    WatchAd(false);
    EXPECT_EQ(Gain(), 0);
    // The grant comes only after the next claim's tap.
    ClaimAt(5);
    ads.OnRewardGranted.Raise();
    ads.OnRewardGranted.Raise();
    // The grant belongs to the abandoned claim in zone 3 and pays 100 * (3 - 1) = 200, not the 400
    // of zone 5, and only once although it is raised twice.
    EXPECT_NEAR(Gain(), 200, 1e-6);
    EXPECT_FALSE(Reach("ClaimMultiplier"));
    EXPECT_TRUE(Reach("Continue"));
}

TEST_F(LevelEndTest, AGrantHandedOverAsTheNextAdIsRequestedIsTheShowingsOnlyPayment) {
    Finish(100);
    ClaimAt(3);
    WatchAd(false);
    EXPECT_EQ(Gain(), 0);
    // The network still owes the first grant, and gives it at the next request, as the facade asks for the new ad.
    bool owed = true;
    Log::OnEntry().Add(owner, [&](const LogEntry& entry) {
        // The exchange is reached only when the text matches, so other entries leave the debt
        // standing, and the first request settles it for good.
        if (entry.text.starts_with("TarvoAds_Orvel: ShowRewarded") && std::exchange(owed, false)) ads.OnRewardGranted.Raise();
    });
    ClaimAt(5);
    WatchAd(true);
    EXPECT_FALSE(owed);
    // The late grant pays zone 3. The second ad, though watched to the end, must not add the 400
    // of zone 5.
    EXPECT_NEAR(Gain(), 200, 1e-6);
    EXPECT_TRUE(Reach("Continue"));
}

TEST_F(LevelEndTest, AClaimOfNothingCostsNothing) {
    for (double skipIts : {0.0, 1.0}) {
        SCOPED_TRACE(skipIts);
        NewApplication();
        Finish(0, skipIts);
        EXPECT_EQ(Reward().claimAmountText->GetText(), "<sprite=0> 0");
        ClaimAt(3);
        EXPECT_EQ(Gain(), 0);
        EXPECT_EQ(CountLogged("ShowRewarded"), 0);
        // A skip-it the player owns must not be spent on a claim worth nothing.
        EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Skipit), skipIts);
        EXPECT_TRUE(Reach("Continue"));
    }
}

TEST_F(LevelEndTest, NoThanksPaysNothing) {
    Finish(100);
    RunSeconds(3);
    moneyAtClaim = CurrencyManager::GetAmount(CurrencyType::Money);
    TapOn("NoThanksButton");
    // An ad may follow the refusal. It is watched to the end to show that even then nothing is
    // paid.
    if (ads.Showing()) WatchAd(true);
    EXPECT_EQ(Gain(), 0);
    EXPECT_TRUE(Reach("Continue"));
}

TEST_F(LevelEndTest, WithoutAnAdTheTapIsOfferedAtOnce) {
    // Set before Finish, so that the panel finds no ad when it comes up.
    ads.SetBehaviour(AdBehaviour::None);
    Finish(100);
    EXPECT_TRUE(Reach("Continue"));
    EXPECT_FALSE(Reach("ClaimMultiplier"));
}

}  // namespace
