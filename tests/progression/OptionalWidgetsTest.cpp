/*
 * Puts together the upgrade popup, the button bar and icon, the flat tutorial hand and the solid
 * slot, and works them over a running game. The constructor starts the game with money and makes
 * the canvas for the interface widgets, and AddPopup builds the popup that two tests share. The
 * upgrade tests buy by tapping and then read the level or the pictures. The hand test waits for
 * the stages of its motion in turn, so its steps depend on their order.
 */
#include "content/effects/Effects.h"
#include "content/merge/MergeControls.h"
#include "content/ui/Kit.h"
#include "platform/device/Screen.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/TrailRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "progression/merge/LimbSlotVisualController.h"
#include "progression/tutorial/TutorialHand.h"
#include "progression/upgrades/TarvoUpgradeManager.h"
#include "progression/upgrades/UiTarvoUpgradeButton.h"
#include "progression/upgrades/UiTarvoUpgradePanel.h"
#include "progression/upgrades/UpgradeButtonParts.h"
#include "support/GameTest.h"

namespace {

namespace kit = content::kit;

/// Widgets that no shipped screen holds, put together on a canvas over the running game.
class OptionalWidgetsTest : public GameTest {
protected:
    OptionalWidgetsTest() {
        // Enough money for the purchases below, so a refused tap cannot be blamed on the price.
        StartGame({.money = 100'000});
        canvas = Canvas::AddScreen(Scenes::Active().CreateObject("Test canvas"), 100).Owner();
    }

    UiTarvoPopupUpgradePanel& AddPopup() {
        // The popup is built inactive so that its panel is set before ActivatePanel shows it.
        auto& popup = kit::Backdrop(*canvas).Owner().SetActive(false).Add<UiTarvoPopupUpgradePanel>();
        popup.upgradesPanel = content::AddUpgradePanel(popup.Owner(), kit::At(0, 0, 900, 300));
        return popup;
    }

    Ref<GameObject> canvas;
};

TEST_F(OptionalWidgetsTest, ThePopupSellsUpgradesAndOnlyItsBackdropClosesIt) {
    UiTarvoPopupUpgradePanel& popup = AddPopup();
    popup.ActivatePanel();
    RunSeconds(0.5);
    TapOn(popup.upgradesPanel->upgradeButtons.back()->Owner());
    // Buying raises the level from 1 to 2 and must leave the popup open, although the button lies
    // on the backdrop that closes it.
    EXPECT_EQ(TarvoUpgradeManager::GetLevel(UpgradeType::SlotCount), 2);
    EXPECT_TRUE(popup.Owner().IsActiveSelf());
    // A point off the panel, so the touch lands on the backdrop itself.
    Tap(Screen::Size() * Vec2(0.5f, 0.8f));
    EXPECT_FALSE(popup.Owner().IsActiveSelf());
}

TEST_F(OptionalWidgetsTest, AButtonsBarRefillsAndItsIconMovesOnWithEachInterval) {
    UiTarvoPopupUpgradePanel& popup = AddPopup();
    UiTarvoUpgradeButton& button = *popup.upgradesPanel->upgradeButtons.back();
    auto& bar = button.Owner().Add<UITarvoUpgradeButtonBar>();
    auto& icon = button.Owner().Add<UITarvoUpgradeIcon>();
    bar.type = icon.type = button.upgradeType;
    // With an interval of 2, power 1 fills half the bar under the first picture. Power 2 empties
    // it and moves to the second, power 3 fills half again, and power 4 empties it with no third
    // picture to move to.
    bar.barFillInterval = icon.barFillInterval = 2;
    bar.barFill = kit::Bar(button.Owner(), kit::Strip(0, -40, 30), Color::Green);
    icon.icon = kit::Picture(button.Owner(), "ui/lock", kit::At(0, 0, 80, 80));
    icon.iconSprites = {Sprite::Get("gates/arm1"), Sprite::Get("gates/arm2")};
    button.buttonBar = bar;
    button.upgradeIcon = icon;
    popup.ActivatePanel();

    // The powers 1 to 4; the last picture stays.
    for (auto [fill, picture] : {std::pair{0.5f, 0u}, {0.f, 1u}, {0.5f, 1u}, {0.f, 1u}}) {
        // The wait and the checks come before the tap, so a pass sees the result of the purchase
        // made in the pass before.
        RunSeconds(0.5);
        EXPECT_FLOAT_EQ(bar.barFill->fillAmount, fill);
        EXPECT_EQ(icon.icon->sprite, icon.iconSprites[picture]);
        TapOn(button.Owner());
    }
}

TEST_F(OptionalWidgetsTest, TheFlatHandTapsAndDrags) {
    GameObject& root = kit::Node(*canvas, "Hand", kit::At(0, 0)).SetActive(false);
    TutorialHand& hand = root.Add<TutorialHand>();
    hand.handImage = kit::Picture(root, "tutorial/hand", kit::At(0, 0, 160, 180));
    hand.rippleParticle = content::AddSparkleBurst(root, Color::White, content::CanvasEffectScale);
    hand.trail = content::AddTrail(root, Color::White, 20, 0.3f);
    hand.dragPathPoints = {kit::Node(*canvas, "From", kit::At(-300, 0)), kit::Node(*canvas, "To", kit::At(300, 200))};
    // Both points and the hand hang on the same canvas, so their local positions can be compared.
    // The tolerance of 3 allows for a frame that falls just beside the end of a move.
    const auto isAt = [&](size_t point) {
        return Distance(root.LocalPosition(), hand.dragPathPoints[point]->LocalPosition()) < 3;
    };

    hand.DOTapMotion(hand.dragPathPoints[1]->Position());
    // The ripple marks the moment of the touch, so the hand must already be at its point and near
    // full size.
    Await(
        "the tap's ripple", [&] { return hand.rippleParticle->IsPlaying(); }, 1);
    EXPECT_TRUE(isAt(1));
    EXPECT_NEAR(root.LocalScale().x, 1, 0.1f);
    Await(
        "the hand to fade", [&] { return hand.handImage->color.a == 0; }, 1);
    // Full opacity after the fade shows that the tap repeats by itself until it is stopped.
    Await(
        "the next tap", [&] { return hand.handImage->color.a == 1; }, 1.5);
    hand.StopTapMotion();
    EXPECT_FALSE(root.IsActiveSelf());

    hand.DODragMotion();
    // Checked before a frame runs: the drag puts the hand on its first point at once, wherever the
    // tap left it.
    EXPECT_TRUE(isAt(0));
    Await(
        "the drag's end", [&] { return isAt(1); }, 1.2);
    Await(
        "the way back", [&] { return isAt(0); }, 1.2);
    EXPECT_EQ(root.LocalScale(), vec::One);
    // Hide takes time, hence the wait, while StopTapMotion above switched the hand off within the
    // call.
    hand.Hide();
    Await(
        "the hand to go", [&] { return !root.IsActiveSelf(); }, 1);
}

TEST_F(OptionalWidgetsTest, ASolidSlotGrowsAndShrinksBack) {
    GameObject& root = Scenes::Active().CreateObject("Slot");
    SlotVisual& slot = root.Add<SlotVisual>();
    slot.renderer = root.Add<MeshRenderer>();
    // The two materials must differ, or the checks could not tell a swap from none.
    slot.originalMaterial = Material::StandardMatte();
    slot.grownMaterial = Material::Standard();
    slot.Grow();
    EXPECT_EQ(root.LocalScale(), Vec3(1.35f));
    EXPECT_EQ(slot.renderer->SharedMaterial(), slot.grownMaterial);
    slot.Shrink();
    EXPECT_EQ(root.LocalScale(), vec::One);
    EXPECT_EQ(slot.renderer->SharedMaterial(), slot.originalMaterial);
}

}  // namespace
