/*
 * Drives the whole game from the logo through the loader and the curtain to the main menu, and on
 * through runs, level ends, reloads and restarts. Some tests compare the saved state before and
 * after such a step. Others advance frame by frame and check what is on the screen, from the
 * rectangles of the logo's parts, the pixels of a picture or the alpha of a text. LogoOnScreen
 * finds where the logo stands, and LogoShown then measures its strength in just those places.
 */
#include "content/flow/Tuning.h"
#include "content/scenes/Scenes.h"
#include "framework/TimeManager.h"
#include "framework/settings/SettingsManager.h"
#include "framework/startup/LoadingManager.h"
#include "framework/startup/TarvoLogoScene.h"
#include "framework/startup/UiLoadingBlackout.h"
#include "framework/wait/Wait.h"
#include "game/bonus/BonusLevelManager.h"
#include "game/endroad/EndRoadBlock.h"
#include "game/endroad/EndRoadFeature.h"
#include "game/flow/GameSettings.h"
#include "game/flow/HittableSettings.h"
#include "game/flow/SaveData.h"
#include "game/flow/SessionData.h"
#include "game/gates/Gate.h"
#include "game/levels/Level.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LevelPartDatabase.h"
#include "game/levels/LevelSheet.h"
#include "game/road/RoadManager.h"
#include "game/road/RoadPartHandler.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/Text.h"
#include "platform/device/Input.h"
#include "platform/render/Picture.h"
#include "platform/tween/Tween.h"
#include "progression/currency/CurrencyManager.h"
#include "support/GameTest.h"
#include "ui/hud/UiSaveNotice.h"
#include "ui/panels/UIManager.h"
#include "ui/rewards/UiPopupEndLevelReach.h"

class GameFlowTest : public GameTest {
protected:
    /// A new player's game, from its logo on, on a screen of this size.
    void StartNewPlayerOn(int width, int height) {
        ApplicationOptions options = DefaultOptions();
        options.screenWidth = width;
        options.screenHeight = height;
        // The screen size is an option of the application, so each size needs a new one, made
        // before the game is prepared and started in it.
        NewApplication(options);
        PrepareGame({.newPlayer = true});
        content::StartGame();
    }
};

TEST_F(GameFlowTest, TheLogoLeadsToTheMenuAndEveryStartIsCounted) {
    PrepareGame({.newPlayer = true});
    content::StartGame();
    // The logo is still up after three seconds when nobody taps, which is what makes the half
    // second in the tap test below telling.
    RunSeconds(3);
    EXPECT_TRUE(Scenes::Find(content::LogoSceneName));
    WaitForMainMenu();
    EXPECT_FALSE(Scenes::Find(content::LogoSceneName));
    EXPECT_EQ(SaveData::SessionID(), 1);
    Restart();
    EXPECT_EQ(SaveData::SessionID(), 2);
}

/// Where the logo under `root` stands on the screen: the alien, the sunburst, then each letter of the title.
std::vector<Rect> LogoOnScreen(const GameObject& root) {
    std::vector<Rect> parts;
    for (std::string_view name : {"alien", "rays"}) {
        // A part that is not found is left out, which shortens the list, while a part without a
        // screen rectangle keeps its place as an empty one. Callers compare the lists by index and
        // check their sizes to notice a gap.
        const Ref<GameObject> part = root.Find(name);
        if (part) parts.push_back(EventSystem::ScreenRect(*part).value_or(Rect{}));
    }
    if (const Ref<GameObject> title = root.Find("Title"))
        for (int i = 0; i < title->ChildCount(); ++i) parts.push_back(EventSystem::ScreenRect(title->Child(i)).value_or(Rect{}));
    return parts;
}

TEST_F(GameFlowTest, TheCurtainTakesTheLogoOverWhereTheLogoSceneLeavesIt) {
    for (auto [width, height] : {std::pair{540, 960}, {540, 1260}, {720, 960}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        StartNewPlayerOn(width, height);

        std::vector<Rect> leftAt;
        Await("the loader", [&] {
            // The places are taken anew at each check while the logo is up, so leftAt ends with
            // the last ones seen before the loader was found.
            if (const auto logos = FindComponents<TarvoLogoScene>(); !logos.empty() && logos[0]->finalLogo->IsActiveSelf())
                leftAt = LogoOnScreen(*logos[0]->finalLogo);
            return bool(LoadingManager::Find());
        });
        // The loader's canvas fades out over the curtain.
        Await("the hand-over", [] { return LoadingManager::Instance()->loadingCG->alpha < 1; });
        const std::vector<Rect> takenAt = LogoOnScreen(UIManager::Instance()->loadingBlackout->Owner());

        // Only the common length is compared, so a missing part shows up in the size checks below
        // and not as a read past the end.
        for (size_t i = 0; i < std::min(leftAt.size(), takenAt.size()); ++i) {
            EXPECT_NEAR(takenAt[i].min.x, leftAt[i].min.x, 1) << "part " << i;
            EXPECT_NEAR(takenAt[i].min.y, leftAt[i].min.y, 1) << "part " << i;
            EXPECT_NEAR(takenAt[i].max.x, leftAt[i].max.x, 1) << "part " << i;
            EXPECT_NEAR(takenAt[i].max.y, leftAt[i].max.y, 1) << "part " << i;
        }
        // A full logo has ten parts: the alien, the rays and eight letters.
        EXPECT_EQ(leftAt.size(), 2 + std::string_view("GRABBLER").size());
        EXPECT_EQ(takenAt.size(), leftAt.size());
    }
}

/// How much of the picture in `reference` shows at the same place in `frame` over `parts`: 1 for all of it, 0 for none. It is
/// the slope of the frame's brightness against the reference's, so a background of any colour scores 0 and a logo at half
/// alpha 0.5, and the logo counts only where it stood.
double LogoShown(const Texture& frame, const Texture& reference, const std::vector<Rect>& parts) {
    const auto brightness = [](const Texture& picture, int x, int y) {
        // Pixels lie row by row with four bytes each: in a picture 540 wide, x = 2 and y = 1 start
        // at byte (540 + 2) * 4 = 2168.
        const uint8_t* rgb = &picture.Bytes()[size_t(y * picture.Width() + x) * 4];
        return 0.3 * rgb[0] + 0.59 * rgb[1] + 0.11 * rgb[2];
    };
    double sumReference = 0, sumFrame = 0, sumSquares = 0, sumProducts = 0;
    long count = 0;
    // Each rectangle is cut to the reference's bounds, and the frame is read at the same x and y,
    // so both pictures must have the same size.
    for (const Rect& part : parts)
        for (int y = std::max(0, int(part.min.y)); y < std::min(reference.Height(), int(part.max.y)); ++y)
            for (int x = std::max(0, int(part.min.x)); x < std::min(reference.Width(), int(part.max.x)); ++x) {
                const double r = brightness(reference, x, y), f = brightness(frame, x, y);
                sumReference += r;
                sumFrame += f;
                sumSquares += r * r;
                sumProducts += r * f;
                ++count;
            }
    // This is the least-squares slope, covariance over variance. Take reference pixels 0 and 200
    // that show as 50 and 150 in the frame: the variance is 20000 - 100 * 100 = 10000, the
    // covariance 15000 - 100 * 100 = 5000, and the result 0.5. The parts must cover pixels of
    // differing brightness, as the variance is the divisor.
    const double meanReference = sumReference / double(count);
    const double variance = sumSquares / double(count) - meanReference * meanReference;
    return (sumProducts / double(count) - meanReference * sumFrame / double(count)) / variance;
}

// Drawn frame by frame: the logo stands at full strength while the start-up's screens hand it on, to the curtain's opening.
TEST_F(GameFlowTest, EveryFrameFromTheLogoToTheCurtainsOpeningShowsTheLogo) {
    struct Case {
        int width, height;
        /// A tap while the logo holds, which skips to the loading screen; -1 for none.
        int tapInFrame = -1;
    };
    for (auto [width, height, tapInFrame] : {Case{540, 960}, {600, 960}, {800, 600}, {540, 960, 10}}) {
        SCOPED_TRACE(fmt::format("{}x{}, tap in frame {}", width, height, tapInFrame));
        StartNewPlayerOn(width, height);

        std::vector<Rect> parts;
        Await("the logo", [&] {
            const auto logos = FindComponents<TarvoLogoScene>();
            // The list stays empty until the final logo is active, and that ends the wait.
            if (!logos.empty() && logos[0]->finalLogo->IsActiveSelf()) parts = LogoOnScreen(*logos[0]->finalLogo);
            return !parts.empty();
        });
        // The alien and the title; the sunburst's square reaches down to the curtain's version.
        parts.erase(parts.begin() + 1);
        // No frame runs between finding the logo and taking this picture. It uses the same
        // anti-aliasing setting as the frames compared with it, so an unchanged logo scores 1.
        const Texture reference = picture::Take(AntiAliasing::Off);

        const auto curtainOpens = [] {
            // The curtain does not exist yet during the first frames, so an empty list counts as
            // not open.
            const auto curtains = FindComponents<UiLoadingBlackout>();
            return !curtains.empty() && curtains[0]->GetComponent<CanvasGroup>()->alpha < 1;
        };
        double least = 1;
        int frame = 0, leastAt = 0;
        // The curtain is checked before a frame runs and the picture is taken after it, so the
        // frame in which the curtain begins to open is still measured. The limit of 300 ends the
        // loop if it never opens, which the check after the loop reports.
        for (; frame < 300 && !curtainOpens(); ++frame) {
            if (frame == tapInFrame) Input::PostPress({100, 100});
            if (frame == tapInFrame + 1) Input::PostRelease({100, 100});
            RunFrames(1);
            if (const double shown = LogoShown(picture::Take(AntiAliasing::Off), reference, parts); shown < least) {
                least = shown;
                leastAt = frame;
            }
        }
        EXPECT_TRUE(curtainOpens()) << "after " << frame << " frames";
        // A copy of the logo that fades over another dims it, as a group's alpha reaches each of its images on its own.
        EXPECT_GE(least, 0.97) << "in frame " << leastAt << " of " << frame;
    }
}

/// How strongly a text shows, leaving aside what lies over it.
float Shown(const GameObject& text) {
    // The group's alpha and the text's own multiply: 0.5 and 0.5 show as 0.25. An inactive text
    // counts as 0 whatever its colour.
    return text.IsActiveInHierarchy() ? CanvasGroup::AlphaOf(text) * text.GetComponent<Text>()->color.a : 0;
}

// Frame by frame: the curtain's title, with its logo, and the main menu's, which stands lower, never show together.
TEST_F(GameFlowTest, TheCurtainsTitleAndTheMainMenusNeverShowTogether) {
    // These outlive a single step. A Ref to a destroyed object tests false, so after a reload the
    // old menu title cannot be taken for the new one.
    Ref<GameObject> curtainTitle, menuTitle;
    const auto curtainAlpha = [] { return UIManager::Instance()->loadingBlackout->GetComponent<CanvasGroup>()->alpha; };
    const auto stepToTheMenu = [&](std::string_view way) {
        SCOPED_TRACE(way);
        const auto inMenu = [&] {
            return GameManager::CurrentState() == GameStates::MainMenu && curtainAlpha() == 0 && Shown(*menuTitle) == 1;
        };
        int frame = 0, firstTogether = -1, together = 0;
        // The title is tested before inMenu is called, because inMenu dereferences it.
        for (; frame < 400 && !(menuTitle && inMenu()); ++frame) {
            RunFrames(1);
            // Early in the start there is no UIManager yet, so neither title can be looked up.
            if (!UIManager::Find()) continue;
            // The first letter stands for the whole title.
            curtainTitle = UIManager::Instance()->loadingBlackout->Owner().Find("Title")->Child(0);
            menuTitle = FindComponent<UiSaveNotice>()->title->Owner();
            constexpr float Seen = 0.02f;
            // The curtain lies over the menu, so the menu's title is weighed by what the curtain
            // lets through: at full strength under a curtain of alpha 0.99 it counts 0.01, below
            // the threshold. The counter rises only when both are seen, and its first rise notes
            // the frame.
            if (Shown(*curtainTitle) >= Seen && Shown(*menuTitle) * (1 - curtainAlpha()) >= Seen && together++ == 0)
                firstTogether = frame;
        }
        EXPECT_TRUE(menuTitle && inMenu()) << "after " << frame << " frames";
        EXPECT_EQ(together, 0) << "frames, from frame " << firstTogether << " of " << frame;
    };

    PrepareGame({.sheet = "2, F, Level End"});
    content::StartGame();
    stepToTheMenu("the start");
    GameManager::ReloadLevel();
    stepToTheMenu("a reload from the main menu");
    StartRun();
    FinishRun();
    GameManager::NextLevel();
    stepToTheMenu("the next level");
}

// Once the loading screen has faded, nothing of the loader's canvas is drawn: in the main menu, on the road, or after a reload.
TEST_F(GameFlowTest, TheLoadingScreenLeavesNothingOfItselfOnScreen) {
    const auto shownOfTheLoader = [] {
        std::vector<std::string> shown;
        // This relies on the loader's scene staying loaded for the whole game. Paths are collected
        // instead of a count, so that a failure names what is still drawn.
        for (GameObject* root : Scenes::Find(content::LoaderSceneName)->Roots())
            for (Ref<Graphic> graphic : root->GetComponentsInChildren<Graphic>())
                if (EventSystem::IsShown(graphic->Owner())) shown.push_back(graphic->Owner().Path());
        return shown;
    };
    PrepareGame({.sheet = "3, F, Level End"});
    content::StartGame();
    WaitForMainMenu();
    // The extra second gives the loading screen time to fade after the menu is reached.
    RunSeconds(1);
    EXPECT_EQ(shownOfTheLoader(), std::vector<std::string>{}) << "in the main menu";
    StartRun();
    RunSeconds(1);
    EXPECT_EQ(shownOfTheLoader(), std::vector<std::string>{}) << "on the road";
    GameManager::ReloadLevel();
    WaitForMainMenu();
    EXPECT_EQ(shownOfTheLoader(), std::vector<std::string>{}) << "after a reload";
}

TEST_F(GameFlowTest, TapsSkipTheLogoOnce) {
    PrepareGame();
    content::StartGame();
    RunFrames(3);
    Tap({100, 100});
    Tap({100, 100});
    // Half a second is far less than the logo stands by itself, so the loader can be there only
    // because of the tap. If the second tap started the game again, the session count below would
    // be 2.
    EXPECT_TRUE(RunUntil([] { return Scenes::Find(content::LoaderSceneName); }, 0.5));
    WaitForMainMenu();
    EXPECT_EQ(SaveData::SessionID(), 1);
}

TEST_F(GameFlowTest, ALevelIsPlayedToItsEndAndAReloadLeavesNothingBehind) {
    StartGame({.sheet = "3, M, HG, NN, 3\n6, M, G, Power 4 0\n8, F, Level End"});
    const size_t rootsAtFirst = Scenes::Find("GameScene")->Roots().size();
    StartRun();
    EXPECT_FLOAT_EQ(SessionData::CurrentPower(), 1);
    FinishRun();
    EXPECT_GT(SessionData::CurrentPower(), 1);
    // The log numbers levels from 1 while the save counts from 0, so the level logged as 1 is the
    // one saved as 0.
    EXPECT_EQ(CountLogged("TarvoAnalytics.LevelEvent(type: LevelStarted, levelNumber: 1)"), 1);
    EXPECT_EQ(CountLogged("TarvoAnalytics.LevelEvent(type: LevelCompleted, levelNumber: 1)"), 1);

    // The wait and both tweens would last 100 seconds, so within this test only the level change
    // can end them. The tween with the id "dontkill" must outlive it.
    const Wait wait = Wait::JustWait(owner, 100);
    const Tween killed = tween::Value(owner, 0, 1, 100, [](float) {});
    const Tween spared = tween::Value(owner, 0, 1, 100, [](float) {}).SetId("dontkill");
    Ref<Player> oldAlien = Alien();
    GameManager::NextLevel();
    EXPECT_EQ(GameManager::CurrentState(), GameStates::LoadingLevel);
    // The wait ends when the scene is gone or the next level is ready, whichever is seen first.
    // Ending for the former reason makes the next check fail.
    Await("the next level", [] { return !Scenes::Find("GameScene") || GameManager::IsReady(); });
    EXPECT_TRUE(GameManager::IsReady()) << "a frame ran without a level";
    EXPECT_TRUE(UiLoadingBlackout::IsActive());
    WaitForMainMenu();

    EXPECT_EQ(SaveData::CurrentLevel(), 1);
    EXPECT_FALSE(oldAlien || wait.IsAlive() || killed.IsActive());
    EXPECT_TRUE(spared.IsActive());
    EXPECT_FLOAT_EQ(SessionData::CurrentPower(), 1);
    // An object left over from the old level, or one made twice, would change the number of roots.
    EXPECT_EQ(Scenes::Find("GameScene")->Roots().size(), rootsAtFirst);
}

// As when the window is closed on the result screen: what the level paid stays, and it is not played again.
TEST_F(GameFlowTest, AGameStoppedAfterALevelGoesOnFromWhatItPaid) {
    const auto money = [] { return CurrencyManager::GetAmount(CurrencyType::Money); };
    const auto breakAllCapsules = [] {
        for (Ref<EndRoadBlock> block : FindComponents<EndRoadBlock>()) block->Hit(1e6f);
    };

    StartGame({.level = 2, .sheet = "2, F, Level End"});
    StartRun();
    FinishRun();
    RunSeconds(1);
    // The sum is read before any tap on the result screen, so the restart must find exactly this
    // in the save.
    double stored = money();
    Restart();
    EXPECT_EQ(SaveData::CurrentLevel(), 3) << "stopped before a tap";
    EXPECT_EQ(money(), stored);

    NewApplication();
    StartGame({.level = 2, .arms = {3, 1}, .sheet = "2, F, Level End"});
    StartRun();
    // The capsules have to be broken before the run ends, as the reward popup belongs to reaching
    // the UFO.
    breakAllCapsules();
    FinishRun();
    Await("the reward", [] { return FindComponent<UiPopupEndLevelReach>() != nullptr; });
    // The reward is added before the tap, since the money is still flying when the game is
    // restarted. The save must already hold the full sum by then.
    stored = money() + FindComponent<UiPopupEndLevelReach>()->moneyCount;
    TapOn("ClaimReward");
    // Level 2 of the save is logged as 3. The save itself has already moved on to 3, which would
    // be logged as 4.
    EXPECT_EQ(CountLogged("TarvoAnalytics.UfoReachedEvent(ufoLevel: 1, currentLevel: 3)"), 1) << "of the level played";
    Restart();
    EXPECT_EQ(SaveData::CurrentLevel(), 3) << "stopped while the reward flew";
    EXPECT_EQ(SaveData::EndRoadLevel(), 1);
    EXPECT_NEAR(money(), stored, 1e-6);

    NewApplication();
    StartGame({.level = 13, .sheet = "2, F, Level End", .prepare = [] {
                   TKPlayerPrefs::SetTimestamp("LastBonusLevelTime", WallClock::UtcNow() - std::chrono::hours(15));
               }});
    TapOn("PlayEvent");
    Await("the bonus level", [] { return GameManager::CurrentState() == GameStates::LoadingLevel; });
    WaitForMainMenu();
    StartRun();
    BonusLevelManager& event = *BonusLevelManager::Instance();
    for (const auto& quest : event.CurrentQuests()) event.QuestAdvanced(quest->Type(), quest->GoalCount);
    breakAllCapsules();
    FinishRun();
    // Nothing is claimed here: the game stops on the result screen, and the slot must still arrive
    // after the restart.
    RunSeconds(1);
    Restart();
    EXPECT_EQ(SaveData::CurrentLevel(), 13) << "a bonus level leads back to its own";
    EXPECT_FALSE(GameManager::IsBonusLevel());
    Await("the slot", [] { return SaveData::BonusRoundSlotBonus() == 1; });
    // A second restart must not pay the slot again, so the count has to stay at 1.
    Restart();
    RunSeconds(3);
    EXPECT_EQ(SaveData::BonusRoundSlotBonus(), 1);
    EXPECT_EQ(SaveData::CurrentLevel(), 13);
}

TEST_F(GameFlowTest, TheCurtainHoldsBeforeItOpensAndTakesTouchesUntilItHas) {
    StartGame();
    const CanvasGroup& curtain = *UIManager::Instance()->loadingBlackout->GetComponent<CanvasGroup>();
    // The times count from HideLoading. With a hold of 0.25 s the curtain is checked at 0.15 s,
    // still closed, at 0.7 s, still fading, and at 0.9 s, open. The fade must therefore last
    // between 0.45 and 0.65 s, and the same margins apply to the hold of 1.5 s.
    const auto openAfter = [&](double holdSeconds, const Action& whileClosed) {
        UIManager::ShowLoading();
        RunSeconds(0.6);
        ASSERT_EQ(curtain.alpha, 1);
        // The step runs with the curtain fully closed and before HideLoading, so the bonus level
        // is active by the time the hold begins.
        whileClosed();
        UIManager::HideLoading();
        RunSeconds(holdSeconds - 0.1);
        EXPECT_EQ(curtain.alpha, 1) << "held for " << holdSeconds << " s";
        RunSeconds(0.55);
        EXPECT_TRUE(UiLoadingBlackout::IsActive() && curtain.blocksRaycasts) << "open only when its fade is over";
        RunSeconds(0.2);
        EXPECT_EQ(curtain.alpha, 0);
        EXPECT_FALSE(UiLoadingBlackout::IsActive() || curtain.blocksRaycasts);
    };
    openAfter(0.25, [] {});

    // A bonus level holds longer, in real time: the game may well be paused meanwhile.
    openAfter(1.5, [] {
        BonusLevelManager::Instance()->Init();
        BonusLevelManager::Instance()->ActivateBonusLevel();
        TimeManager::PauseGame();
    });
    // The pause was set inside the step above and would otherwise last into the check below.
    TimeManager::ResumeGame();

    // No frame runs between these calls and the check, so with true as the second argument both
    // must act at once.
    UIManager::ShowLoading({}, true);
    UIManager::HideLoading({}, true);
    EXPECT_FALSE(UiLoadingBlackout::IsActive() || curtain.blocksRaycasts);
}

TEST_F(GameFlowTest, TheRoadStretchesForTheAliensSpeedAndMeetsTheEndRoad) {
    StartGame({.sheet = "6.5, R, BST, Fast\n12.3, F, Level End",
               .prepare = [] { content::GameSettingsAsset()->CharacterMovementSpeed = 12.5f; }});
    const RoadPartHandler& road = *LevelManager::Instance()->loadedLevel->RoadManager()->MainRoad();
    const GameObject& booster = road.GetComponentInChildren<LevelPart>()->Owner();
    // One step of the sheet is ten units and one block of road: 6.5 puts the booster at z = 65, R
    // at x = 3, and an end at 12.3 takes 13 blocks.
    EXPECT_EQ(road.RoadBlocks().size(), 13u);
    EXPECT_EQ(booster.LocalPosition(), Vec3(3, 0, 65));

    StartRun();
    // Starting the run stretches the road from 13 blocks to 16 and everything on it in proportion:
    // the booster moves to 65 * 16 / 13 = 80 and grows by the same factor. It is the same object
    // as before, moved and not rebuilt, so the reference stays valid.
    EXPECT_EQ(road.RoadBlocks().size(), 16u);
    EXPECT_FLOAT_EQ(booster.LocalPosition().z, 80);
    EXPECT_FLOAT_EQ(booster.LocalScale().z, 16.f / 13);
    // The end road has to follow the end point to its new place, or a gap or an overlap would
    // appear.
    EXPECT_FLOAT_EQ(FindComponent<EndRoadFeature>()->Owner().Position().z, road.EndPoint()->Position().z);
}

TEST_F(GameFlowTest, OfGatesSideBySideOnlyTheOneSteeredToIsTaken) {
    // The two gates are 0.09 steps apart, less than one unit before any stretching, and so count
    // as side by side although their distances differ.
    StartGame({.sheet = "4.55, L, G, Power 4 0\n4.64, R, G, Range 9 0\n4.6, R, AG\n8, F, Level End"});
    StartRun();
    SteerTo(-3);
    EXPECT_NEAR(AlienPosition().x, -3, 0.15f);
    // Step 5 is past both gates and still short of the level's end at 8.
    RunTo(5);
    EXPECT_EQ(SessionData::Instance()->PowerLevel(), 5);
    EXPECT_EQ(SessionData::Instance()->RangeLevel(), 0);
    // Taking the Power gate disables the Range gate beside it, which the alien never touched.
    for (Ref<Gate> gate : FindComponents<Gate>()) EXPECT_EQ(gate->IsDisabled(), gate->gateType == GateTypes::Range);
}

TEST_F(GameFlowTest, EveryShippedSheetBuildsAndTheListsRepeatTheirTails) {
    StartGame();
    const LevelCampaign& campaign = *content::CampaignAsset();
    const int count = int(campaign.allLevels.size());
    for (int level = 1; level <= count; ++level) {
        GameManager::NextLevel();
        WaitForMainMenu();
        // Each level up to the last is its own index. The number after the last goes back to
        // repeatIndex.
        EXPECT_EQ(LevelManager::Instance()->LevelIndex(), level < count ? level : campaign.repeatIndex);
    }
    // With 10 levels and a repeatIndex of 4, levels 10 to 15 play 4 to 9, and level 2 * 10 - 4 =
    // 16 begins the second repeat at 4 again.
    EXPECT_EQ(LevelManager::Instance()->SelectLevel(2 * count - campaign.repeatIndex, count), campaign.repeatIndex);

    const HittableSettings& health = SettingsManager::HittableSettings();
    const std::vector<float>& fat = health.AllHittables.at(size_t(HittableType::Fat)).Data;
    // An index before the list gives its first entry, and one past the end its last.
    EXPECT_EQ(health.GetData(HittableType::Fat, -1), fat.front());
    EXPECT_EQ(health.GetData(HittableType::Fat, 1000), fat.back());
}
