/*
 * Builds the two controls of the merge console: the pair of upgrade buttons and the arm experience
 * bar. Each upgrade button stacks a money face, a rewarded face and a locked face on one root, and
 * UiTarvoUpgradeButton receives references to all three. The bar carries prize icons at the
 * experience where they are won, and keeps each icon's home beside the stage on which it is shown
 * off. Both builders only wire components together; the game settings are read once, while the bar
 * is built.
 */
#include "content/merge/MergeControls.h"

#include "content/currency/Counters.h"
#include "content/effects/Effects.h"
#include "content/merge/MergeArea.h"
#include "framework/settings/SettingsManager.h"
#include "game/flow/GameSettings.h"
#include "progression/currency/UiUpgradeSkipItPart.h"
#include "progression/merge/ArmExperienceBar.h"
#include "progression/upgrades/UiTarvoUpgradeButton.h"
#include "progression/upgrades/UiTarvoUpgradeButtonAnimation.h"
#include "progression/upgrades/UiTarvoUpgradePanel.h"
#include "progression/upgrades/UpgradeButtonParts.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/TarvoButton.h"

namespace content {
namespace {

using enum TutorialStep;

// Two of these at the ends of the merge area's 646 wide panel leave 14 between them.
constexpr Vec2 UpgradeButtonSize{316, 220};
/// The top of a button sits this far above its lip, and goes down by less when pressed.
constexpr float ButtonLip = 16;
constexpr float PressDepth = 10;
constexpr float PrizeSize = 420;
// On the bar a prize measures 420 * 0.22, about 92 units.
constexpr float PrizeScaleOnBar = 0.22f;

/// What an upgrade button sells.
struct Ware {
    UpgradeType type;
    std::string title;
    std::string_view icon;
    TutorialSteps steps;
};

/// One look of an upgrade button: a coloured key with the ware's icon and title, and room for a price beneath.
struct Key {
    GameObject& root;
    GameObject& top;
    Image& icon;
};

// Needs `button.button` to be set already, because the press animation takes it from there. It
// runs once for each face, so a button ends up with two animations, each driving the image of its
// own face.
Key AddKey(UiTarvoUpgradeButton& button, const Ware& ware, std::string name, kit::Tone tone) {
    GameObject& root = kit::Node(button.Owner(), std::move(name));
    Image& image = root.Add<Image>();
    image.sprite = kit::ButtonSprite(tone);
    GameObject& top = kit::Node(root, "Top", kit::Fill({.bottom = ButtonLip}));
    Image& icon = kit::Picture(top, ware.icon, kit::At(-88, 36, 108, 108));
    kit::Label(top, ware.title, kit::At(52, 36, 170, 104), 48).lineSpacing = 0.95f;

    UiTarvoUpgradeButtonAnimation& press = button.Owner().Add<UiTarvoUpgradeButtonAnimation>();
    press.button = button.button;
    press.image = image;
    press.pressedSprite = kit::ButtonSprite(tone, true);
    press.disableSprite = kit::ButtonSprite(kit::Tone::Grey);
    press.useText = true;
    // The part that moves is the whole top, not just a text: icon, title and price go down
    // together, by 10 of the lip's 16.
    press.text = top;
    press.textMoveAmount = PressDepth;
    button.buttonAnimations.push_back(press);
    return {root, top, icon};
}

GameObject& AddPriceWell(const Key& key) {
    // A child of the top, so that the price sinks with the key.
    return kit::Patch(key.top, kit::Strip(0, 12, 68, 22), palette::Ink.WithAlpha(0.3f), 26).Owner();
}

void AddMoneyFace(UiTarvoUpgradeButton& button, const Ware& ware) {
    const Key key = AddKey(button, ware, "MoneyFace", kit::Tone::Gold);
    button.visual = key.root;
    button.priceText = kit::Label(AddPriceWell(key), "", kit::Fill({.left = 10, .right = 10}), 54);
    button.currencyOnIcon = "<sprite=0>";
    // The colour tag is left open, so it also tints the text that follows the icon.
    button.currencyOffIcon = "<sprite=0><color=#FFB4B4>";
    button.iconImage = key.icon;
    button.willUpdateIcon = button.disableChangesOpacity = true;
}

void AddRewardedFace(UiTarvoUpgradeButton& button, const Ware& ware) {
    const Key key = AddKey(button, ware, "RewardedFace", kit::Tone::Blue);
    GameObject& well = AddPriceWell(key);
    button.adVisual = key.root;
    button.skipItPart = AddAdOrSkipItSign(well, kit::At(-70, 0, 76, 76));
    kit::Label(well, "FREE", kit::At(40, 0, 140, 60), 50);
}

// The order of creation is the order of drawing: the locked face comes after both others and
// covers them, and the reminder comes after that.
UiTarvoUpgradeButton& AddUpgradeButton(GameObject& panel, const Ware& ware, Vec2 side) {
    GameObject& root = kit::Node(panel, fmt::format("{}Button", ToString(ware.type)), kit::Pin(side, {}, UpgradeButtonSize));
    UiTarvoUpgradeButton& button = root.Add<UiTarvoUpgradeButton>();
    button.isWorldSpace = true;
    button.upgradeType = ware.type;
    button.activeOnTutorialStep = ware.steps;
    button.button = root.Add<TarvoButton>();
    button.button->OnClick.Add(&button, &UiTarvoUpgradeButton::OnButtonClick);
    AddMoneyFace(button, ware);
    AddRewardedFace(button, ware);

    button.unlockImage = kit::Node(root, "LockedFace");
    button.unlockImage->Add<Image>().sprite = kit::ButtonSprite(kit::Tone::Grey);
    // The lip takes 16 from the bottom, so the middle of the key's top is 8 above the button's.
    kit::Picture(*button.unlockImage, "ui/lock", kit::At(0, ButtonLip / 2, 120, 120));

    GameObject& reminder = kit::Picture(root, "ui/alert", kit::Pin(anchor::TopRight, {16, 20}, {64, 64})).Owner();
    button.UpgradeReminderSc = reminder.Add<UiTarvoUpgradeReminderIndicator>();
    button.UpgradeReminderSc->reminderIndicator = reminder;

    // Beside the button and not on it, so that the ticket flies above its neighbour too.
    const Vec2 center = Vec2(root.LocalPosition());
    // Both points are children of the panel, so they are given from the button's position in it:
    // the start is 320 above the button's centre and the end is on it.
    button.skipItParent = kit::Node(panel, "TicketStart", kit::At(center.x, center.y + 320));
    button.skipItTarget = kit::Node(panel, "TicketEnd", kit::At(center.x, center.y));
    return button;
}

// The label hangs from the button itself and not from one of its faces, so switching faces does
// not hide it.
void AddNextLevelTag(UiTarvoUpgradeButton& button) {
    TarvoUpgradeAddArmText& tag = button.Owner().Add<TarvoUpgradeAddArmText>();
    tag.addArmButton = button;
    Text& label = kit::Label(button.Owner(), "", kit::Pin(anchor::TopLeft, {14, -84}, {112, 44}), 38);
    label.characterSpacing = 3;
    tag.armTexts = {label};
}

/// An icon at the point of the bar where it is won. It is made at the size at which it is shown off.
Image& AddPrize(GameObject& track, std::string_view sprite, int experience) {
    // The share of a full bar at which the prize is won. With a level-up every 20 points, a prize
    // at 5 gets 0.25 and is pinned a quarter of the way along the track.
    const float share = InverseLerp(0, float(SettingsManager::GameSettings().BuyArmLevelUpFrequency), float(experience));
    // The small scale belongs to this holder and not to the picture, so an icon moved to another
    // parent leaves the scale behind, and gets it back on its return.
    GameObject& home = kit::Node(track, "Prize", kit::Pin({share, 0.5f}, {0, 4}, {})).SetLocalScale(PrizeScaleOnBar);
    return kit::Picture(home, sprite, kit::Sized(PrizeSize, PrizeSize));
}

ParticleSystem& AddPrizeBurst(Image& icon) {
    // The burst is a child of the icon and goes wherever the icon goes. It plays even while the
    // game's clock is stopped.
    return OnUnscaledTime(AddSparkleBurst(icon.Owner(), palette::Money, 4 * CanvasEffectScale));
}

}  // namespace

UiTarvoUpgradePanel& AddUpgradePanel(GameObject& parent, kit::Place place) {
    CanvasGroup& group = kit::Group(parent, "UpgradePanel", place);
    UiTarvoUpgradePanel& panel = group.Owner().Add<UiTarvoUpgradePanel>();
    panel.cg = group;
    // The arm button sells LegCount, despite its title. The lists name the tutorial steps on which
    // a button is active; End is the only step that both share.
    const Ware arm{UpgradeType::LegCount, "ADD\nARM", "ui/tentacle", {BuyLeg, BuyLeg2, WaitForNextLevel, WaitForNextLevel2, End}};
    const Ware slot{UpgradeType::SlotCount, "ADD\nSLOT", "merge/add_slot", {BuySlot, End}};
    // The arm button must stay first, as the next level's tag is given to the front one.
    panel.upgradeButtons = {AddUpgradeButton(group.Owner(), arm, anchor::Left),
                            AddUpgradeButton(group.Owner(), slot, anchor::Right)};
    AddNextLevelTag(*panel.upgradeButtons.front());
    // The left button's ticket points were made before the right button, and would be drawn
    // beneath it. Moving every point to the end of the panel's children puts all four above both
    // buttons.
    for (Ref<UiTarvoUpgradeButton> button : panel.upgradeButtons) {
        for (Ref<GameObject> point : {button->skipItParent, button->skipItTarget})
            point->SetSiblingIndex(group.Owner().ChildCount() - 1);
    }
    return panel;
}

ArmExperienceBar& AddExperienceBar(GameObject& parent, kit::Place place) {
    constexpr float LabelWidth = 140;
    CanvasGroup& group = kit::Group(parent, "ArmExperienceBar", place);
    GameObject& root = group.Owner();
    ArmExperienceBar& bar = root.Add<ArmExperienceBar>();
    bar.cg = group;
    bar.fromLevelText = kit::Label(root, "", kit::Pin(anchor::Left, {}, {LabelWidth, 60}), 48);
    bar.toLevelText = kit::Label(root, "", kit::Pin(anchor::Right, {}, {LabelWidth, 60}), 48, palette::Money);
    // The inset is the label's width and 6 more, which keeps the bar clear of the level numbers at
    // both ends.
    bar.barFill = kit::Bar(root, kit::Strip(0.5f, 0, 48, LabelWidth + 6), palette::Go);
    bar.barFill->fillAmount = 0;

    const GameSettings& settings = SettingsManager::GameSettings();
    // Prizes go on the fill's parent, so that their places are measured along the whole bar and do
    // not depend on how full it is.
    GameObject& track = *bar.barFill->Owner().Parent();
    // The UIManager must exist by now, with the prize stage already beneath it, since the stage is
    // looked up only here.
    bar.armExperienceBarImageParent = UIManager::Instance()->Owner().Find(PrizeStageName);
    bar.first10thArmGiftImage = AddPrize(track, "ui/gift", settings.First10thArmGiftLevel);
    // The home is noted while the icon is still in it, so that it can be found again after a move
    // to the stage.
    bar.first10thArmGiftParent = bar.first10thArmGiftImage->Owner().Parent();
    bar.fist10thArmGiftParticle = AddPrizeBurst(*bar.first10thArmGiftImage);
    bar.offerImage = AddPrize(track, "merge/level_up", settings.BuyArmOfferLocalLevel);
    bar.offerParent = bar.offerImage->Owner().Parent();
    bar.offerParticle = AddPrizeBurst(*bar.offerImage);

    // It takes the place of the next level's label.
    const auto offer = kit::BlankButton(root, "ArmLevelOffer", kit::Pin(anchor::Right, {}, {300, 96}), kit::Tone::Purple);
    // The button is 300 wide and the label's side only 146, so it also covers the last 154 units
    // of the bar. The icon ends at 18 + 58 = 76, just before the level text begins at 80.
    kit::Picture(offer.face, "merge/stat_up", kit::Pin(anchor::Left, {18, 0}, {58, 58}));
    offer.OnClick(&bar, &ArmExperienceBar::ShowOffer).Owner().Add<LegLevelOfferButton>();
    kit::Pulse(offer.Owner(), 1.05f);
    bar.offerButton = offer.Owner();
    bar.offerButtonLevelText = kit::Label(offer.face, "", kit::Fill({.left = 80, .right = 20}), 54);
    return bar;
}

}  // namespace content
