/*
 * Builds the offer popups and gives the offer manager the levels at which offers come up. Rewarded
 * offers are layered: Dress lays out the frame, picture, text and buttons, DressLevelOffer and
 * DressLimbOffer add to that, and each popup then puts its own numbers and images on the parts
 * returned. The gift and the time shift have layouts of their own and do not pass through Dress.
 * The levels come from a tuning file, which can be checked without building a scene.
 */
#include "content/offers/Offers.h"

#include "content/currency/Counters.h"
#include "content/effects/Effects.h"
#include "content/offers/OfferParts.h"
#include "content/ui/InterfaceLayers.h"
#include "platform/core/Culture.h"
#include "platform/core/DataFile.h"
#include "player/LimbTypes.h"
#include "progression/currency/UiUpgradeSkipItPart.h"
#include "progression/offers/OfferManager.h"
#include "ui/offers/UiPopup10thArmGift.h"
#include "ui/offers/UiPopupTimeshift.h"
#include "ui/offers/UiRunOfferPopups.h"
#include "ui/offers/UiUpgradeOfferPopups.h"

namespace content {
namespace {

using namespace kit;

constexpr Vec2 CardSize{860, 1080};
constexpr Color Emphasis = palette::Offer;

/// Game levels, counted from 0.
constexpr FieldRange Ranges[] = {{"Level", 0, 10000}};

std::vector<int> OfferLevels(std::string_view field) {
    // Loads the file on each call and holds the numbers to the Level range, 0 to 10000.
    return DataValue::Load("tuning/Offers.json")[field].Ints(1, RangeOf(Ranges, "Level"));
}

// Starts 26 units below the illustration's well, which takes up 124 to 614 from the top of the
// card. Move the well and this must move too.
Place InfoPlace() { return Strip(1, -640, 170, 70); }
Place ButtonPlace() { return Pin(anchor::Bottom, {0, 70}, {520, 164}); }

struct Look {
    const char* title;
    Tone tone;
    const char* picture;
    Color tint;
    /// Empty where the popup writes it.
    const char* info = "";
};

// References to objects that Dress has put in the scene, for callers to add to; nothing is owned
// here.
struct OfferParts {
    GameObject& card;
    GameObject& picture;
    Text& info;
    ButtonParts button;
    GameObject& claimText;
};

OfferParts Dress(UiRewardedOfferPopup& popup, const Look& look) {
    PopupFrame frame = AddPopupFrame(popup, look.title, CardSize, look.tone);
    popup.shineRoot = frame.shine;
    GameObject& picture = AddIllustration(frame, look.picture, look.tint);
    // Put on the well rather than on the picture, which pulses and would scale the particles with
    // it. Unscaled time keeps them moving while the game's time is slowed or stopped.
    popup.ufoParticle = OnUnscaledTime(AddTwinkle(*picture.Parent(), palette::Money, 3, CanvasEffectScale));
    Text& info = Paragraph(frame.card, look.info, InfoPlace(), 62);

    ButtonParts button =
        BlankButton(frame.card, "Take", ButtonPlace(), Tone::Blue).OnClick(&popup, &UiRewardedOfferPopup::OnUpgradeButtonClicked);
    popup.skipItPart = AddAdOrSkipItSign(button.face, At(-150, 0, 112, 112));
    GameObject& claimText = Label(button.face, "CLAIM", At(60, 0, 280, 100), 76).Owner();
    Glint(button);
    // Two empty marks for the ticket's flight, from 100 above the card's middle to the button. The
    // target shares ButtonPlace, so it follows if the button is moved.
    popup.skipItParent = Node(frame.card, "TicketStart", At(0, 100));
    popup.skipItTarget = Node(frame.card, "TicketTarget", ButtonPlace());
    AddLoseItButton(popup, frame).OnClick(&popup, &UiRewardedOfferPopup::OnLoseItButtonClicked);
    return {frame.card, picture, info, button, claimText};
}

OfferParts DressLevelOffer(UiLevelOfferPopup& popup, const Look& look) {
    OfferParts parts = Dress(popup, look);
    // The popup writes this text itself, which is why the looks passed here leave out info.
    popup.infoText = parts.info;
    popup.infoTextEmphasisColor = Emphasis;
    return parts;
}

OfferParts DressLimbOffer(UiLimbOfferPopup& popup, const Look& look, Place limbPlace) {
    OfferParts parts = DressLevelOffer(popup, look);
    // Added in order from level 1, so the sprite for level n is at index n - 1.
    for (int level = 1; level <= int(LimbTypes::Type9); ++level)
        popup.legSprites.push_back(Sprite::Get(fmt::format("gates/arm{}", level)));
    popup.baseLegImage = Picture(parts.picture, "gates/arm1", limbPlace);
    return parts;
}

/// A number on a round, outlined plate.
Text& AddLevelPlate(GameObject& parent, Vec2 position, float size, Color color) {
    // An ink disc with a coloured one inset by 8 gives the outline. The text size follows the
    // plate: 110 gives about 75. What comes back is the number, not the plate.
    GameObject& plate = Picture(parent, "ui/circle", At(position.x, position.y, size, size), palette::Ink).Owner();
    Picture(plate, "ui/circle", Fill(Insets::All(8)), color);
    return Label(plate, "", Fill(Insets::All(14)), size * 0.68f);
}

UiPopupArmGateRewardText& AddRisingLevel(GameObject& panel, float x) {
    Text& number = AddLevelPlate(panel, {x, 120}, 220, palette::Ad);
    // Relies on AddLevelPlate making the number a direct child of its plate. The component goes on
    // the plate so that disc and number belong to one object.
    GameObject& plate = *number.Owner().Parent();
    UiPopupArmGateRewardText& text = plate.Add<UiPopupArmGateRewardText>();
    text.startY = -320;
    text.levelText = number;
    // Reads startY, so that has to be set first. The trail begins 320 below the plate's middle,
    // while the blast is centred on the plate itself.
    text.trailParticleRect = RectOf(Node(plate, "Trail", At(0, text.startY)));
    text.trailParticle = AddTwinkle(text.trailParticleRect->Owner(), palette::Money, 0.3f, CanvasEffectScale);
    text.blastParticle = AddSparkleBurst(plate, palette::Money, 2 * CanvasEffectScale);
    return text;
}

void AddArmGateOffer(GameObject& layer) {
    auto& popup = AddPopup<UIPopupArmGateBaseLevelUpgrade>(layer, "ArmGateOffer", PopupPanelType::ArmGateBaseLevelUpgrade);
    GameObject& picture = DressLevelOffer(popup, {"BETTER GATES", Tone::Blue, "offers/arm_gate", tint::Butter}).picture;
    popup.fromLevelText = AddLevelPlate(picture, {-125, -170}, 110, palette::Ad);
    Picture(picture, "ui/arrow_right", At(-5, -170, 100, 100));
    popup.toLevelText = AddLevelPlate(picture, {125, -165}, 140, palette::Go);

    auto& reward = AddRewardPanel<UiPopupArmGateRewardPanel>(popup, "Better gates!");
    // Plates 220 wide at steps of 270 leave 50 between neighbours.
    for (float x : {-270.f, 0.f, 270.f}) reward.levelTexts.push_back(AddRisingLevel(reward.Owner(), x));
    popup.rewardPanel = reward;
}

void AddLimbLevelOffer(GameObject& layer) {
    auto& popup = AddPopup<UiPopupNewLegBaseLevelUpgrade>(layer, "LimbLevelOffer", PopupPanelType::NewLegBaseLevelUpgrade);
    GameObject& picture =
        DressLimbOffer(popup, {"LEVEL UP", Tone::Purple, "offers/limb_lab", tint::Lilac}, At(-148, -50, 210, 210)).picture;
    popup.nextLegImage = Picture(picture, "gates/arm2", At(172, -8, 280, 280));
    popup.fromLevelText = AddLevelPlate(picture, {-160, -185}, 84, palette::Ad);
    popup.toLevelText = AddLevelPlate(picture, {155, -182}, 100, palette::Go);
    popup.nextLevelText = Label(picture, "", At(155, 172, 220, 80), 70, palette::Money);
}

void AddFreeLimbOffer(GameObject& layer) {
    auto& popup = AddPopup<UiPopupFreeLimbOffer>(layer, "FreeLimbOffer", PopupPanelType::FreeLimbOffer);
    OfferParts parts = DressLimbOffer(popup, {"FREE LIMB", Tone::Green, "offers/free_limb", tint::Mint}, At(18, 48, 290, 290));
    popup.toLevelText = Label(parts.picture, "", At(0, -155, 230, 80), 68);
    popup.upgradeButton = parts.button.Owner();
    // Shares the button's height and distance from the bottom, 164 and 70, so the two overlap and
    // only one can be shown at a time. The popup receives both, to choose between them.
    popup.warning = Patch(parts.card, Strip(0, 70, 164, 70), tint::Rose).Owner();
    Picture(*popup.warning, "ui/alert", Pin(anchor::Left, {30, 0}, {100, 100}));
    Paragraph(*popup.warning, "No room! Merge two limbs or buy a slot first.", Fill({150, 30, 16, 16}), 48);
}

void AddMultiplierOffer(GameObject& layer) {
    auto& popup = AddPopup<UiPopupMoneyMultiplier>(layer, "MultiplierOffer", PopupPanelType::MoneyMultiplierUpgrade);
    OfferParts parts =
        Dress(popup, {"MORE MONEY", Tone::Gold, "offers/multiplier", tint::Mint, "Earn more money on every run, for good!"});
    // The number is left empty for the popup to write, both here and on the reward panel, while
    // the sentence under the picture is fixed.
    popup.multiplierText = Label(parts.picture, "", At(0, 20, 330, 200), 190, palette::Money);

    auto& reward = AddRewardPanel<UiPopupMoneyMultiplierRewardPanel>(popup, "More money!");
    reward.multiplierText = Label(reward.Owner(), "", At(0, 120, 600, 300), 260, palette::Money);
    popup.rewardPanel = reward;
}

void DressRunOffer(UiRunOfferPopup& popup, const Look& look) {
    OfferParts parts = Dress(popup, look);
    // Dress sets skipItPart, so this must come after it. The first entry of normalPartObjects is
    // taken without a check, so the sign must have at least one.
    popup.videoIcon = popup.skipItPart->normalPartObjects.front();
    popup.claimText = parts.claimText;
    // Lies across the sign and the CLAIM text in the middle of the same button. The popup holds
    // all three, so that it can show either FREE or the other two.
    popup.freeText = Label(parts.button.face, "FREE", At(0, 0, 400, 110), 88).Owner();
}

void AddGift(GameObject& layer) {
    auto& popup = AddPopup<UiPopup10thArmGift>(layer, "TenthArmGift", PopupPanelType::First10thArmGift);
    PopupFrame frame = AddPopupFrame(popup, "A GIFT FOR YOU", CardSize, Tone::Green);
    AddIllustration(frame, "offers/gift", tint::Butter);
    InkLabel(frame.card, "Ten limbs and counting!", Strip(1, -632, 70, 70), 54);
    // The amounts are read from the popup once, while the label is built; a later change to
    // moneyCount or skipItCount would not show.
    InkLabel(frame.card,
             fmt::format("<sprite=ui/coin>{} + <sprite=ui/skipit>{}", FormatNumber(popup.moneyCount, "N0"), popup.skipItCount),
             Strip(1, -710, 110, 70), 92);
    Glint(TextButton(frame.card, "Take", ButtonPlace(), Tone::Green, "CLAIM")
              .OnClick(&popup, &UiPopup10thArmGift::OnButtonClicked));
}

Image& AddClockHand(GameObject& clock, Vec2 size, Color color) {
    Image& hand = Patch(clock, Sized(size.x, size.y), color, size.x / 2);
    // Puts the pivot in the centre of the rounded lower end, half a width up, so that the hand
    // turns about that point. For 34 by 150 that is 17 / 150, about 0.11 of the height.
    hand.GetRect().SetPivot({0.5f, size.x / 2 / size.y});
    return hand;
}

void AddTimeshift(GameObject& layer) {
    auto& popup = AddPopup<UiPopupTimeshift>(layer, "Timeshift", PopupPanelType::Timeshift);
    popup.panelCg = Group(popup.Owner(), "Panel", Fill(), false);
    GameObject& panel = popup.panelCg->Owner();
    Backdrop(panel, 0.92f);
    // Waits out of sight to the left: centred at -2600 and 2600 wide, its right edge is 1300 from
    // the middle before the tilt.
    popup.splashBackground = Patch(panel, At(-2600, 60, 2600, 1100), palette::Offer, 200);
    popup.splashBackground->Owner().SetLocalEuler({0, 0, 8});
    popup.clockBg = Picture(panel, "offers/clock", At(0, 190, 600, 600));
    GameObject& clock = popup.clockBg->Owner();
    // Short hand, long hand, then the hub, which at 56 across is wider than either hand and hides
    // where they meet.
    popup.hand2 = AddClockHand(clock, {34, 150}, palette::Ink);
    popup.hand1 = AddClockHand(clock, {24, 210}, palette::Warning);
    Picture(clock, "ui/circle", At(0, 0, 56, 56), palette::Ink);
    popup.text = Label(panel, "TIME SHIFT", At(0, -250, 1040, 170), 130);
    popup.text->characterSpacing = 30;
}

}  // namespace

// The levels are thrown away, since reading them is the check. It must name the same fields as
// AddOfferManager, or a bad value would first come to light when the scene is built.
void CheckOfferTuning() {
    OfferLevels("armGateUpgradeOfferLevels");
    OfferLevels("nextLegUpgradeOfferLevels");
}

void AddOfferManager(Scene& scene) {
    OfferManager& manager = scene.CreateObject("OfferManager").Add<OfferManager>();
    manager.armGateUpgradeOfferLevels = OfferLevels("armGateUpgradeOfferLevels");
    manager.nextLegUpgradeOfferLevels = OfferLevels("nextLegUpgradeOfferLevels");
}

void AddOfferPopups(InterfaceLayers& layers) {
    GameObject& layer = layers.popups;
    AddArmGateOffer(layer);
    AddLimbLevelOffer(layer);
    AddFreeLimbOffer(layer);
    AddMultiplierOffer(layer);
    AddGift(layer);
    // The two run offers are different popup types, dressed through their common base; they differ
    // here in type, name and look.
    DressRunOffer(AddPopup<UiPopupMiniAlienAdOffer>(layer, "MiniAlienOffer", PopupPanelType::MiniAlienAdOffer),
                  {"A LITTLE HELP", Tone::Purple, "offers/hatchling", tint::Ice, "A mini alien joins you\nfor this run!"});
    DressRunOffer(AddPopup<UiPopupExtraLegOffer>(layer, "ExtraArmsOffer", PopupPanelType::ExtraLegOffer),
                  {"EXTRA ARMS", Tone::Red, "offers/extra_arms", tint::Butter, "Two powerful arms\nfor this run!"});
    AddTimeshift(layer);
}

}  // namespace content
