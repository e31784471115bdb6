/*
 * Builds the panel that closes a won level: stars, a gauge with a swinging needle that multiplies
 * the reward, and a final tap to continue. The multiplier and the tap step are groups over the
 * same panel, and both start hidden, so the panel component can bring them up in turn. Between the
 * stars and these groups lies an empty node for rewards, which the caller receives with the panel
 * and its safe area. Creation order is also drawing order here, so moving a step changes what
 * covers what.
 */
#include "content/currency/Counters.h"
#include "content/effects/Effects.h"
#include "content/interface/PanelParts.h"
#include "content/interface/Screens.h"
#include "progression/currency/UiUpgradeSkipItPart.h"
#include "ui/levelend/LevelEndBonusReward.h"
#include "ui/levelend/MultiplierText.h"
#include "ui/levelend/StarsAnimation.h"
#include "ui/panels/UiPanelLevelComplete.h"
#include "ui/widgets/UiAnimation.h"
#include "ui/widgets/UiRotator.h"

namespace content {

using namespace kit;

namespace {

// Shared by the row of stars and the rays, which keeps the rays centred behind the stars.
constexpr float StarsY = 410;
/// As drawn in levelend/gauge.svg, from left to right.
constexpr std::array ZoneBounds{86.f, 48.f, 15.f, -15.f, -48.f, -86.f};
// Zone i lies between bounds i and i + 1, so this list is one shorter than the bounds. The x5 at
// index 2 spans 15 to -15 degrees.
constexpr std::array ZoneMultipliers{2.f, 3.f, 5.f, 3.f, 2.f};
constexpr float ZoneLabelRadius = 282;
// Eight degrees short of the outer bounds at 86, so the needle turns back while still inside an x2
// zone.
constexpr float NeedleSweep = 78;

/// A UFO reward's sky covers the panel's own heading and stays, so the steps that follow it repeat the heading.
void AddHeading(GameObject& parent) { Ribbon(parent, "LEVEL COMPLETE!", At(0, 625, 900, 170), Tone::Green); }

// The empty star is the parent and the full one fills it, so both share one size and tilt.
LevelCompleteStar& AddStar(GameObject& row, Vec2 position, float size, float tilt) {
    GameObject& socket =
        Picture(row, "ui/star_empty", At(position.x, position.y, size, size)).Owner().SetLocalEuler({0, 0, tilt});
    LevelCompleteStar& star = socket.Add<LevelCompleteStar>();
    star.starImage = Picture(socket, "ui/star", Fill());
    star.particle = AddSparkleBurst(socket, palette::Money, 2 * CanvasEffectScale);
    return star;
}

StarsAnimation& AddStars(GameObject& panel) {
    StarsAnimation& stars = Node(panel, "Stars", At(0, StarsY)).Add<StarsAnimation>();
    GameObject& row = stars.Owner();
    // From left to right. The outer stars are smaller, stand 40 lower than the middle one and lean
    // away from it.
    stars.stars = {AddStar(row, {-255, -30}, 210, 14), AddStar(row, {0, 10}, 270, 0), AddStar(row, {255, -30}, 210, -14)};
    return stars;
}

void AddGauge(LevelEndBonusReward& reward, GameObject& card) {
    GameObject& gauge = Picture(card, "levelend/gauge", At(0, -56)).Owner();
    // A point without size at the middle of the gauge's bottom edge. The labels and the needle are
    // placed from it, so it is the centre of all the angles.
    GameObject& hub = Node(gauge, "Hub", Pin(anchor::Bottom, {}, {}));
    for (size_t i = 0; i < ZoneMultipliers.size(); ++i) {
        // The label stands at the middle angle of its zone. The first zone gives (86 + 48) / 2 =
        // 67 degrees, which is about 260 to the left of the hub and 110 above it; the middle zone
        // gives 0 degrees, straight up at 282.
        const Vec3 spot = Euler(0, 0, (ZoneBounds[i] + ZoneBounds[i + 1]) / 2) * vec::Up * ZoneLabelRadius;
        MultiplierText& zone = Node(hub, "Zone", At(spot.x, spot.y)).Add<MultiplierText>();
        zone.multiplier = ZoneMultipliers[i];
        zone.hightlightScale = 1.35f;
        zone.multiplierText = Label(zone.Owner(), fmt::format("x{}", zone.multiplier), At(0, 0), 80);
        zone.selectParticle = AddSparkleBurst(zone.Owner(), Color::White, 1.5f * CanvasEffectScale);
        // Kept in step with the bounds: text i belongs to the range from bound i to bound i + 1.
        reward.bonusTexts.push_back(zone);
    }
    reward.bonusIndicatorRoot = Node(hub, "Needle", At(0, 0));
    // The picture is raised by 90 inside a root that stays on the hub, so turning the root swings
    // the needle about the hub and not about its own middle.
    Picture(*reward.bonusIndicatorRoot, "levelend/needle", At(0, 90));
    reward.bonusRanges.assign(ZoneBounds.begin(), ZoneBounds.end());
    // Positive angles lie to the left, so this runs from left to right, like the bounds.
    reward.bonusIndicatorMinMaxRotate = {NeedleSweep, -NeedleSweep};
    reward.bonusIndicatorRotateTime = 1.1f;
}

void AddClaimButton(LevelEndBonusReward& reward) {
    const ButtonParts claim = BlankButton(reward.Owner(), "ClaimMultiplier", At(0, -555, 640, 190), Tone::Blue);
    claim.OnClick(&reward, &LevelEndBonusReward::OnRewardButtonClick);
    Glint(claim);
    // Used for the sign and for the skip-it target, so the target lies exactly on the sign. Change
    // both together.
    const Place sign = Pin(anchor::Left, {36, 0}, {124, 124});
    reward.rewardedButton = claim.button;
    reward.skipItPart = AddAdOrSkipItSign(claim.face, sign);
    reward.skipItTarget = Node(claim.face, "SkipItTarget", sign);
    reward.skipItParent = Node(reward.Owner(), "SkipItStart", Pin(anchor::TopRight, {-330, -176}, {}));
    Label(claim.face, "CLAIM EXTRA", At(62, 42, 400, 46), 44);
    reward.claimAmountText = Label(claim.face, "", At(62, -28, 400, 80), 76);
}

LevelEndBonusReward& AddMultiplier(GameObject& panel) {
    CanvasGroup& group = Group(panel, "Multiplier", Fill(), false);
    LevelEndBonusReward& reward = group.Owner().Add<LevelEndBonusReward>();
    reward.bonusRewardCg = group;
    AddHeading(group.Owner());

    GameObject& card = Card(group.Owner(), At(0, -90, 880, 660)).Owner();
    GameObject& well = Patch(card, Strip(1, -36, 130, 44), Color::Hex(0xF1E2C6), 40).Owner();
    InkLabel(well, "You earned", Pin(anchor::Left, {36, 0}, {340, 80}), 62).alignment = anchor::Left;
    reward.earnedText = Label(well, "", Pin(anchor::Right, {-36, 0}, {380, 90}), 84, palette::Money);
    reward.earnedText->alignment = anchor::Right;
    AddGauge(reward, card);
    AddClaimButton(reward);

    // A group of its own inside the multiplier's group, so the refusal can be shown or hidden
    // apart from the claim button.
    reward.noThanksButtonCg = Group(group.Owner(), "NoThanks", At(0, -725, 520, 120));
    LinkButton(reward.noThanksButtonCg->Owner(), "NoThanksButton", Fill(), "No, thanks")
        .OnClick(&reward, &LevelEndBonusReward::OnNoThanksButtonClick);
    return reward;
}

}  // namespace

LevelCompleteParts AddLevelCompletePanel(GameObject& canvas) {
    UiPanelLevelComplete& panel = AddPanel<UiPanelLevelComplete>(canvas, "LevelCompletePanel", {GameStates::LevelCompleted});
    // Leaves a moment to see how the run ended.
    panel.appearDelay = 0.5f;
    GameObject& root = panel.Owner();
    Backdrop(root, 0.86f);
    panel.shine = Rays(root, At(0, StarsY, 1200, 1200), palette::Offer.WithAlpha(0.8f)).Owner();
    panel.uiElements.push_back(panel.shine->Add<UiRotator>());
    AddHeading(root);
    panel.starsAnimation = AddStars(root);

    // Made after the panel's heading and before the multiplier and the tap step, so what the
    // caller puts here covers the former and stays under the latter two.
    GameObject& rewards = Node(root, "Rewards");
    panel.levelEndBonusRewardPanel = AddMultiplier(root);
    panel.tapToContinueCanvasGroup = AddTapToContinue(root, "TAP TO CONTINUE", [&panel] { panel.OnTapToContinueClick(); });
    // `AddTapToContinue` leaves its group shown, and its button takes taps on the whole screen, so
    // it has to be hidden until its step comes.
    panel.tapToContinueCanvasGroup->SetShown(false);
    AddHeading(panel.tapToContinueCanvasGroup->Owner());
    Picture(panel.tapToContinueCanvasGroup->Owner(), "ui/alien", At(0, -90, 540, 540)).Owner().Add<UiAnimation>();
    return {panel, rewards, SafeArea(root)};
}

}  // namespace content
