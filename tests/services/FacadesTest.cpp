/*
 * Drives the advertising, purchase and analytics facades against the test services, and checks
 * what the player sees and what the services receive. Launch begins a run at a given level, Skip
 * moves time on, and SitThroughInterstitial asks for an ad and closes it if one came. Limits are
 * tried just before they end and again when they are reached. Rewards, purchase events and
 * analytics are recorded in order and compared as a whole.
 */
#include "platform/device/AdService.h"
#include "services/ServicesTest.h"
#include "services/ads/TarvoAds.h"
#include "services/analytics/TarvoAnalytics.h"
#include "services/offers/TarvoIap.h"

namespace {

using namespace std::chrono_literals;

class FacadesTest : public ServicesTest {
protected:
    /// Whether one showed.
    bool SitThroughInterstitial() {
        TarvoAds::ShowInterstitial("test");
        // The ad needs a frame to appear before Showing can be asked.
        RunFrames();
        if (!AdService::Get().Showing()) return false;
        // Closed at once, so an ad left open cannot disturb the next request.
        Tap(AdService::Get().CloseButtonPosition());
        return true;
    }
};

TEST_F(FacadesTest, InterstitialsArePacedByLevelTimeAndAdRemoval) {
    Launch(5);
    EXPECT_FALSE(SitThroughInterstitial());
    SaveData::SetCurrentLevel(6);
    // Level 6 is the first with interstitials. The one refused at level 5 did not start the pause,
    // or this one would be refused as well.
    EXPECT_TRUE(SitThroughInterstitial());
    Skip(119s);
    EXPECT_FALSE(SitThroughInterstitial());
    // Completes 120 seconds since the last ad shown. The refused attempt a second earlier must not
    // start the pause again.
    Skip(1s);
    EXPECT_TRUE(SitThroughInterstitial());

    TarvoIap::SetLimitedNoAdsPurchaseTime(WallClock::UtcNow());
    Skip(24h - 1s);
    EXPECT_FALSE(SitThroughInterstitial());
    Skip(1s);
    EXPECT_TRUE(SitThroughInterstitial());
}

TEST_F(FacadesTest, AnInterstitialOrAnAdRemovalStoredAheadOfTheClockCountsFromNow) {
    // The clock was set back a year since both.
    Launch(6);
    TKPlayerPrefs::SetLong("lastInterstitialTime", TKPlayerPrefs::ToFileTime(WallClock::UtcNow() + std::chrono::years(1)));
    // Taken as shown just now, so it holds back the next ad for the usual 120 seconds and not for
    // a year.
    EXPECT_FALSE(SitThroughInterstitial());
    Skip(120s);
    EXPECT_TRUE(SitThroughInterstitial());

    TarvoIap::SetLimitedNoAdsPurchaseTime(WallClock::UtcNow() + std::chrono::years(1));
    // A purchase dated a year ahead gives no more than the full 24 hours.
    EXPECT_EQ(TarvoIap::LimitedNoAdsTimeLeft(), 24h);
    Skip(24h - 1s);
    EXPECT_FALSE(SitThroughInterstitial());
    Skip(1s);
    EXPECT_TRUE(SitThroughInterstitial());
}

TEST_F(FacadesTest, AdRemovalIsOfferedAfterCertainInterstitialsAndInLaterRuns) {
    Launch(8);
    std::vector<int> offeredAfter;
    // Runs past 40 to show that the offers after 1, 10, 20 and 30 do not go on every tenth time.
    for (int count = 1; count <= 41; ++count) {
        ASSERT_TRUE(SitThroughInterstitial());
        if (TarvoAds::CanShowNoAdsOffer()) offeredAfter.push_back(count);
        // Exactly the pause between two interstitials. Anything shorter would fail the assertion
        // at the top of the loop.
        Skip(2min);
    }
    EXPECT_EQ(offeredAfter, (std::vector{1, 10, 20, 30}));

    // Level 8 is high enough, but this is still the first run. The second run is refused at level
    // 7 and accepted at 8, until the offer has been shown.
    EXPECT_FALSE(TarvoAds::CanShowLimitedNoAdsOffer());
    Launch(7);
    EXPECT_FALSE(TarvoAds::CanShowLimitedNoAdsOffer());
    SaveData::SetCurrentLevel(8);
    EXPECT_TRUE(TarvoAds::CanShowLimitedNoAdsOffer());
    TarvoAds::SetIsLimitedAdsOfferShown();
    EXPECT_FALSE(TarvoAds::CanShowLimitedNoAdsOffer());
}

TEST_F(FacadesTest, TheBannerComesAfterTheFirstLevelAndGoesWithAdRemoval) {
    Launch(0);
    RunSeconds(6);
    EXPECT_FALSE(TarvoAds::IsBannerOn());
    SaveData::SetCurrentLevel(1);
    RunFrames();
    EXPECT_GT(TarvoAds::GetBannerHeight(), 0);
    TarvoIap::SetIsPermaNoAdsActive(true);
    // No frame has run since the purchase, so the banner must already count as gone.
    EXPECT_FALSE(TarvoAds::IsBannerOn());
    EXPECT_EQ(TarvoAds::GetBannerHeight(), 0);
}

TEST_F(FacadesTest, EveryVideoWatchedIsGrantedOnceToItsOwnRequestEvenWhenLate) {
    Launch(0);
    AdService& ads = AdService::Get();
    ads.SetBehaviour(AdBehaviour::Flaky);
    // Requests are noted by number, so comparing the lists finds a reward that is lost, doubled,
    // out of order or given to another request.
    std::vector<int> watched, granted;
    for (int request = 0; request < 40; ++request) {
        TarvoAds::ShowRewarded("test", [&granted, request] { granted.push_back(request); });
        // Just past the time that earns the reward, so closing the ad now counts as having watched
        // it.
        RunSeconds(AdService::RewardSeconds + 0.1);
        // With flaky ads a request may show nothing. It is not noted as watched, so it must not be
        // granted either.
        if (!ads.Showing()) continue;
        watched.push_back(request);
        Tap(ads.CloseButtonPosition());
    }
    // Leaves time for rewards that arrive after their ad was closed.
    RunSeconds(2);
    EXPECT_EQ(granted, watched);
}

TEST_F(FacadesTest, TheCombinedOfferSucceedsThreeTimesEachAlreadyOwned) {
    Launch(0);
    std::string events;
    auto note = [&](const char* what) {
        // The returned handler outlives this call, so it keeps its own copy of the word and refers
        // only to the string outside.
        return [&events, what](PurchaseType type) {
            events += fmt::format("{} {}{}; ", what, ToString(type), TarvoIap::IsPurchased(type) ? " owned" : "");
        };
    };
    TarvoIap::PurchaseInitiated.Add(owner, note("begin"));
    TarvoIap::PurchaseSucceeded.Add(owner, note("got"));
    TarvoIap::PurchaseFinished.Add(owner, note("end"));
    TarvoIap::Purchase(PurchaseType::MiniAlienNoAds);
    TarvoIap::Purchase(PurchaseType::Money1);
    // The three successes of the combined offer read as owned, so both parts are granted before
    // the first is announced. Money1 never becomes owned.
    EXPECT_EQ(events,
              "begin MiniAlienNoAds; got MiniAlienNoAds owned; got MiniAlien owned; got NoAds owned; end MiniAlienNoAds owned; "
              "begin Money1; got Money1; end Money1; ");
}

TEST_F(FacadesTest, AnalyticsReachTheServiceInItsForms) {
    Launch(0);
    TarvoAnalytics::LevelStartEvent(12);
    TarvoAnalytics::LevelCompleteEvent(12);
    TarvoAnalytics::SendEvent("dropped", 1);
    // The negative amount makes this a sink in the expected flow.
    TarvoAnalytics::ResourceEvent(-5, "Money", 10, "Range", "Range");
    TarvoAnalytics::UpgradeEvent("Range", 2);
    TarvoAnalytics::UfoReachedEvent(3, 27);
    // Only key2 gets through, with its number as text. The empty key3 and the unlisted key are
    // left out, and the score that is not a number is left out with a logged error.
    TarvoAnalytics::DesignEvent("Odd", {{"key2", 7}, {"key3", {}}, {"other", 1}, {"score", "1x"}});
    EXPECT_EQ(nlohmann::json(analytics), R"([
        {"event": "level_started", "level": 12},
        {"event": "level_completed"},
        {"event": "resource_flow", "flow": "sink", "currency": "Money", "amount": -5, "final_amount": 10,
         "item_type": "Range", "item_id": "Range", "reason": "other"},
        {"event": "item_upgraded", "type": "upgrade", "item_id": "Range", "level": 2, "reason": "other"},
        {"event": "design", "name": "UfoReached", "key1": "UfoLevel_03", "key2": "CurrentLevel_0027"},
        {"event": "design", "name": "Odd", "key2": "7"}])"_json);
    EXPECT_EQ(CountLogged("Value for 'score' cannot be converted to float: 1x"), 1);
}

}  // namespace
