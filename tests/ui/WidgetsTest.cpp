/*
 * Drives interface widgets on a canvas and compares the texts, fills, positions and scales they
 * end up with. A test builds its widget, calls it, often through a static function of the class,
 * and then runs frames or seconds before it looks, since animations and delayed steps need frames
 * to advance. Where a check follows a call with no run in between, it demands that the effect is
 * immediate.
 */
#include "content/interface/Screens.h"
#include "framework/pool/ObjectPooler.h"
#include "platform/canvas/EventSystem.h"
#include "platform/device/Input.h"
#include "support/EngineTest.h"
#include "ui/hud/FullScreenLoadingIcon.h"
#include "ui/hud/ScoreManager.h"
#include "ui/hud/ScoreUpdater.h"
#include "ui/texts/AutoRotate.h"
#include "ui/texts/FlyToAnimations.h"
#include "ui/texts/PerfectText.h"
#include "ui/texts/TarvoFloatingText.h"
#include "ui/texts/TextInfo.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/ShineAnimation.h"
#include "ui/widgets/UiElementBar.h"
#include "ui/widgets/UiFlexableGrid.h"
#include "ui/widgets/UiSimpleAnimations.h"
#include "ui/widgets/UiStarBar.h"

namespace {

using namespace content::kit;

class WidgetsTest : public EngineTest {
protected:
    // GoogleTest makes a new fixture for each test, so every test hangs its widgets under a canvas
    // object of its own.
    GameObject& root = Canvas::AddScreen(GameObject::Create("Canvas")).Owner();
};

TEST_F(WidgetsTest, BarFollowsItsClassOnlyWhileShownAndPulsesWhenFull) {
    UiBarDemo& bar = Node(root, "Bar").Add<UiBarDemo>();
    bar.MaxLimit = 25;
    bar.fill = Bar(bar.Owner(), At(0, 0, 400, 40), Color::Green);
    bar.stackText = Label(bar.Owner(), "", Fill(), 40);
    bar.icon = Node(bar.Owner(), "Icon");
    bar.useText = bar.showMaxLimit = bar.useIcon = bar.useIconAnimation = true;

    // The appearance is still pending when Deactivate comes. It runs all the same and writes the
    // starting text, but leaves the bar inactive. The 5 sent meanwhile is dropped, so the text
    // becomes 0/25 and not 5/25.
    bar.Activate(false, 0.3f, 1);
    bar.Deactivate();
    UiBarDemo::UpdateBar(5);
    EXPECT_EQ(bar.stackText->GetText(), "");
    RunSeconds(1.1);
    EXPECT_FALSE(bar.IsActive());
    EXPECT_EQ(bar.stackText->GetText(), "0/25") << "a delayed appearance is never cancelled";

    // The fill is the amount over MaxLimit, so 12.5 gives 0.5. The icon grows only at 25 of 25;
    // going down to 24 and up again shows that the pulse ends and can start a second time.
    for (auto [amount, text, pulses] :
         {std::tuple{12.5f, "12.5/25", false}, {25, "25/25", true}, {24, "24/25", false}, {25, "25/25", true}}) {
        UiBarDemo::UpdateBar(amount);
        RunSeconds(0.3);
        EXPECT_EQ(bar.stackText->GetText(), text);
        EXPECT_FLOAT_EQ(bar.fill->fillAmount, amount / 25);
        EXPECT_EQ(bar.icon->LocalScale().x > 1, pulses);
    }
    bar.showRatio = true;
    UiBarDemo::UpdateBar(12.5f);
    // 12.5 of 25 is a half, written with the percent sign in front.
    EXPECT_EQ(bar.stackText->GetText(), "%50");
}

TEST_F(WidgetsTest, StarBarKeepsItsLitStarsUntilShownAgain) {
    UiStarBar& bar = Node(root, "Stars").Add<UiStarBar>();
    bar.MaxLimit = 10;
    for (int i = 0; i < 3; ++i) {
        UiStarBarPart& part = Node(bar.Owner(), "Part").Add<UiStarBarPart>();
        part.fill = part.Owner().Add<Image>();
        part.iconOn = Node(part.Owner(), "On");
        part.iconOff = Node(part.Owner(), "Off");
        bar.starParts.push_back(part);
    }
    // Gathers the three fills in one vector, so that a single comparison covers the whole bar.
    auto fills = [&] {
        return Vec3(bar.starParts[0]->fill->fillAmount, bar.starParts[1]->fill->fillAmount, bar.starParts[2]->fill->fillAmount);
    };
    bar.Activate();
    // Half of the limit is 1.5 of three stars, hence 1, 0.5 and 0. Back at 0 the half-filled star
    // empties, while the full one stays lit.
    for (auto [amount, expected] : {std::pair{5.f, Vec3(1, 0.5f, 0)}, {0, {1, 0, 0}}, {10, {1, 1, 1}}}) {
        UiStarBar::UpdateBar(amount);
        EXPECT_EQ(fills(), expected);
    }
    EXPECT_TRUE(bar.starParts[2]->iconOn->IsActiveSelf());
    // A second Activate, with no Deactivate before it, is enough to empty the lit stars.
    bar.Activate();
    EXPECT_EQ(fills(), Vec3(0));
}

TEST_F(WidgetsTest, ProgressBarGoesOnFromWhatItShows) {
    ProgressBar& meter = Meter(root, At(0, 0, 400, 40), Color::Red);
    // The percentage is clamped to 1, and with true it is applied without a frame having to run.
    meter.SetPercent(1.7f, true);
    EXPECT_EQ(meter.fillImage->fillAmount, 1);
    meter.SetPercent(0, false);
    // Three frames leave the bar on its way down to 0. The new goal must then start from the value
    // on show: one frame later it is a little higher, by less than 0.2, so it has jumped neither
    // to an end nor to the goal.
    RunFrames(3);
    const float shown = meter.VisualPercent();
    meter.SetPercent(0.9f, false);
    RunFrames();
    EXPECT_GT(meter.VisualPercent(), shown);
    EXPECT_LT(meter.VisualPercent(), shown + 0.2f);
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(meter.fillImage->fillAmount, 0.9f);

    // Without isFilled the bar shows its value by its width: a quarter of 400 is 100.
    meter.isFilled = false;
    meter.fillImage->GetRect().Pin(anchor::Left);
    meter.SetPercent(0.25f, true);
    EXPECT_FLOAT_EQ(meter.fillImage->GetRect().Size().x, 100);
}

TEST_F(WidgetsTest, GridPlacesEveryChild) {
    struct Case {
        int children;
        bool paged;
        int side;
        // Distance of the last child's top left corner from that of the grid, with y downwards.
        Vec2 lastCorner;
    };
    // Ten children need 4 columns, as 3 by 3 holds nine; cells are 1200 / 4 = 300 wide, and index
    // 9 falls in column 1 of row 2, at (300, 600). With pages the side follows from the 6 items of
    // a page, giving 3 columns of 400. Index 13 is then the second item of the third page, at 2 *
    // 2000 + 400 = 4400.
    for (Case c : {Case{10, false, 4, {300, 600}}, {30, false, 6, {1000, 800}}, {14, true, 3, {4400, 0}}}) {
        UiFlexableGrid& grid = Node(root, "Grid", At(0, 0, 1200, 1200)).Add<UiFlexableGrid>();
        grid.fitX = grid.fitY = true;
        grid.paged = c.paged;
        grid.itemPerPage = 6;
        grid.pageShiftX = 2000;
        for (int i = 0; i < c.children; ++i) Node(grid.Owner(), "Item");
        RunFrames();
        const RectTransform& last = RectOf(grid.Owner().Child(c.children - 1));
        EXPECT_EQ(grid.columns, c.side);
        // Offsets have y upwards, so the top edge is negated to count down from the top.
        EXPECT_EQ(Vec2(last.OffsetMin().x, -last.OffsetMax().y), c.lastCorner);
    }
}

TEST_F(WidgetsTest, ButtonShowsItsStateAndNeverSticksDown) {
    const ButtonParts parts = TextButton(root, "Button", At(0, 0, 460, 150), Tone::Green, "GO");
    const Vec3 rest = parts.face.LocalPosition();
    RunFrames();
    // The press is posted without a release, so the button counts as held for the rest of the
    // test.
    Input::PostPress(*EventSystem::TouchPoint(parts.Owner()));
    RunFrames();
    EXPECT_EQ(parts.image.sprite, ButtonSprite(Tone::Green, true));
    EXPECT_LT(parts.face.LocalPosition().y, rest.y);

    // Switched off while held, the button turns grey; switched on again, it returns to the pressed
    // picture, since the finger is still down.
    for (bool interactable : {false, true}) {
        parts.button.interactable = interactable;
        RunFrames();
        EXPECT_EQ(parts.image.sprite, interactable ? ButtonSprite(Tone::Green, true) : ButtonSprite(Tone::Grey));
    }
    // No frame runs after this, so hiding the button must itself restore the picture and the
    // position of the face.
    parts.Owner().SetActive(false);
    EXPECT_EQ(parts.image.sprite, ButtonSprite(Tone::Green));
    EXPECT_EQ(parts.face.LocalPosition(), rest);
}

TEST_F(WidgetsTest, GlintRunsThroughAPauseAndRestsWhenDisabled) {
    Glint(BlankButton(root, "Button", At(0, 0, 460, 150), Tone::Blue));
    ShineAnimation& shine = *root.GetComponentInChildren<ShineAnimation>();
    // With the time scale at 0 the shine can only move if it goes by unscaled time.
    Time::SetScale(0);
    RunSeconds(0.3);
    EXPECT_GT(shine.shineRoot->LocalPosition().x, shine.startPos->LocalPosition().x);
    shine.SetEnabled(false);
    RunSeconds(3);
    EXPECT_EQ(shine.shineRoot->LocalPosition(), shine.startPos->LocalPosition());
}

TEST_F(WidgetsTest, ScalePunchWaitsSwingsAndComesToRest) {
    GameObject& node = Node(root, "Icon");
    node.Add<UiSimpleAnimations>().type = UiSimpleAnimations::ScalePunch;
    // The scale holds at exactly 1 for at least 1.9 seconds, then reaches its peak of 1.8. It is
    // above 1.6 again 3.4 seconds later and finally settles on exactly 1, with no remainder left
    // over.
    RunSeconds(1.9);
    EXPECT_EQ(node.LocalScale().x, 1);
    EXPECT_TRUE(RunUntil([&] { return node.LocalScale().x == 1.8f; }, 5));
    RunSeconds(3.4);
    EXPECT_GT(node.LocalScale().x, 1.6f);
    EXPECT_TRUE(RunUntil([&] { return node.LocalScale().x == 1; }, 12));
}

TEST_F(WidgetsTest, ScoreCountsUpInStepsAndOnlyABetterOneIsStored) {
    root.Add<ScoreManager>();
    RunFrames();
    Text& label = Label(root, "", Fill(), 40);
    label.Owner().Add<ScoreUpdater>([&](ScoreUpdater& updater) {
        updater.scoreText = label;
        updater.animate = true;
    });
    ScoreManager::SetScore(12);
    std::vector<std::string> shown;
    // The label is read before each frame and only changes are kept, so the leading "2" is there
    // before the loop runs its first frame. The count goes up by 2 and covers the last 4 in one
    // step.
    for (int frame = 0; frame < 20; ++frame, RunFrames())
        if (shown.empty() || shown.back() != label.GetText()) shown.push_back(label.GetText());
    EXPECT_EQ(shown, (std::vector<std::string>{"2", "4", "6", "8", "12"}));

    // Saving 12 makes it the best score; saving 7 afterwards must leave it alone.
    for (int score : {12, 7}) {
        ScoreManager::SetScore(score);
        ScoreManager::SaveGains();
        EXPECT_EQ(ScoreManager::BestScore(), 12);
    }
}

TEST_F(WidgetsTest, LoadingOverlayBlocksAtOnceShowsLateAndGoesByItself) {
    content::AddLoadingOverlay(root);
    const CanvasGroup& group = *FullScreenLoadingIcon::Instance()->cg;
    FullScreenLoadingIcon::Show();
    // Touches are caught at once, although the picture itself comes later: a Hide soon after the
    // Show leaves the alpha at 0.
    EXPECT_TRUE(EventSystem::Raycast({10, 10}));
    FullScreenLoadingIcon::Hide();
    RunSeconds(1);
    EXPECT_EQ(group.alpha, 0);

    FullScreenLoadingIcon::Show();
    RunSeconds(3);
    // The second Show starts the time limit afresh. The overlay is still opaque 7.8 seconds after
    // the first call, and gone 5.2 seconds after the second.
    FullScreenLoadingIcon::Show();
    RunSeconds(4.8);
    EXPECT_EQ(group.alpha, 1);
    RunSeconds(0.4);
    EXPECT_FALSE(EventSystem::Raycast({10, 10}));
}

TEST_F(WidgetsTest, WorldTextsAreWrittenFreshAndReturnToThePool) {
    GameObject::Create("Pool").Add<ObjectPooler>([](ObjectPooler& pool) { pool.ItemsToPool = content::FloatingTextTemplates(); });
    // Halves round to the even number: 12.5 becomes 12 and 13.5 becomes 14. Zero has no sign.
    for (auto [amount, text] : {std::pair{12.5f, "+12"}, {13.5f, "+14"}, {0, "0"}, {-3, "-3"}}) {
        TarvoFloatingText::CurrencyTextAt({0, 1, 0}, amount);
        const Ref<TarvoFloatingText> floating = FindComponent<TarvoFloatingText>();
        EXPECT_EQ(floating->text->GetText(), std::string("<sprite=0>") + text);
        EXPECT_EQ(floating->text->color, Color::White);
        // The reference turns empty once the text is gone, so the next amount starts with no
        // earlier text in the scene.
        EXPECT_TRUE(RunUntil([&] { return !floating; }, 2));
    }

    GameObject& runner = GameObject::Create("Runner");
    const Ref<TextInfo> info = TextInfo::InfoAt({0, 2, 0}, "+1 Arm", runner, Color::Green, 1, 1);
    // The runner moves after the text was made. The text has to follow it to z = 30 while keeping
    // its own height of 2 plus the rise.
    runner.SetPosition({0, 0, 30});
    RunSeconds(1);
    EXPECT_LT(Distance(info->Owner().Position(), Vec3(0, 2 + info->upMovementAmount, 30)), 1e-3f);
    EXPECT_EQ(info->text->color, Color::Green);
    EXPECT_TRUE(RunUntil([&] { return !info; }, 2));
}

TEST_F(WidgetsTest, PraiseStaysOnItsLastEntryAndWorksWhilePaused) {
    content::AddPraiseBanner(root);
    PerfectText& banner = *PerfectText::Instance();
    // The first list serves Show, the second ShowIncremental, which goes one entry further with
    // each call and then repeats the last. Own data keeps the expected words independent of the
    // banner's content.
    banner.data = std::make_shared<PerfectTextData>(PerfectTextData{{"Any"}, {"First", "Last"}});
    Time::SetScale(0);
    for (const char* expected : {"First", "Last", "Last"}) {
        PerfectText::ShowIncremental();
        RunSeconds(0.55);
        EXPECT_EQ(banner.text->GetText(), expected);
    }
    // For a blank text the banner takes an entry from the first list. It is still at full size
    // after the 2 seconds asked for, and hidden 0.6 seconds later.
    PerfectText::Show(" ", 2);
    RunSeconds(2);
    EXPECT_EQ(banner.text->GetText(), "Any");
    EXPECT_EQ(banner.textGroup->LocalScale(), Vec3(1));
    RunSeconds(0.6);
    EXPECT_FALSE(banner.visual->IsActiveSelf());
}

TEST_F(WidgetsTest, CollectEndsOnTheTargetAndDeliverWhereItWas) {
    GameObject& target = GameObject::Create("Target").SetPosition({0, 0, 10});
    GameObject &collected = GameObject::Create("Collected"), &delivered = GameObject::Create("Delivered");
    target.Add<AutoRotate>();
    int arrivals = 0;
    // The target is still moving when this runs, so the comparison is with its position at that
    // moment and not at the start.
    collected.Add<TarvoCollectAnimation>().CollectAnimation(target, [&] {
        EXPECT_LT(Distance(collected.Position(), target.Position()), 1e-4f);
        ++arrivals;
    });
    delivered.Add<TarvoDeliverAnimation>().DeliverAnimation(target, [&] { ++arrivals; });
    for (int frame = 0; frame < 45; ++frame, RunFrames()) target.Translate({0.06f, 0, 0});

    EXPECT_EQ(arrivals, 2);
    // The delivery keeps to the point where the target stood when it was started, however far the
    // target has moved since.
    EXPECT_LT(Distance(delivered.Position(), Vec3(0, 0, 10)), 1e-3f);
    EXPECT_LT(Distance(target.Forward(), vec::Right), 1e-3f);
}

}  // namespace
