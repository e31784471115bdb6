/*
 * Presses the buttons of the "Game tools" scene and checks that the saved data, money, level,
 * texts, score and camera follow. The fixture opens the scene in its constructor, so a test can
 * reach the tools at once. Tests that need a run or the merge area enter it themselves, and the
 * preset test opens the scene again for each preset.
 */
#include "content/alien/LimbPlaces.h"
#include "content/merge/MergeArea.h"
#include "devtools/DevToolsTest.h"
#include "devtools/testing/SaveDataAdjuster.h"
#include "devtools/testing/TestButtons.h"
#include "devtools/testing/TestDisplays.h"
#include "game/flow/SaveData.h"
#include "platform/canvas/Text.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "player/LimbManager.h"
#include "player/limbs/ArmController.h"
#include "progression/currency/CurrencyManager.h"
#include "progression/upgrades/TarvoUpgradeManager.h"
#include "ui/hud/ScoreManager.h"
#include "ui/texts/PerfectText.h"

namespace {

class GameToolsTest : public DevToolsTest {
protected:
    GameToolsTest() { Open("Game tools"); }

    static double Money() { return CurrencyManager::GetAmount(CurrencyType::Money); }
    // Matches the whole text, so a label that merely contains the words does not count.
    static bool IsShown(std::string_view text) {
        return std::ranges::any_of(FindComponents<Text>(), [&](Ref<Text> label) { return label->GetText() == text; });
    }
};

TEST_F(GameToolsTest, EveryPresetGivesAPlayableGame) {
    // A copy, so the expected values stay valid while the loop restarts the game and opens the
    // scene again.
    const auto presets = Tool<SaveDataAdjuster>().playerDatas;
    ASSERT_EQ(presets.size(), 3u);
    for (size_t id = 0; id < presets.size(); ++id) {
        SCOPED_TRACE(id);
        const SaveDataAdjuster::PlayerData& preset = presets[id];
        Open("Game tools");
        // The label shows the level counted from 1, while the preset stores it from 0: a stored 4
        // reads "level 5".
        Press<SaveDataAdjuster>(fmt::format("ChangeMod {} (level {})", id, preset.CurrentLevel + 1));
        Restart();
        EXPECT_EQ(Money(), preset.Money);
        EXPECT_EQ(SaveData::CurrentLevel(), preset.CurrentLevel);
        EXPECT_EQ(TarvoUpgradeManager::GetLevel(UpgradeType::SlotCount), preset.SlotLevel);
        StartRun();
        for (size_t slot = 0; Ref<ArmController> arm : Alien().LimbManager()->armControllers) {
            if (slot < content::ArmPlaceCount) {
                // An inactive arm counts as None, so an empty place in the preset must have no
                // active arm. Arms beyond `ArmPlaceCount` are skipped.
                EXPECT_EQ(arm->IsActive() ? arm->Level() : LimbTypes::None, preset.LegData[slot]);
            }
            ++slot;
        }
        for (int slot = 0; slot < content::MergeSlotCount; ++slot)
            EXPECT_TRUE(preset.LegData.at(size_t(slot)) == LimbTypes::None || content::SlotUnlockPower(slot) <= preset.SlotLevel);
        FinishRun();
    }
}

TEST_F(GameToolsTest, ACapturedStateCanBeBroughtBack) {
    const std::vector<int> slots = SaveData::AllSlotsData();
    Press<TestCurency>("AddMoney");
    // LoadAllData takes the current state into the tool, and SaveAllData writes it back. ChangeMod
    // comes between them so that there is a different state to undo, and the 100 added beforehand
    // must survive.
    Press<SaveDataAdjuster>("LoadAllData");
    Tool<SaveDataAdjuster>().ChangeMod(2);
    Press<SaveDataAdjuster>("SaveAllData");
    EXPECT_EQ(Money(), 100);
    EXPECT_EQ(SaveData::CurrentLevel(), 0);
    EXPECT_EQ(SaveData::AllSlotsData(), slots);
}

TEST_F(GameToolsTest, ButtonsChangeTheLevelAndTheTimerCountsTheRun) {
    Set<TestLevel>("overrideLevel", 7);
    Press<TestLevel>("ChangeLevel");
    EXPECT_EQ(SaveData::CurrentLevel(), 7);
    Press<TestGameStates>("ChangeLevelOnEditor");
    EXPECT_EQ(SaveData::CurrentLevel(), 0);

    StartRun();
    Await(
        "the timer", [] { return Tool<UiTestTimer>().timeText->GetText() == "3"; }, 3.5);
    Press<TestGameStates>("LevelComplete");
    RunSeconds(2);
    EXPECT_EQ(GameManager::CurrentState(), GameStates::LevelCompleted);
    // Finishing the level must put the timer back to 0, not leave it at the last count.
    EXPECT_EQ(Tool<UiTestTimer>().timeText->GetText(), "0");
    Press<TestGameStates>("ReachUfo");
    EXPECT_TRUE(SaveData::IsUfoReached());
}

TEST_F(GameToolsTest, MoneyArrivesInEveryWay) {
    // The totals run on from one button to the next. The last one stays at 300, so AddMoneyObject
    // must leave the amount unchanged.
    for (auto [button, total] :
         {std::pair{"AddMoney", 100}, {"AddMoneyFlow", 200}, {"AddMoneyFlowParticle", 300}, {"AddMoneyObject", 300}}) {
        Press<TestCurency>(button);
        // Leaves time for money that arrives gradually before the total is read.
        RunSeconds(5);
        EXPECT_NEAR(Money(), total, 0.01) << button;
    }
}

TEST_F(GameToolsTest, TextsScoreAndShakeAnswerTheirButtons) {
    EnterMergeArea();
    Press<TestFloatingText>("Test");
    Press<TestPerfectText>("ShowManualText");
    Press<TestScore>("AddScore", 2);
    RunFrames(3);
    EXPECT_TRUE(IsShown("Hello"));
    EXPECT_TRUE(IsShown("yarabbi"));
    EXPECT_EQ(ScoreManager::Score(), 200);
    Press<TestPerfectText>("ShowRandomText");
    const PerfectText& banner = *PerfectText::Instance();
    // The choice is random, so the test asks that the shown text occurs exactly once in the pool.
    EXPECT_EQ(std::ranges::count(banner.data->randomPool, banner.text->GetText()), 1);
    Press<TestPerfectText>("ShowIncremental");
    EXPECT_EQ(PerfectText::Instance()->CurrentIncrementNumber(), 1);
    Press<TestPerfectText>("ResetIncremental");
    EXPECT_EQ(PerfectText::Instance()->CurrentIncrementNumber(), 0);

    StartRun();
    RunSeconds(3);
    // Read after three seconds of the run and just before the press, so the shake is measured from
    // the camera's current sideways position.
    const float x = Camera::Main()->Owner().Position().x;
    Press<TestCameraShake>("CameraShake");
    Await(
        "the camera to shake", [x] { return std::abs(Camera::Main()->Owner().Position().x - x) > 0.005f; }, 0.2);
}

TEST_F(GameToolsTest, TheFrameRateAndTheMappedPointAreDrawn) {
    Set<CanvasToWorldAbsoluteZTest>("isTesting", true);
    Set<CanvasToWorldAbsoluteZTest>("absoluteZ", 3.f);
    RunSeconds(4);
    const Gizmos& drawn = Overlay::Get().LastGizmos();
    EXPECT_EQ(drawn.labels.at(0).text, "33.3 ms (30 fps)");
    const Vec3 point = drawn.spheres.back().center;
    EXPECT_NEAR(point.z, 3, 1e-3f);
    // Projecting the point back must land within 2 units of the screen's centre, which checks x
    // and y as the line above checks the depth.
    EXPECT_LT(Distance(Vec2(Camera::Main()->WorldToScreenPoint(point)), Screen::Size() / 2), 2);
}

}  // namespace
