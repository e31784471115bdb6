/*
 * Sends money to the counter as coins, streams and bursts and checks that the stored amount ends
 * up exact. Payment is spread over the flight: the balance rises as coins arrive, not when they
 * are sent. The tests therefore compare the balance before, during and after the flight, and
 * interrupt it in between.
 */
#include "content/currency/Counters.h"
#include "play/MergeAreaFixture.h"
#include "progression/currency/CurrencyFlowObject.h"
#include "progression/currency/CurrencyFlowParticle.h"
#include "progression/currency/UiCurrency.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/UiPanelInGame.h"

namespace {

class CurrencyFlowTest : public MergeAreaFixture {
protected:
    void SetUp() override {
        StoreVeteran(1, {{Arm, 1}, {Leg, 1}});
        StartWith(Prefs::All());
        RunSeconds(1);
    }

    static GameObject& Sender() { return UIManager::Instance()->Owner(); }
    static UiCurrency& Counter() {
        return *UIManager::Instance()->ingamePanel->Owner().Find("MoneyCounter")->GetComponent<UiCurrency>();
    }
};

TEST_F(CurrencyFlowTest, TheCounterRisesAsCoinsLand) {
    CurrencyManager::CurrencyAddStream(100, Sender(), CurrencyType::Money);
    RunSeconds(0.6);
    // The coins are still in the air, so nothing has been paid yet.
    EXPECT_EQ(Money(), 0);
    ASSERT_TRUE(RunUntil([] { return Money() > 0; }));
    EXPECT_EQ(Counter().currencyText->GetText(), "16");
    RunSeconds(1);
    EXPECT_EQ(Money(), 100);
    EXPECT_EQ(CurrencyManager::GetSessionAmount(CurrencyType::Money), 100);
    EXPECT_EQ(Counter().currencyText->GetText(), "100");
}

TEST_F(CurrencyFlowTest, ARewardArrivesOnceAndInFullWhateverHappensOnTheWay) {
    const std::pair<const char*, Action> mishaps[] = {
        {"a second counter", [] { content::AddCurrencyCounters(Sender()); }},
        {"a restart", [&] { StartWith(Prefs::All()); }},
        {"a reload", GameManager::ReloadLevel},
        {"no counter", [] { Counter().Owner().SetActive(false); }},
    };
    for (const auto& [name, mishap] : mishaps) {
        // The early mishap strikes before any coin has landed, the later one when the payment may
        // already be under way.
        for (double delay : {0.1, 0.9}) {
            // Read anew on each pass, because the money of earlier passes stays in the balance.
            const double before = Money();
            CurrencyManager::CurrencyAddStream(10000.5, Sender(), CurrencyType::Money);
            RunSeconds(delay);
            mishap();
            RunSeconds(4);
            // The odd half would be lost if the shares were rounded to whole coins.
            EXPECT_EQ(Money() - before, 10000.5) << name;
            EXPECT_EQ(Counter().icon->LocalScale(), vec::One) << name;
        }
    }
    const double total = Money();
    // The sum must also survive a restart, which shows that it was stored and not just displayed.
    StartWith(Prefs::All());
    EXPECT_EQ(Money(), total);
}

TEST_F(CurrencyFlowTest, WorldCoinsAndBurstsPayInFull) {
    CurrencyManager::GetCurrencyFlowObject(CurrencyType::Money)->CollectCoin();
    EXPECT_EQ(Money(), 0);
    RunSeconds(2);
    EXPECT_EQ(Money(), 5);

    // More than the burst has particles for, and not a whole number.
    const Ref<CurrencyFlowParticle> burst = CurrencyManager::GetCurrencyFlowParticle(CurrencyType::Money);
    CurrencyManager::CurrencyAddParticle(1000.25, burst->Owner(), CurrencyType::Money);
    ASSERT_TRUE(RunUntil([] { return Money() > 5; }));
    // The first particles bring only a part, so the amount is spread over the burst and not paid
    // at once.
    EXPECT_LT(Money(), 300);
    ASSERT_TRUE(RunUntil([&] { return !burst; }));
    // The 5 from the world coin plus the full 1000.25, with the fraction kept.
    EXPECT_EQ(Money(), 1005.25);
}

TEST_F(CurrencyFlowTest, AnInterruptedCountUpEndsOnTheStoredAmount) {
    Counter().animationType = CurrencyAnimationType::Animated;
    CurrencyManager::CurrencyAdd(50, CurrencyType::Money);
    RunSeconds(0.5);
    // Halfway through a count from 0 to 50 the text shows about 25.
    EXPECT_NEAR(std::stod(Counter().currencyText->GetText()), 25, 4);
    // Arrives while the counter is still counting up to 50. The text must end on the new total of
    // 100, not on the old target.
    CurrencyManager::CurrencyAddFlow(50, Sender(), CurrencyType::Money);
    RunSeconds(1.2);
    EXPECT_EQ(Counter().currencyText->GetText(), "100");
}

}  // namespace
