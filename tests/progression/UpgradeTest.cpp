/*
 * Reads upgrades from small pieces of JSON and checks the prices, powers and limits that follow
 * from their level. Read wraps the fields under test in the common part of a definition and adds
 * one Power property. A test then sets the level, or the saved values that a limit depends on, and
 * asks the upgrade again.
 */
#include "game/flow/SaveData.h"
#include "platform/core/Assets.h"
#include "platform/core/DataFile.h"
#include "platform/device/Prefs.h"
#include "progression/upgrades/TarvoUpgrade.h"
#include "support/EngineTest.h"

namespace {

class UpgradeTest : public EngineTest {
protected:
    static constexpr const char* Fixed = R"("priceIncreaseType": "Fixed", "upgradeBasePrice": 7)";
    // The power is 3 times 2 to the level minus one, so level 3 gives 12.
    static constexpr const char* Doubling =
        R"("valueIncreaseType": "Exponential", "upgradeBaseValue": 3, "exponentialValueModifier": 2)";

    // The fields are spliced in between two commas, so they must not be empty nor begin or end
    // with a comma.
    static TarvoUpgrade Read(const std::string& fields, const std::string& valueRule = Doubling) {
        const std::string common = R"({"type": "SlotCount", "currencyType": "Money", "upgradeId": "", "maxLevel": 10, )";
        return TarvoUpgrade::Read(
            DataValue::Parse(common + fields + R"(, "properties": [{"propertyType": "Power", )" + valueRule + "}]}", "test"));
    }
};

TEST_F(UpgradeTest, PricesFollowTheirRuleFromLevelOne) {
    // The lists begin at level 0, which costs the same as level 1. Linear reaches 100 + 3 * 50 =
    // 250 at level 4, and exponential 100 * 1.5 * 1.5 * 1.5 = 337.5. Selected prices stay at the
    // last one past the end of the list, and an empty list costs nothing. The custom curve gives
    // 15 at level 2, midway between its points.
    const std::pair<const char*, std::vector<float>> cases[] = {
        {R"("Linear", "upgradeBasePrice": 100, "linearPriceIncrease": 50)", {100, 100, 150, 200, 250}},
        {R"("Exponential", "upgradeBasePrice": 100, "exponentialPriceModifier": 1.5)", {100, 100, 150, 225, 337.5f}},
        {R"("Selected", "levelPrices": [10, 20, 30])", {10, 10, 20, 30, 30}},
        {R"("Selected", "levelPrices": [])", {0, 0}},
        {R"("Custom", "customPriceCurve": [[1, 5], [3, 25]])", {5, 5, 15, 25}},
    };
    for (const auto& [rule, pricesFromLevelZero] : cases) {
        const TarvoUpgrade upgrade = Read(std::string(R"("priceIncreaseType": )") + rule);
        for (int level = 0; float price : pricesFromLevelZero) {
            upgrade.SetCurrentLevel(level++);
            EXPECT_FLOAT_EQ(upgrade.CurrentPrice(), price) << rule << " at level " << level - 1;
        }
    }
    // A linear rule without its increase is refused while reading, not when a price is first asked
    // for.
    EXPECT_THROW(Read(R"("priceIncreaseType": "Linear", "upgradeBasePrice": 100)"), AssetError);
}

TEST_F(UpgradeTest, AnUnlockableUpgradeIsWorthNothingUntilBought) {
    const TarvoUpgrade upgrade = Read(Fixed + std::string(R"(, "isUnlockable": true, "unlockPrice": 99)"));
    // Nothing is bought yet, so the price is that of unlocking. From then on the fixed price of 7
    // applies.
    EXPECT_EQ(upgrade.CurrentPrice(), 99);
    EXPECT_EQ(upgrade.CurrentPower(), 0);
    upgrade.SetCurrentLevel(3);
    EXPECT_EQ(upgrade.CurrentPrice(), 7);
    EXPECT_EQ(upgrade.CurrentPower(), 12);
    EXPECT_THROW(upgrade.GetPropertyCurrentValue(PropertyType::PropertySecond), std::out_of_range);
}

TEST_F(UpgradeTest, AResetableLevelLastsOneGameLevelAndFreeSlotsLowerTheMaximum) {
    const TarvoUpgrade upgrade = Read(Fixed + std::string(R"(, "isResetable": true)"));
    SaveData::SetCurrentLevel(5);
    upgrade.SetCurrentLevel(8);
    EXPECT_TRUE(upgrade.CanUpgrade());
    // Two free slots lower the maximum from 10 to 8, the level already reached.
    SaveData::SetBonusRoundSlotBonus(1);
    SaveData::SetLevelEndReachSlotBonus(1);
    EXPECT_FALSE(upgrade.CanUpgrade());

    SaveData::SetCurrentLevel(6);
    // The level was set during game level 5, so at 6 it falls back to 1, and the store holds the
    // reset value too.
    EXPECT_EQ(upgrade.CurrentLevel(), 1);
    EXPECT_EQ(Prefs::GetInt("SlotCount"), 1);
}

}  // namespace
