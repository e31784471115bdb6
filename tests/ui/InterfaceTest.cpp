/*
 * Plays the whole game in simulated frames and checks its interface from outside: which panels
 * show, where controls lie on screens of several sizes, what a touch reaches, and what is stored.
 * The tests start a game, tap or call into it, let frames run and then read components or touch
 * points. Where every frame counts, the checks sit in a RunUntil condition that returns false
 * throughout, so that it runs for its full time. The save notice tests add a data folder that
 * cannot be written to, and wait for the writer in real time.
 */
#include <map>
#include <thread>

#include "content/scenes/Scenes.h"
#include "content/ui/PopupFrame.h"
#include "framework/TKPlayerPrefs.h"
#include "framework/settings/SettingsManager.h"
#include "framework/startup/UiLoadingBlackout.h"
#include "game/flow/SaveData.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Slider.h"
#include "platform/core/Assets.h"
#include "platform/core/Time.h"
#include "platform/device/AdService.h"
#include "platform/device/Input.h"
#include "platform/device/PrefsFile.h"
#include "platform/device/PrefsStore.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "services/ads/TarvoAds.h"
#include "services/offers/TarvoIap.h"
#include "support/GameTest.h"
#include "support/Unchangeable.h"
#include "ui/collectables/UiCollectableManager.h"
#include "ui/hud/UiInputBlocker.h"
#include "ui/hud/UiSaveNotice.h"
#include "ui/map/UiMapManager.h"
#include "ui/offers/UiUpgradeOfferPopups.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/UiPanelGameOver.h"
#include "ui/panels/UiPanelInGame.h"
#include "ui/popups/UiPopupPanelManager.h"
#include "ui/popups/UiStandardPopup.h"
#include "ui/settings/AnimatedToggle.h"
#include "ui/settings/SettingsPanel.h"
#include "ui/shop/UiShopPanelManager.h"

namespace fs = std::filesystem;

namespace {

using Names = std::vector<std::string>;

class InterfaceTest : public GameTest {
protected:
    // The tests compare this list as a whole, so the order in which FindComponents yields the
    // panels counts as well as their names.
    static Names ShownPanels() {
        Names names;
        for (Ref<UiPanelBase> panel : FindComponents<UiPanelBase>()) names.push_back(panel->Owner().Name());
        return names;
    }

    static UiPopupPanelManager& Popups() { return *UiPopupPanelManager::Instance(); }
    // The cast's result is dereferenced at once, so the type must be one whose panel is a
    // UiStandardPopup.
    static UiStandardPopup& Popup(PopupPanelType type) { return *Popups().GetPopup(type).As<UiStandardPopup>(); }

    void Reload() {
        GameManager::ReloadLevel();
        // Waiting for the loading state first keeps WaitForMainMenu from being met by the main
        // menu that still stands from before the reload.
        Await("the reload", [] { return GameManager::CurrentState() == GameStates::LoadingLevel; });
        WaitForMainMenu();
    }
};

TEST_F(InterfaceTest, PanelsFollowTheGameState) {
    StartGame({.level = 2});
    EXPECT_EQ(ShownPanels(), (Names{"MainMenuPanel", "InGamePanel"}));
    Tap(Screen::Size() / 2);
    RunSeconds(1);
    EXPECT_EQ(ShownPanels(), Names{"InGamePanel"});
    // The tap has put the main menu away, but the run has not begun: the settings stay in reach
    // until StartRun.
    EXPECT_TRUE(TouchPointOf("OpenSettings"));

    StartRun();
    RunSeconds(1.2);
    const Text& level = *UIManager::Instance()->ingamePanel->levelTextCg->GetComponentInChildren<Text>();
    EXPECT_TRUE(EventSystem::IsShown(level.Owner()));
    // The stored level counts from zero and the label from one, so level 2 reads "Level 3".
    EXPECT_EQ(level.GetText(), "Level 3");
    EXPECT_FALSE(TouchPointOf("OpenSettings"));
    for (float x : {0.1f, 0.5f, 0.9f})
        EXPECT_FALSE(EventSystem::Raycast(Screen::Size() * Vec2(x, 0.3f))) << "steering is blocked";

    GameManager::GameOver();
    RunSeconds(1);
    EXPECT_EQ(ShownPanels(), Names{"GameOverPanel"});
    // The blocker is up when the player goes on, and OpenSettings must be in reach at the end, so
    // the way back to the menu has to lift it. The handler is called directly, so that the blocker
    // cannot stand in the way of the click itself.
    UiInputBlocker::Activate();
    FindComponent<UiPanelGameOver>()->OnTapToContinueClick();
    WaitForMainMenu();
    EXPECT_EQ(ShownPanels(), (Names{"MainMenuPanel", "InGamePanel"}));
    // A lost run leaves the stored level where it was.
    EXPECT_EQ(SaveData::CurrentLevel(), 2);
    EXPECT_TRUE(TouchPointOf("OpenSettings"));
}

TEST_F(InterfaceTest, MappingsAgreeWithTheCameraOnATabletAndAfterAResize) {
    Screen::SetSize(768, 1024);
    StartGame();
    EXPECT_EQ(UIManager::Instance()->canvasScaler->ReferenceResolution(), Vec2(2200, 2200));
    for (Vec2 size : {Vec2(768, 1024), Vec2(540, 1260)}) {
        // The second size comes while the same game runs, so the canvas has to take up a resize
        // and not just the size it started with.
        Screen::SetSize(int(size.x), int(size.y));
        RunFrames();
        const Vec3 point = AlienPosition() + Vec3(1, 1, 0);
        // The canvas point is checked in two directions: on to the screen, where it must meet the
        // camera's own projection, and back into the world. The way back is given the old z, as a
        // point on the canvas does not tell its depth.
        const Vec2 onCanvas = UIManager::WorldToCanvas(point);
        EXPECT_LT(Distance(Canvas::SpaceToScreen({onCanvas, 0}), Vec2(Camera::Main()->WorldToScreenPoint(point))), 0.1f);
        EXPECT_LT(Distance(UIManager::CanvasToWorldPosAbsoluteZ(onCanvas, point.z), point), 0.01f);
        // Here x = 100 stands for the right edge and y = -100 for the bottom one, whatever the
        // size: at 540x1260 the result is (540, 0).
        EXPECT_EQ(UIManager::CanvasToScreen({100, -100}), Vec2(size.x, 0));
    }
}

TEST_F(InterfaceTest, ButtonsKeepClearOfTheBannerAndTheNotch) {
    Screen::SetSize(540, 1260);
    StartGame({.level = 8});
    TarvoAds::UpdateBanner();
    RunSeconds(2.5);
    auto area = [] { return *EventSystem::ScreenRect(UIManager::Instance()->ingamePanel->contentCg->Owner()); };
    // With a height of 0 the next check could not tell a layout that makes room for the banner
    // from one that ignores it.
    ASSERT_GT(AdService::Get().BannerHeight(), 0);
    EXPECT_NEAR(area().min.y, AdService::Get().BannerHeight() + 40, 0.1f);
    // Screen y grows upwards, so max.y is the top of the area: 1260 - 50 = 1210.
    EXPECT_NEAR(area().max.y, 1260 - 50, 0.1f);

    TarvoIap::SetIsPermaNoAdsActive(true);
    TarvoAds::UpdateBanner();
    // No frame runs after UpdateBanner, so the area must have grown back down to its margin of 40
    // within that call.
    EXPECT_NEAR(area().min.y, 40, 0.1f);
}

// Frame by frame across the banner's arrival: as the game starts for a player who has played a level, and as a new player
// comes back from the first level.
TEST_F(InterfaceTest, TheMenuMakesRoomForTheBannerInTheFrameInWhichItShows) {
    // Holds each frame against the one before. While a banner shows, no visible button under the
    // UIManager may reach more than half a pixel below the banner's top. The floor, the start
    // button's parent, must keep its lower edge between two frames with the same banner state. The
    // frame in which the banner appears is exempt from the second rule but not from the first, so
    // the menu has to move in exactly that frame.
    const auto watch = [this](const std::string& shape, double seconds) {
        Ref<GameObject> start, floor;
        // The start button is looked up once and dereferenced in every frame, so the scene must
        // hold it when the watch begins; the argument true finds it even while it is inactive.
        for (Ref<Button> button : FindComponents<Button>(true))
            if (button->Owner().Name() == "StartButton") start = button->Owner(), floor = start->Parent();
        bool bannerWasShown = false, arrived = false;
        std::optional<Rect> floorWas;
        EXPECT_FALSE(RunUntil(
            [&] {
                Ref<GameObject> banner;
                for (Ref<RectTransform> rect : FindComponents<RectTransform>())
                    if (rect->Owner().Name() == "Banner" && rect->Owner().IsActiveInHierarchy()) banner = rect->Owner();
                const bool bannerShown = banner;
                // As bannerWasShown starts out false, a banner that already stands in the first
                // watched frame counts as an arrival too.
                arrived |= bannerShown && !bannerWasShown;
                if (banner)
                    for (Ref<Button> button : FindComponents<Button>())
                        // Not the areas that take a tap anywhere on the screen.
                        if (button->GetComponentInParent<UIManager>() && EventSystem::IsShown(button->Owner()) &&
                            EventSystem::ScreenRect(button->Owner())->Size().y < 0.9f * float(Screen::Height()))
                            EXPECT_GE(EventSystem::ScreenRect(button->Owner())->min.y,
                                      EventSystem::ScreenRect(*banner)->max.y - 0.5f)
                                << "the banner over " << button->Owner().Name() << " at " << shape;
                // What the player may be about to tap.
                const std::optional<Rect> floorIs = EventSystem::IsShown(*start) && !UiLoadingBlackout::IsActive()
                                                        ? EventSystem::ScreenRect(*floor)
                                                        : std::nullopt;
                // An empty rectangle on either side, as in the first frame or behind the loading
                // blackout, skips the comparison: the menu may move while nobody sees it.
                if (floorWas && floorIs && bannerShown == bannerWasShown)
                    EXPECT_EQ(floorIs->min.y, floorWas->min.y) << "the main menu moved while the banner stayed, at " << shape;
                floorWas = floorIs;
                bannerWasShown = bannerShown;
                return false;
            },
            seconds));
        // If no banner came, the checks above would have passed without testing anything.
        EXPECT_TRUE(arrived) << shape;
    };
    for (Vec2 size : {Vec2(540, 960), Vec2(800, 600), Vec2(540, 1260)}) {
        const std::string shape = fmt::format("{}x{}", size.x, size.y);
        NewApplication();
        // Set after the new application is made and before the game starts, so that the menu is
        // laid out for this size from its first frame.
        Screen::SetSize(int(size.x), int(size.y));
        StartGame({.level = 1});
        watch(shape + ", at the start", 10);

        NewApplication();
        Screen::SetSize(int(size.x), int(size.y));
        StartGame({.sheet = "2, F, Level End"});
        StartRun();
        FinishRun();
        TapOn("NoThanksButton");
        TapOn("Continue");
        watch(shape + ", back from the first level", 8);
    }
}

// Frame by frame from the main menu's first frame, from the logo on: a banner that comes while the main menu shows finds its
// band kept, so that nothing the player may tap moves; a player whom no banner meets keeps the whole screen.
TEST_F(InterfaceTest, NothingThatMayBeTappedMovesWhenTheBannerComes) {
    // The defaults describe a player who has ads and a network that delivers them; each case
    // states only where it differs.
    struct Case {
        const char* player;
        int level;
        bool noAds = false;
        AdBehaviour network = AdBehaviour::Fill;
    };
    for (Vec2 size : {Vec2(540, 960), Vec2(600, 960), Vec2(540, 1260), Vec2(800, 600)}) {
        // The lower edge of the start button on a screen without a banner. The first case of each
        // size sets it, so the player without ads has to stay at the head of the list: the other
        // three are measured against that case.
        std::optional<float> fullFoot;
        for (const auto& [player, level, noAds, network] : {Case{"a player without ads", 3, true},
                                                            {"a new player", 0},
                                                            {"a network without banners", 3, false, AdBehaviour::None},
                                                            {"a player who gets the banner", 3}}) {
            const std::string shape = fmt::format("{}x{}, {}", size.x, size.y, player);
            NewApplication();
            Screen::SetSize(int(size.x), int(size.y));
            AdService::Get().SetBehaviour(network);
            PrepareGame({.level = level, .prepare = [noAds] { TKPlayerPrefs::SetBool("NoAds", noAds); }});
            // The game is prepared and started in two calls, not by the fixture's StartGame, so
            // that the loop below watches the frames from the logo on.
            content::StartGame();

            // Where each thing was when it first showed, by its centre, as the start button pulses.
            std::map<std::string, Vec2> firstSeen;
            std::map<std::string, std::string> moves;
            float foot = 0;
            bool bannerCame = false;
            // The limit is on the clock and not on the frames run, so the clock has to begin anew
            // with each NewApplication; otherwise the later cases would end before their first
            // frame.
            for (int frame = 0; Time::UnscaledNow() < 15; ++frame) {
                RunFrames();
                // Read before the blackout is looked at, so that a banner which comes while the
                // screen is still covered is noted too.
                bannerCame |= AdService::Get().BannerHeight() > 0;
                const Ref<UIManager> ui = UIManager::Find();
                // Behind a fully opaque blackout the menu may still arrange itself. Places count
                // from the first frame in which something shows through.
                if (!ui || ui->loadingBlackout->GetComponent<CanvasGroup>()->alpha >= 1) continue;
                std::vector<Ref<GameObject>> tappable;
                for (Ref<RectTransform> rect : FindComponents<RectTransform>()) {
                    GameObject& object = rect->Owner();
                    if (object.Name() == "StartButton") tappable.push_back(object);
                    if (object.Name() == "LeftColumn" || object.Name() == "RightColumn")
                        for (int i = 0; i < object.ChildCount(); ++i) tappable.push_back(object.Child(i));
                }
                for (Ref<GameObject> object : tappable) {
                    if (!EventSystem::IsShown(*object)) continue;
                    const Rect now = *EventSystem::ScreenRect(*object);
                    // try_emplace keeps the centre already stored under a name, and its second
                    // result tells whether this is the first sight. Objects are told apart by name
                    // alone, so two of the same name would be taken for one that moves.
                    const auto [was, first] = firstSeen.try_emplace(object->Name(), now.Center());
                    // Measured from the first place and not from the frame before, so a slow drift
                    // is caught as well: at 0.2 px a frame it passes the limit of 0.5 in the third
                    // frame.
                    const float moved = Distance(was->second, now.Center());
                    // Only the first move of each object is kept, so a long slide gives one
                    // failure, which names the frame in which it passed the limit.
                    if (moved > 0.5f && !moves.contains(object->Name()))
                        moves[object->Name()] = fmt::format("{} px in frame {}", moved, frame);
                    // The pulse shifts the button's lower edge from frame to frame, so only the
                    // edge at first sight can be compared between the cases.
                    if (first && object->Name() == "StartButton") foot = now.min.y;
                }
            }
            for (const auto& [name, move] : moves) ADD_FAILURE() << name << " moved " << move << " at " << shape;
            ASSERT_TRUE(firstSeen.contains("StartButton")) << shape;
            // The start button and at least two things from the side columns must have been seen;
            // otherwise the check for moves would have covered too little.
            EXPECT_GE(firstSeen.size(), 3u) << shape;
            if (!fullFoot) fullFoot = foot;
            // The case is recognised by its text, so a change to the wording in the table has to
            // be made here too.
            if (std::string_view(player) != "a player who gets the banner") {
                EXPECT_FALSE(bannerCame) << shape;
                EXPECT_EQ(foot, *fullFoot) << shape;
            } else {
                EXPECT_TRUE(bannerCame) << shape;
                // The room for the banner must be there when the button first shows. If the edge
                // lies at 200 without a banner and the banner is 90 high, it has to be at 290,
                // within one pixel.
                EXPECT_NEAR(foot, *fullFoot + AdService::Get().BannerHeight(), 1) << shape;
            }
        }
    }
}

TEST_F(InterfaceTest, SettingsAreStoredAndShownAgain) {
    StartGame();
    TapOn("OpenSettings");
    // The same corner is tapped twice. This tap comes during the slide and must do nothing; the
    // one after the toggle closes the panel and brings back the main menu.
    Tap({10, 10});
    EXPECT_TRUE(SettingsPanel::Instance()->IsActive()) << "it is still sliding in";
    TapOn(SettingsPanel::Instance()->soundSlider->Owner());
    TapOn("Toggle");
    Tap({10, 10});
    RunSeconds(0.5);
    EXPECT_EQ(GameManager::CurrentState(), GameStates::MainMenu);
    // The slider was tapped at its middle, hence about 0.5. The music slider was left alone and
    // keeps its full volume.
    EXPECT_NEAR(SaveData::SoundVolume(), 0.5f, 0.01f);
    EXPECT_EQ(SaveData::MusicVolume(), 1);
    EXPECT_FALSE(SaveData::Haptic());

    Restart();
    TapOn("OpenSettings");
    const SettingsPanel& settings = *SettingsPanel::Instance();
    EXPECT_NEAR(settings.soundSlider->Value(), 0.5f, 0.01f);
    // The knob's place is compared and not a flag, so the stored setting is seen to reach the
    // picture as well.
    EXPECT_LT(Distance(settings.vibrationToggle->knob->Position(), settings.vibrationToggle->offPosition->Position()), 1e-4f);
}

TEST_F(InterfaceTest, PauseIsForDevelopersAndAQuickCloseCancelsIt) {
    StartGame();
    EXPECT_FALSE(TouchPointOf("PauseButton"));
    SettingsManager::SetDevMode(true);
    Restart();
    TapOn("PauseButton");
    // The second tap comes while the pause is still on its way and calls it off, so time runs on a
    // second later. The single tap that follows is left alone and brings the scale to 0.
    TapOn("PauseButton");
    RunSeconds(1);
    EXPECT_EQ(Time::Scale(), 1);
    TapOn("PauseButton");
    RunSeconds(1);
    EXPECT_EQ(Time::Scale(), 0);
    TapOn("PauseButton");
    // Resuming takes no wait: the scale is back to 1 as soon as the tap is done.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(InterfaceTest, QueuedPopupsComeOneAtATimeAndSurviveAReload) {
    constexpr auto First = PopupPanelType::NoAdsPurchase, Second = PopupPanelType::MiniAlienPurchase;
    StartGame();
    RunSeconds(1);
    for (PopupPanelType type : {First, Second, First}) Popups().AdPopupToQueue(type);
    RunSeconds(1);
    // Three requests leave two entries, as a type that is already queued is not added again.
    EXPECT_EQ(Popups().Queue().size(), 2u);
    // Queueing alone opens nothing in the menu that is already up; the head of the queue comes
    // after the next load.
    EXPECT_FALSE(Popup(First).IsOpen());

    Reload();
    Await("the head", [&] { return Popup(First).IsOpen(); });
    EXPECT_FALSE(TouchPointOf("StartButton"));
    EXPECT_FALSE(Popup(Second).IsOpen());
    TapOn("Lose It Button");
    // Nothing is awaited here: declining the first popup must bring up the second within the same
    // tap.
    ASSERT_TRUE(Popup(Second).IsOpen());
    RunSeconds(1.8);
    EXPECT_FALSE(Popup(Second).loseItButtonCg->interactable) << "a queued popup cannot be declined for two seconds";
    TapOn("Lose It Button");
    EXPECT_TRUE(Popups().Queue().empty());

    Popups().ShowPopupDirectly(Second);
    // This popup did not come from the queue, so it may be declined sooner: 1.4 seconds is less
    // than the two for which a queued one holds its button back.
    RunSeconds(1.4);
    EXPECT_TRUE(Popup(Second).loseItButtonCg->interactable) << "shown again while it was still hiding";
    TapOn("Lose It Button");
    // The start button must be in reach again, so the closed popups may leave nothing lying over
    // the menu.
    TapOn("StartButton");
}

TEST_F(InterfaceTest, LevelLoadEndsTheOfferRoutinesOfTheLoadBefore) {
    StartGame({.level = 4, .prepare = [] { SaveData::SetExtra2ArmsFirstShown(false); }});
    // Show only counts and does not call the base, so the offer can be made any number of times
    // without a popup covering the game.
    struct CountingPopup : UiPopupPanelBase {
        int shown = 0;
        void Show() override { ++shown; }
    };
    auto& popup = content::kit::AddPopup<CountingPopup>(Popups().Owner(), "Counting", PopupPanelType::ExtraLegOffer);
    // Placed at the front, so that a search through the panels by type meets it before the game's
    // own popup for the same offer.
    Popups().popupPanels.insert(Popups().popupPanels.begin(), popup);
    Reload();
    StartRun();
    RunSeconds(2);
    // Two loads have each had the chance to start an offer routine. If the one from before the
    // reload lived on, both would show the popup and the count would be 2.
    EXPECT_EQ(popup.shown, 1);
}

class SaveNoticeTest : public InterfaceTest {
protected:
    // The members of this class are destroyed before those of its base, so folder would vanish
    // while the application still ran with it as its data folder. The body of the destructor runs
    // before either, which ends the application first.
    ~SaveNoticeTest() override { app.reset(); }

    /// Runs for a while, and counts how often the notice comes into view.
    void Watch(double seconds) {
        EXPECT_FALSE(RunUntil(
            [this] {
                const bool inView = notice->cg->alpha > 0;
                // Counts the step from hidden to visible, not the visible frames. wasInView
                // outlives the call, so a notice that still shows when one Watch ends is not
                // counted again by the next.
                appearances += inView && !wasInView;
                wasInView = inView;
                if (inView) EXPECT_FALSE(TouchPointOf("SaveNoticeCard")) << "the notice catches touches";
                return false;
            },
            seconds));
    }

    /// The writer keeps its own time: frames run with pauses between them until the condition holds.
    void AwaitWriter(std::string_view what, const std::function<bool()>& condition) {
        for (int tries = 0; !condition(); ++tries) {
            // 6000 tries with a pause of 10 ms each make at least 60 seconds of real time before
            // it gives up.
            if (tries == 6000) throw std::runtime_error(fmt::format("Waited in vain for {}", what));
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    TempDir folder;
    Ref<UiSaveNotice> notice;
    int appearances = 0;
    bool wasInView = false;
};

TEST_F(SaveNoticeTest, ASaveThatFailsIsToldOnceAndWritingGoesOnOnceItCan) {
    ApplicationOptions options = DefaultOptions();
    options.dataDir = folder.Path();
    NewApplication(options);
    // Locked before the game starts, so that no save can succeed until Release. As a local of the
    // test it is gone before the fixture removes the folder, which could not be removed while it
    // is locked.
    Unchangeable readOnly(folder.Path());
    if (!readOnly.Holds()) GTEST_SKIP() << "No folder can be made read-only here";

    StartGame({.level = 2});
    notice = FindComponent<UiSaveNotice>();
    AwaitWriter("a failed save", [] { return PrefsStore::Get().SaveFailing(); });
    Watch(8);
    EXPECT_EQ(appearances, 1);
    // Eight seconds are enough for the notice to come, stay and go again.
    EXPECT_EQ(notice->cg->alpha, 0);
    StartRun();
    GameManager::ReloadLevel();
    Await("the reload", [] { return GameManager::CurrentState() == GameStates::LoadingLevel; });
    WaitForMainMenu();
    Watch(2);
    // The folder is still locked, but the reload must not tell the player a second time about the
    // same trouble.
    EXPECT_EQ(appearances, 1);
    EXPECT_EQ(TakeError("Cannot save the player's progress"), 1);

    readOnly.Release();
    const fs::path file = folder.Path() / "prefs.json";
    // The file has to exist before it is read, must hold the level that could not be written until
    // now, and the failing state must have ended. The writer works beside the frames, so these may
    // come true at different moments.
    AwaitWriter("a save", [&] {
        return fs::exists(file) && PrefsFile::Parse(Assets::ReadFile(file)).value()["CurrentLevel"] == Prefs::Value(2) &&
               !PrefsStore::Get().SaveFailing();
    });
    Watch(1);
    // The recovery is silent: a save that works again does not bring the notice back.
    EXPECT_EQ(appearances, 1);
}

// A popup that opens at the start, over the notice's place, holds the notice back, which is then seen for its whole time.
TEST_F(SaveNoticeTest, APopupHoldsTheNoticeBackUntilItCloses) {
    const auto popupOpen = [] {
        return std::ranges::any_of(FindComponents<UiStandardPopup>(), [](Ref<UiStandardPopup> popup) { return popup->IsOpen(); });
    };
    for (Vec2 size : {Vec2(540, 960), Vec2(600, 960), Vec2(540, 1260), Vec2(1080, 1920)}) {
        const std::string shape = fmt::format("{}x{}", size.x, size.y);
        TempDir data;
        ApplicationOptions options = DefaultOptions();
        options.dataDir = data.Path();
        NewApplication(options);
        Unchangeable readOnly(data.Path());
        if (!readOnly.Holds()) GTEST_SKIP() << "No folder can be made read-only here";
        Screen::SetSize(int(size.x), int(size.y));
        StartGame({.level = 8, .prepare = [] { TKPlayerPrefs::SetInt("ArmGateUpgradeOfferLevel", 1); }});
        notice = FindComponent<UiSaveNotice>();
        AwaitWriter("a failed save", [] { return PrefsStore::Get().SaveFailing(); });
        Await("the gate offer", popupOpen);
        // The counters belong to the fixture and would otherwise carry over from the size tested
        // before.
        appearances = 0, wasInView = false;
        EXPECT_FALSE(RunUntil(
            [&] {
                EXPECT_EQ(notice->cg->alpha, 0) << "the notice over the popup at " << shape;
                return false;
            },
            8));

        TapOn(*FindComponent<UIPopupArmGateBaseLevelUpgrade>()->Owner().Find("Lose It Button"));
        double inFullView = 0;
        EXPECT_FALSE(RunUntil(
            [&] {
                const bool inView = notice->cg->alpha > 0;
                if (inView) EXPECT_FALSE(popupOpen()) << "the notice over the popup at " << shape;
                appearances += inView && !wasInView;
                wasInView = inView;
                // Only frames at full alpha add to the sum, so the time spent fading in and out
                // does not count towards the notice's showing time.
                inFullView += notice->cg->alpha == 1 ? Time::UnscaledDelta() : 0;
                return false;
            },
            notice->showSeconds + 3));
        // If showSeconds were 4, the watch would last 7 seconds, and at least 3.9 of them would
        // have to be at full alpha. The difference of 3 leaves time for the popup to close and for
        // the fades.
        EXPECT_GE(inFullView, notice->showSeconds - 0.1) << shape;
        Watch(3);
        EXPECT_EQ(appearances, 1) << shape;
        EXPECT_EQ(TakeError("Cannot save the player's progress"), 1);
        // Ends the application while its folder still exists. At the end of the pass readOnly is
        // released first and then data is removed, in the reverse order of their declaration.
        app.reset();
    }
}

// Whatever opens over the main menu while the notice is coming in or shows, the notice, which stands above it, has gone in
// the frame in which it opens.
TEST_F(SaveNoticeTest, TheNoticeGivesWayInTheFrameInWhichAnythingOpensOverIt) {
    struct Case {
        const char* what;
        const char* button;
        // A function and not a reference, as the table is built before the applications in which
        // these screens exist.
        std::function<Ref<CanvasGroup>()> screen;
        /// How far the notice has come in when the player taps.
        float noticeIn = 1;
    };
    const std::vector<Case> cases = {
        {"the shop", "UiShopOpenButton", [] { return UiShopPanelManager::Instance()->cg; }},
        {"the shop as the notice comes in", "UiShopOpenButton", [] { return UiShopPanelManager::Instance()->cg; }, 0.3f},
        {"the map", "MapButton", [] { return UiMapManager::Instance()->cg; }},
        {"the gallery", "Collection", [] { return FindComponent<UiCollectableManager>(true)->cg; }},
        {"the settings", "OpenSettings", [] { return FindComponent<SettingsPanel>(true)->settingsPanelRoot; }},
    };
    for (Vec2 size : {Vec2(540, 960), Vec2(1080, 1920)})
        for (const Case& test : cases) {
            const std::string shape = fmt::format("{}x{}, {}", size.x, size.y, test.what);
            TempDir data;
            ApplicationOptions options = DefaultOptions();
            options.dataDir = data.Path();
            NewApplication(options);
            Unchangeable readOnly(data.Path());
            if (!readOnly.Holds()) GTEST_SKIP() << "No folder can be made read-only here";
            Screen::SetSize(int(size.x), int(size.y));
            StartGame({.level = 8, .prepare = [] { TKPlayerPrefs::SetBool("NoAds", true); }});
            notice = FindComponent<UiSaveNotice>();
            Await(test.button, [&] { return TouchPointOf(test.button).has_value(); });
            // The alpha is read after each RunFrames, so with a noticeIn of 0.3 the tap comes
            // while the notice is still on its way in.
            AwaitWriter("the notice", [&] { return notice->cg->alpha >= test.noticeIn; });

            const Vec2 at = TouchPointOf(test.button).value();
            // The press and the release are posted by hand and not through TapOn, so that the
            // frames after the release can be looked at one by one.
            Input::PostPress(at);
            RunFrames();
            Input::PostRelease(at);
            bool opened = false;
            for (int frame = 0; frame < 30; ++frame) {
                RunFrames();
                opened |= test.screen()->alpha > 0;
                // Once set, opened stays set: the notice must be at 0 in the very frame in which
                // the screen first shows, and must stay there for the rest of the 30 frames.
                if (opened) EXPECT_EQ(notice->cg->alpha, 0) << "in frame " << frame << " at " << shape;
            }
            // A tap that opened nothing would leave the check in the loop unused.
            EXPECT_TRUE(opened) << shape;
            TakeError("Cannot save the player's progress");
            app.reset();
        }
}

}  // namespace
