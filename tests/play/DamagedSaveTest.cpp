#include <fmt/format.h>

#include <climits>

#include "content/merge/MergeArea.h"
#include "content/scenes/Scenes.h"
#include "game/flow/SaveData.h"
#include "platform/device/Prefs.h"
#include "progression/currency/CurrencyManager.h"
#include "support/GameTest.h"
#include "tools/playtest/ScriptedPlayer.h"
#include "tools/playtest/Spotter.h"

namespace {

enum class Damage { Missing, WrongType, Negative, Huge, Garbage };
constexpr std::array DamageNames = {"Missing", "WrongType", "Negative", "Huge", "Garbage"};

constexpr int Level = 11;
constexpr double Money = 300;

/// A short road, with things whose strength or worth depends on stored values.
constexpr const char* Sheet = "2,M,AG,Egg 2 3\n3,M,MONEY\n4,M,CAR2,NN,7\n7,F,Level End";

/// What a player some way into the game has stored, beyond what a `GamePreset` gives.
void StoreHistory() {
    for (const char* key : {"HighScore",
                            "CompletedLevel",
                            "EndRoadLevel",
                            "Map0",
                            "Collectable0",
                            "First10thArmGift",
                            "BonusRoundSlotBonus",
                            "BonusSlotCollected",
                            "LevelEndReachSlotBonus",
                            "IsLevelEndReachSlotBonusCollected",
                            "UfoReach",
                            "MapTutorial",
                            "MoneyMultiplierKey",
                            "MoneyMultiplierShownKey",
                            "TK_SessionIDKey",
                            "Haptic",
                            "IsEnemyTriggered",
                            "TK_Popup_FreeLimbAvailableKey",
                            "TK_Noti_IsPermissionGrantedKey",
                            "TK_Noti_RequestPermissionLevelKey",
                            "TK_Noti_RequestPermissionCountKey",
                            "TK_Noti_LastRequestShownSessionIDKey",
                            "isFirstInterstitialShown",
                            "interstitialCount",
                            "IsSpecialOfferShown",
                            "PermaMiniAlien",
                            "FreeMoneyPurchaseKey",
                            "ArmSpeed",
                            "Range",
                            "WeaponYear",
                            "PermanentGateArmBaseLevel"})
        TKPlayerPrefs::SetInt(key, 1);
    for (const char* key : {"ArmExperience", "LegCount", "ArmGateUpgradeOfferLevel", "LegUpgradeOfferLevel"})
        TKPlayerPrefs::SetInt(key, Level);
    for (const char* key : {"isFirstSession", "NoAds", "TarvoDevMode", "MiniAlienFirstShownKey", "Extra2ArmsFirstShownKey",
                            "TK_Popup_MiniAlienPurchaseShownKey", "TK_Popup_MiniAlienNoAdsShownKey"})
        TKPlayerPrefs::SetBool(key, false);
    for (const char* key : {"lastInterstitialTime", "LimitedNoAdsPurchaseTime", "SpecialOfferShowTime", "FreeMoneyOfferGainTime"})
        TKPlayerPrefs::SetLong(key, TKPlayerPrefs::ToFileTime(WallClock::UtcNow()));
    for (const char* key : {"CurrencyMoneyOwed", "CurrencySkipitOwed", "BestScoreKey"}) TKPlayerPrefs::SetDouble(key, 0);
    TKPlayerPrefs::SetTimestamp("LastBonusLevelTime", WallClock::UtcNow());
    SaveData::SetMaximumUnlockedLimbLevel(4);
    SaveData::SetClaimLimbs({3});
    SaveData::SetSoundVolume(1);
    SaveData::SetMusicVolume(1);
}

void Spoil(const std::string& key, Damage damage) {
    const Prefs::Value value = Prefs::All().at(key);
    const bool isText = std::holds_alternative<std::string>(value);
    if (damage == Damage::Missing) return Prefs::DeleteKey(key);
    if (damage == Damage::WrongType) return isText ? Prefs::SetInt(key, 7) : Prefs::SetString(key, "7");

    const auto pick = [damage](auto negative, auto huge, auto garbage) {
        return damage == Damage::Negative ? negative : damage == Damage::Huge ? huge : garbage;
    };
    if (std::holds_alternative<int>(value))
        Prefs::SetInt(key, pick(INT_MIN, INT_MAX, 77));
    else if (!isText)
        Prefs::SetFloat(key, pick(-3e38f, 3e38f, 1e-44f));
    else if (damage == Damage::Garbage)
        Prefs::SetString(key, "{nan}\xff|=");
    else if (key == "AllSlotsData" || key == "ClaimLimbs")
        TKPlayerPrefs::SetIntArray(key, std::vector(content::MergeSlotCount, pick(INT_MIN, INT_MAX, 0)));
    else if (key == "LastBonusLevelTime")
        Prefs::SetString(key, pick("-1", "2650467743999999999", ""));
    else
        Prefs::SetString(key, pick("-1.7E+308", "1.7E+308", ""));
}

class DamagedSaveTest : public GameTest {
protected:
    void StoreMidGame() {
        NewApplication();
        PrepareGame({.level = Level,
                     .arms = {4, 3, 2},
                     .legs = {2, 2},
                     .money = Money,
                     .skipIts = 2,
                     .sheet = Sheet,
                     .offersDue = true,
                     .prepare = StoreHistory});
        sound = Prefs::All();
    }

    bool IsSound(const std::string& key) const { return Prefs::HasKey(key) && Prefs::All().at(key) == sound.at(key); }

    /// Starts the game from the store as it is now; the careful player must get through a level and on to the next.
    void ExpectPlayable() {
        const bool keepsLevel = IsSound("CurrentLevel");
        const bool keepsMoney = keepsLevel && IsSound("CurrencyMoney");
        content::StartGameAtLoader();
        WaitForMainMenu();
        if (keepsLevel) EXPECT_EQ(SaveData::CurrentLevel(), Level);
        EXPECT_GE(CurrencyManager::Amount(), keepsMoney ? Money : 0);

        ScriptedPlayer player(PlayerKind::Careful, 1);
        for (GameStates goal : {GameStates::LevelCompleted, GameStates::MainMenu}) {
            const auto play = [&] {
                player.Act();
                return GameManager::CurrentState() == goal;
            };
            ASSERT_TRUE(RunUntil(play, 240)) << "Stalled. On screen:\n" << Spotter::DescribeScreen();
        }
        EXPECT_GE(CurrencyManager::Amount(), 0);
        TakeError("Corrupt preference file");
        EXPECT_EQ(TakeError(""), 0);
    }

    Prefs::Values sound;
};

class DamagedKeysTest : public DamagedSaveTest, public testing::WithParamInterface<int> {
protected:
    Damage Kind() const { return Damage(GetParam()); }
};

TEST_P(DamagedKeysTest, EveryKeyAtOnce) {
    StoreMidGame();
    for (const auto& entry : sound) Spoil(entry.first, Kind());
    ExpectPlayable();
}

// With these spared, the game is past the tutorial and reads all the others.
TEST_P(DamagedKeysTest, AllButTheLevelAndTheTutorial) {
    StoreMidGame();
    for (const auto& [key, value] : sound)
        if (key != "CurrentLevel" && key != "IsTutorialFinished") Spoil(key, Kind());
    ExpectPlayable();
}

// This and the next are the long form, for --gtest_also_run_disabled_tests.
TEST_P(DamagedKeysTest, DISABLED_EachKeyAlone) {
    StoreMidGame();
    for (const auto& entry : Prefs::Values(sound)) {
        SCOPED_TRACE(entry.first);
        StoreMidGame();
        Spoil(entry.first, Kind());
        ExpectPlayable();
    }
}

INSTANTIATE_TEST_SUITE_P(Damage, DamagedKeysTest, testing::Range(0, int(DamageNames.size())),
                         [](const auto& info) { return DamageNames[size_t(info.param)]; });

TEST_F(DamagedSaveTest, DISABLED_KeysDamagedAtRandom) {
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        RandomGenerator random(seed);
        StoreMidGame();
        for (const auto& entry : sound)
            if (random.Chance(0.4f)) Spoil(entry.first, Damage(random.Range(0, int(DamageNames.size()))));
        ExpectPlayable();
    }
}

TEST_F(DamagedSaveTest, TheClockIsSetBackOrYearsAhead) {
    for (const char* now : {"1971-01-01T00:00:00Z", "2400-02-29T12:00:00Z"}) {
        SCOPED_TRACE(now);
        StoreMidGame();
        NewApplication({.now = WallClock::ParseIso8601(now)});
        Prefs::Replace(sound);
        PrepareGame({.sheet = Sheet, .newPlayer = true});
        ExpectPlayable();
    }
}

}  // namespace
