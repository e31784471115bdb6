/*
 * Buys from the shop and its popups by touch and checks that each offer pays out, disappears or
 * comes back as it should. Launch starts the game, Buy scrolls to a card, taps it and compares the
 * wallet before and after, and AnswerPopup does the like for offers outside the shop. Offers with
 * a time limit are tested by moving the wall clock with Skip and running a few frames so that the
 * screen catches up. Purchases stay in the saved data across a Restart, so tests that sell several
 * things depend on their order.
 */
#include <nlohmann/json.hpp>

#include "game/flow/GameManager.h"
#include "game/flow/SaveData.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Text.h"
#include "platform/device/AdService.h"
#include "platform/device/AnalyticsService.h"
#include "platform/device/Input.h"
#include "player/LimbTypes.h"
#include "player/mini/MiniPlayerManager.h"
#include "progression/currency/CurrencyManager.h"
#include "progression/shop/ShopManager.h"
#include "services/ads/TarvoAds.h"
#include "services/offers/TarvoIap.h"
#include "support/GameTest.h"
#include "support/TestInspector.h"
#include "ui/hud/UiInputBlocker.h"
#include "ui/panels/UiPanelInGame.h"
#include "ui/shop/UiShopButtons.h"
#include "ui/shop/UiShopElement.h"
#include "ui/shop/UiShopFreeMoney.h"
#include "ui/shop/UiShopPanelManager.h"
#include "ui/shop/UiShopScrollPanel.h"
#include "ui/shop/UiStatusBar.h"
#include "ui/shop/UiStorePopups.h"

namespace {

using namespace std::chrono_literals;
using enum PurchaseType;

UiShopPanelManager& Shop() { return *UiShopPanelManager::Instance(); }
GameObject& CardOf(PurchaseType type) { return Shop().GetPurchaseData(type)->Element->Owner(); }
// Also finds inactive objects, so a hidden button can be checked with Shows instead of failing the
// lookup.
template <class T> GameObject& ObjectOf() { return FindComponent<T>(true)->Owner(); }
template <class T> bool Shows() { return EventSystem::IsShown(ObjectOf<T>()); }
double Money() { return CurrencyManager::GetAmount(CurrencyType::Money); }
double SkipIts() { return CurrencyManager::GetAmount(CurrencyType::Skipit); }
size_t Companions() { return MiniPlayerManager::Instance()->MiniPlayers().size(); }
// Moves on from the current wall time, so repeated calls add up: 15h 50min and then 8h 10min make
// a full day.
void Skip(TimeSpan span) { WallClock::Set(WallClock::UtcNow() + span); }

class ShopTest : public GameTest {
protected:
    /// At a level from which the banner is up at once.
    void Launch(Action prepare = {}) { StartGame({.level = 8, .prepare = std::move(prepare)}); }

    void OpenShop() {
        // The button is tapped only when the shop is closed, so callers needn't know whether an
        // earlier purchase closed it.
        if (!Shop().IsActive()) TapOn(ObjectOf<UiShopOpenButton>());
        RunSeconds(0.3);
    }

    void CloseShop() {
        TapOn(*Shop().Owner().Find("Close"));
        RunSeconds(0.5);
    }

    /// Drags the shelves until the button is in reach, and taps it.
    void ScrollToAndTap(const GameObject& button) {
        OpenShop();
        // Drags until some point of the button can be touched, 40 times at most. If it is still
        // out of reach then, the tap below is left to fail.
        for (int drags = 0; drags < 40 && !EventSystem::TouchPoint(button); ++drags) {
            // The finger starts at y = 480 and moves 300 towards the side away from the button,
            // bringing the shelves along. A button at y = 100 makes it go to 780, and one at y =
            // 900 to 180.
            const Vec2 from(270, 480), to = from + Vec2(0, EventSystem::ScreenRect(button)->Center().y < from.y ? 300 : -300);
            Input::PostPress(from);
            RunFrames();
            // A first short move of 30 begins the drag before the long one, with a frame for each
            // so that the game sees them as separate moves.
            Input::PostMove(Lerp(from, to, 0.1f));
            RunFrames();
            Input::PostMove(to);
            // The finger rests before it lifts, so that the shelves are not flung on past the
            // button.
            RunSeconds(0.5);
            Input::PostRelease(to);
            RunSeconds(0.5);
        }
        TapOn(button);
    }

    /// Takes the offer, and checks what the wallet gains.
    void Buy(PurchaseType type, double money = 0, double skipIts = 0) {
        SCOPED_TRACE(ToString(type));
        // Only the differences are compared, so purchases can follow each other in one test. An
        // amount left at its default of 0 checks that this currency did not change.
        const double moneyBefore = Money(), skipItsBefore = SkipIts();
        ScrollToAndTap(*CardOf(type).Find("Buy"));
        // Read straight after the tap: a bundle blocks input while its contents are handed over,
        // and other offers must not.
        EXPECT_EQ(UiInputBlocker::IsBlocking(), IsBundle(type));
        RunSeconds(1.6);
        EXPECT_EQ(CountLogged(fmt::format("Purchasing: {}", ToString(type))), 1);
        EXPECT_NEAR(Money() - moneyBefore, money, 1e-6);
        EXPECT_NEAR(SkipIts() - skipItsBefore, skipIts, 1e-6);
    }

    template <class OfferButton, class Popup> void AnswerPopup(const char* answer) {
        TapOn(ObjectOf<OfferButton>());
        TapOn(*ObjectOf<Popup>().Find(answer));
        RunSeconds(1);
        EXPECT_FALSE(FindComponent<Popup>(true)->IsOpen());
    }

    static void StartSpecialOffer() {
        TKPlayerPrefs::SetBool("PurchasedSpecialOffer", false);
        // The offer's four hours count from here, so a launch with this begins with nearly the
        // full time left.
        TarvoIap::SetSpecialOfferShowTime(WallClock::UtcNow());
    }
};

TEST_F(ShopTest, EveryPackAndTheSpecialOfferPayInFull) {
    Launch(StartSpecialOffer);
    EXPECT_TRUE(Shows<UiShopSpecialOfferButton>());
    // Comes first, while the offer is fresh. Its button must stay away after the packs have been
    // bought too.
    Buy(SpecialOffer, 1000, 6);
    EXPECT_FALSE(CardOf(SpecialOffer).IsActiveInHierarchy());
    for (auto [type, amount] : {std::pair{Skip1, 8}, {Skip2, 20}, {Skip3, 50}, {Skip4, 100}, {Skip5, 250}, {Skip6, 500}})
        Buy(type, 0, amount);
    for (auto [type, amount] :
         {std::pair{Money1, 1000}, {Money2, 2000}, {Money3, 5000}, {Money4, 10000}, {Money5, 50000}, {Money6, 100000}})
        Buy(type, amount);
    CloseShop();
    EXPECT_FALSE(Shows<UiShopSpecialOfferButton>());
}

TEST_F(ShopTest, EveryBundleBringsItsCurrenciesAndLimbsAndRemovesTheAds) {
    Launch();
    for (const ShopManager::ShopData& bundle : ShopManager::Instance()->bundleDatas) {
        Buy(bundle.PurchaseType, bundle.MoneyAmount, bundle.SkipItAmount);
        // The next purchase needs touch input again, so the handover has to finish first. It also
        // leaves the shop closed, and the next Buy reopens it.
        ASSERT_TRUE(RunUntil([] { return !UiInputBlocker::IsBlocking(); }));
        EXPECT_FALSE(Shop().IsActive());
        EXPECT_FALSE(CardOf(bundle.PurchaseType).IsActiveSelf());
        // At least, not exactly: an earlier bundle may already have brought a stronger limb than
        // this one's best.
        EXPECT_GE(std::ranges::max(SaveData::AllSlotsData()), int(std::ranges::max(bundle.AlienLimbs)));
    }
    EXPECT_FALSE(TarvoAds::IsBannerOn());
    EXPECT_FALSE(CardOf(NoAds).IsActiveInHierarchy());
    // With the last bundle sold, the object that holds their cards is hidden as well.
    EXPECT_FALSE(CardOf(Bundle1).Parent()->IsActiveSelf());
}

TEST_F(ShopTest, ABundleArrivesOnceAndInFullAfterAKill) {
    Launch();
    // Copied, because the restart below would leave a reference into the old ShopManager.
    const ShopManager::ShopData bundle = *ShopManager::Instance()->GetShopData(Bundle2);
    const double before = Money();
    ScrollToAndTap(*CardOf(Bundle2).Find("Buy"));
    // Restarts right after the tap, before the limbs have been handed over. They wait in the saved
    // claims, and the merge area puts them into slots until that list is empty.
    Restart();
    EnterMergeArea();
    ASSERT_TRUE(RunUntil([] { return SaveData::ClaimLimbs().empty(); }));
    EXPECT_NEAR(Money() - before, bundle.MoneyAmount, 1e-6);
    // One of each: a count of 0 would mean a lost limb, and 2 a second delivery.
    for (LimbTypes limb : bundle.AlienLimbs) EXPECT_EQ(std::ranges::count(SaveData::AllSlotsData(), int(limb)), 1);
    EXPECT_FALSE(CardOf(Bundle2).IsActiveSelf());
}

TEST_F(ShopTest, TheCombinedOfferBringsOneCompanion) {
    Launch();
    Buy(MiniAlienNoAds);
    EXPECT_EQ(Companions(), 1u);
    EXPECT_TRUE(TarvoIap::IsPermaMiniAlienActive() && TarvoIap::IsPermaNoAdsActive());
    // The combined offer contains both permanent ones, so the separate cards and the day without
    // ads have nothing left to sell.
    for (PurchaseType gone : {MiniAlien, MiniAlienNoAds, NoAds, LimitedNoAds}) EXPECT_FALSE(CardOf(gone).IsActiveInHierarchy());
    CloseShop();
    EXPECT_TRUE(Shows<UiStatusBarMiniAlien>());
    EXPECT_FALSE(Shows<UiShopMiniAlienBuyButton>());
}

TEST_F(ShopTest, TheMiniAlienAndAdRemovalAreSoldApartToo) {
    Launch();
    Buy(MiniAlien);
    EXPECT_EQ(Companions(), 1u);
    // Buying the companion alone must leave the ads as they were. Only the second purchase takes
    // the banner down.
    EXPECT_TRUE(TarvoAds::IsBannerOn());
    Buy(NoAds);
    EXPECT_FALSE(TarvoAds::IsBannerOn());
}

TEST_F(ShopTest, StorePopupsSellTheirOfferAndCanBeDeclined) {
    StartGame({.level = 7, .prepare = [] { TKPlayerPrefs::SetBool("isFirstInterstitialShown", true); }});
    // While the combined offer is on show, the button for ad removal alone stays hidden.
    EXPECT_FALSE(Shows<UiShopNoAdsButton>());
    AnswerPopup<UiShopMiniAlienBuyNoAdsButton, UiPopupMiniAlienNoAdsPurchase>("Lose It Button");
    EXPECT_EQ(CountLogged("TarvoIap: Purchase"), 0);
    AnswerPopup<UiShopMiniAlienBuyButton, UiPopupMiniAlienPurchase>("Buy");
    EXPECT_EQ(Companions(), 1u);
    EXPECT_FALSE(Shows<UiShopMiniAlienBuyNoAdsButton>());

    // With the companion owned, the combined offer is gone, and after the restart plain ad removal
    // takes its place.
    Restart();
    AnswerPopup<UiShopNoAdsButton, UiPopupNoAdsPurchase>("Buy");
    EXPECT_TRUE(TarvoIap::IsPermaNoAdsActive());
    EXPECT_FALSE(Shows<UiShopNoAdsButton>());
}

TEST_F(ShopTest, ADayWithoutAdsIsCountedDownAndEnds) {
    Launch();
    Buy(LimitedNoAds);
    EXPECT_FALSE(TarvoAds::IsBannerOn());
    // A day less the seconds since the purchase, with the seconds dropped.
    EXPECT_EQ(FindComponent<UiShopNoAdsTimer>()->timerText->GetText(), "Ends in: 23h 59m");
    EXPECT_FALSE(CardOf(LimitedNoAds).Find("Buy")->IsActiveSelf());
    CloseShop();
    Skip(15h + 50min);
    RunFrames();
    // A little under 8h 10min is left and the badge says 9h, so it rounds up, unlike the timer in
    // the shop.
    EXPECT_EQ(FindComponent<UiStatusBarNoAds>()->timerText->GetText(), "9h");
    // Completes the 24 hours. The seconds spent in between put the clock just beyond the end, so
    // the badge goes and the offer is on sale again.
    Skip(8h + 10min);
    RunFrames();
    EXPECT_FALSE(Shows<UiStatusBarNoAds>());
    EXPECT_TRUE(CardOf(LimitedNoAds).Find("Buy")->IsActiveSelf());
}

TEST_F(ShopTest, TheSpecialOfferEndsAfterFourHours) {
    Launch(StartSpecialOffer);
    // Less than a minute is left, and the offer must still stand both in the shop and on its
    // button. One more minute ends it.
    Skip(4h - 1min);
    RunFrames();
    EXPECT_TRUE(Shows<UiShopSpecialOfferButton>() && CardOf(SpecialOffer).IsActiveInHierarchy());
    Skip(1min);
    RunFrames();
    EXPECT_FALSE(Shows<UiShopSpecialOfferButton>() || CardOf(SpecialOffer).IsActiveInHierarchy());
    EXPECT_FALSE(TarvoIap::IsSpecialOfferShown());
}

TEST_F(ShopTest, FreeMoneyIsFreeThenPaidBySkipItOrAdSixTimesInTwelveHours) {
    Launch();
    std::vector<int> reported;
    AnalyticsService::Get().OnRecord.Add(owner, [&](const std::string& line) {
        // Keeps the score of each FreeMoney record, to show that every grant is reported once and
        // in order.
        if (auto record = nlohmann::json::parse(line); record["name"] == "FreeMoney") reported.push_back(record["score"]);
    });
    // Brings the wallet to exactly 1.05 whatever it held. That pays for one grant, and the 0.05
    // left over shows that no second SkipIt was taken.
    CurrencyManager::CurrencyAdd(1.05 - SkipIts(), CurrencyType::Skipit);
    const double before = Money();
    UiShopFreeMoney& slot = *FindComponent<UiShopFreeMoney>(true);
    auto watchAd = [&](double seconds) {
        TapOn(*slot.freeMoneyButton);
        ASSERT_EQ(AdService::Get().Placement(), "FreeMoney");
        RunSeconds(seconds);
        Tap(AdService::Get().CloseButtonPosition());
    };

    OpenShop();
    EXPECT_EQ(slot.priceText->GetText(), "FREE");
    // The free grant leaves the counter at 5/5, as it is not one of the five that are paid for.
    TapOn(*slot.freeMoneyButton);
    EXPECT_EQ(slot.priceText->GetText(), "<sprite=0>5/5");
    TapOn(*slot.skipItButton);
    // This ad is closed after 1 second, too early for a reward. The SkipIt brought the counter to
    // 4/5 and it must stay there.
    watchAd(1);
    EXPECT_EQ(slot.priceText->GetText(), "<sprite=0>4/5");
    // Four full ads use up the rest: 1 free, 1 by SkipIt and 4 by ad make the six grants checked
    // below.
    for (int i = 0; i < 4; ++i) watchAd(AdService::RewardSeconds + 0.1);
    RunSeconds(2);
    EXPECT_EQ(reported, (std::vector{0, 1, 2, 3, 4, 5}));
    EXPECT_NEAR(Money() - before, 6 * slot.freeMoneyAmount, 1e-6);
    EXPECT_NEAR(SkipIts(), 0.05, 1e-6);
    // The game logs this error once for each grant, so six are expected and taken.
    EXPECT_EQ(TakeError("Free money reward event id fix"), 6);

    // A minute before the twelve hours are over the button must still be out of reach. The next
    // minute makes the slot free again.
    Skip(12h - 1min);
    RunFrames();
    EXPECT_FALSE(EventSystem::TouchPoint(*slot.freeMoneyButton));
    Skip(1min);
    RunFrames();
    EXPECT_EQ(slot.priceText->GetText(), "FREE");
    EXPECT_TRUE(EventSystem::TouchPoint(*slot.freeMoneyButton));
}

TEST_F(ShopTest, ACountersShortcutScrollsToItsPacks) {
    Launch();
    TapOn(*ObjectOf<UiPanelInGame>().Find("MoneyCounter")->Find("ShopShortcut"));
    RunSeconds(1);
    // No drag comes before this, so the shortcut alone must have brought the money packs into
    // reach.
    EXPECT_TRUE(EventSystem::TouchPoint(*CardOf(Money1).Find("Buy")));
}

TEST_F(ShopTest, ItsAuthoringButtonsWorkFromTheInspector) {
    // Set beforehand, so that ResetBuyButton further down has something to clear.
    Launch([] { TarvoIap::SetIsPermaMiniAlienActive(true); });
    UiStatusBarNoAds& badge = *FindComponent<UiStatusBarNoAds>(true);
    for (auto [button, text, width] :
         {std::tuple{"TestWidthMax", "24h", badge.maxWidth}, {"TestWidthMin", "2h", badge.minWidth}}) {
        TestInspector::Press(badge, button);
        EXPECT_EQ(badge.timerText->GetText(), text);
        EXPECT_EQ(badge.rectTransform->Size().x, width);
    }

    TestInspector::Press(*FindComponent<UiShopMiniAlienBuyButton>(true), "ResetBuyButton");
    EXPECT_FALSE(TarvoIap::IsPermaMiniAlienActive());

    // Money6 lies far enough down to make the shelves scroll. The assertion on their position
    // makes sure that the reset to 0 starts from somewhere else.
    ScrollToAndTap(*CardOf(Money6).Find("Buy"));
    RunSeconds(1.6);
    const Ref<RectTransform> shelves = Shop().scrollPanel->rectTransform;
    ASSERT_GT(shelves->AnchoredPosition().y, 0);
    TestInspector::Press(Shop(), "TestPanelPos");
    EXPECT_EQ(shelves->AnchoredPosition().y, 0);
}

}  // namespace
