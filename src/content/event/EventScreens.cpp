/*
 * Builds the special event's interface and wires each piece to the component that runs it. Every
 * builder follows the same path: create the widgets, add the behaviour component, then store
 * references to the widgets in its fields and send button clicks to its methods. Labels that are
 * created empty are handed to a component, since their text is not known here. The two result
 * panels share one backdrop builder and are also stored in `layers.levelComplete`, which is how
 * the level's end reaches them.
 */
#include "content/event/EventScreens.h"

#include "content/currency/Counters.h"
#include "content/ui/InterfaceLayers.h"
#include "content/ui/PopupFrame.h"
#include "progression/currency/UiUpgradeSkipItPart.h"
#include "ui/event/UiPopupSpecialEvent.h"
#include "ui/event/UiSpecialEventButton.h"
#include "ui/event/UiSpecialEventCompleteChest.h"
#include "ui/event/UiSpecialEventResultPanels.h"
#include "ui/event/UiSpecialEventTaskPanel.h"
#include "ui/hud/UiButtonContents.h"
#include "ui/panels/UiPanelLevelComplete.h"

namespace content {
namespace {

using namespace kit;

/// Quest texts are bright, so they lie on this.
constexpr Color Well = Color::Hex(0x3B3566);

void AddInvitation(GameObject& popups) {
    auto& popup = AddPopup<UiPopupSpecialEvent>(popups, "SpecialEvent", PopupPanelType::SpecialEvent);
    const PopupFrame frame = AddPopupFrame(popup, "Mission to Mars", {920, 1220}, Tone::Red);
    Picture(frame.card, "event/mars", At(0, 300, 520, 420));

    // One wrapped label stands for the whole list of quests. The popup takes a list of texts, and
    // this card gives it a list of one.
    Text& quests = Label(Patch(frame.card, At(0, -50, 820, 260), Well).Owner(), "", Fill(Insets::All(22)), 58);
    quests.wrap = true;
    popup.infoTexts = {quests};
    Picture(frame.card, "merge/add_slot", At(-220, -275, 140, 140));
    popup.slotTexts = {InkLabel(frame.card, "", At(85, -275, 440, 100), 76)};

    Glint(TextButton(frame.card, "PlayEvent", At(0, -460, 500, 160), Tone::Green, "PLAY", "ui/play")
              .OnClick(&popup, &UiPopupSpecialEvent::OnPlayButtonClicked));
    AddLoseItButton(popup, frame, "Later").OnClick(&popup, &UiPopupSpecialEvent::OnLoseItButtonClicked);
}

void AddEventButton(InterfaceLayers& layers) {
    const ButtonParts parts = PictureButton(layers.menuLeftColumn, "EventButton", Sized(140, 140), "event/mars", "MARS");
    UiSpecialEventButton& button = parts.Owner().Add<UiSpecialEventButton>();
    parts.OnClick(&button, &UiSpecialEventButton::OnButtonClicked);
    // `GetOrAdd` works whether or not the button builder has already put a group on this object.
    button.cg = parts.Owner().GetOrAdd<CanvasGroup>();
    button.marsText = parts.label;
    button.activeTextColor = palette::Money;
    button.inactiveTextColor = Color::Hex(0xC9C6DA);

    // Within the button, where nothing next to it meets it.
    GameObject& countdown = Pill(parts.face, At(0, 48, 146, 44)).Owner();
    // The label is a child of the pill, so it comes and goes with the pill that `offParts` holds.
    button.timerText = Label(countdown, "", Fill({.left = 10, .right = 10}), 34);
    button.offParts = {countdown};
    // The counterpart of the countdown: the alert belongs to the on state and the pill to the off
    // state.
    button.onParts = {Picture(parts.face, "ui/alert", Pin(anchor::TopRight, {8, 8}, {60, 60})).Owner()};
    Pulse(*button.onParts.front(), 1.2f);
    layers.menuButtons.uiElements.push_back(button);
}

/// In the place of the level's number and over the merge area's figures: a bonus level has no use for either.
void AddTaskPanel(GameObject& hud) {
    CanvasGroup& group = Group(hud, "TaskPanel", Pin(anchor::Top, {-100, -14}, {550, 222}), false);
    UiSpecialEventTaskPanel& panel = group.Owner().Add<UiSpecialEventTaskPanel>();
    panel.cg = group;
    Card(group.Owner(), Fill(), Well);
    // The insets leave 222 - 18 - 104 = 100 units of height for the task, above the larger
    // progress figure.
    panel.infoText = Label(group.Owner(), "", Fill({.left = 26, .right = 26, .top = 18, .bottom = 104}), 44);
    panel.infoText->wrap = true;
    panel.progressText = Label(group.Owner(), "", Pin(anchor::Bottom, {0, 26}, {300, 84}), 76);
}

// `Panel` can be any component with a `cg` field. The caller adds the contents on top of the
// backdrop that is made here.
template <class Panel> Panel& AddResultPanel(GameObject& layer, std::string name) {
    CanvasGroup& group = Group(layer, std::move(name), Fill(), false);
    // The object is switched off before it gets its component, so the panel stays hidden until
    // something activates it.
    Panel& panel = group.Owner().SetActive(false).Add<Panel>();
    panel.cg = group;
    Image& sky = Picture(group.Owner(), "map/space", Fill());
    // The sky has to cover the whole layer whatever the screen's shape, so it may stretch.
    sky.preserveAspect = false;
    // Catches touches that miss the panel's buttons, which would otherwise reach what lies
    // beneath.
    sky.raycastTarget = true;
    Horizon(group.Owner(), "map/canyon_horizon");
    return panel;
}

UiSpecialEventCompletePanel& AddSuccessPanel(GameObject& layer) {
    auto& panel = AddResultPanel<UiSpecialEventCompletePanel>(layer, "EventWon");
    GameObject& root = panel.Owner();
    Ribbon(root, "Mission complete!", At(0, 600, 860, 170), Tone::Green);

    UiSpecialEventCompleteChest& chest = root.Add<UiSpecialEventCompleteChest>();
    panel.chest = chest;
    // The chest component gets the outer node and `Spin` turns the rays inside it, so the two do
    // not write to the same transform.
    chest.shine = RectOf(Node(root, "Shine", At(0, 180)));
    Spin(Rays(chest.shine->Owner(), At(0, 0, 1100, 1100), Color::White.WithAlpha(0.35f)).Owner());
    chest.chest = RectOf(Node(root, "Chest", At(0, -200)));
    Picture(chest.chest->Owner(), "event/chest", At(0, -70, 480, 280));
    // The lid is a child of the chest: it follows the chest's movement and can still be moved by
    // itself.
    chest.top = Picture(chest.chest->Owner(), "event/chest_lid", At(0, 100, 480, 240)).GetRect();

    // The reward starts at 190 - 380 = -190, close to the chest's own -200. Moving it to zero
    // within its place would raise it to 190, above the chest.
    chest.reward = RectOf(Node(Node(root, "RewardPlace", At(0, 190)), "Reward", At(0, -380)));
    Picture(chest.reward->Owner(), "merge/add_slot", At(0, 60, 320, 320));
    Label(chest.reward->Owner(), "+1 Arm Slot", At(0, -170, 700, 120), 100);

    // The button has a group of its own, so it can be shown apart from the rest of the panel.
    chest.claimCg = Group(root, "Claim", At(0, -570, 500, 160), false);
    TextButton(chest.claimCg->Owner(), "ClaimEvent", Fill(), Tone::Green, "CLAIM")
        .OnClick(&panel, &UiSpecialEventCompletePanel::OnClaimButtonClicked);
    return panel;
}

// Builds one row of the failure panel's list. It is run as a template on a bare object, so it adds
// the `RectTransform` itself.
void BuildQuestRow(GameObject& root) {
    root.Add<RectTransform>().SetSize({820, 130});
    Patch(root, Fill(), Well);
    UiSpecialEventFailInfo& row = root.Add<UiSpecialEventFailInfo>();
    // The text starts at 136 because the mark takes up 18 + 100 = 118 units on the left.
    row.specialEventFailInfoText = Label(root, "", Fill({.left = 136, .right = 20, .top = 8, .bottom = 8}), 50);
    row.specialEventFailInfoText->wrap = true;
    row.specialEventFailInfoText->alignment = anchor::Left;
    // Both marks lie in the same place, so a row reads properly with just one of them showing.
    const Place mark = Pin(anchor::Left, {18, 0}, {100, 100});
    row.doneIcon = Picture(root, "map/done", mark).Owner();
    row.failIcon = Picture(root, "event/missed", mark).Owner();
}

UiSpecialEventFailPanel& AddFailurePanel(GameObject& layer) {
    auto& panel = AddResultPanel<UiSpecialEventFailPanel>(layer, "EventLost");
    GameObject& card = Card(panel.Owner(), At(0, 20, 920, 1100)).Owner();
    Ribbon(card, "Mission failed", Pin(anchor::Top, {0, 70}, {860, 170}), Tone::Red);
    Picture(card, "event/mars", At(0, 280, 420, 340));
    // The rows are made from a template because the number of quests is not known here. The column
    // has room for three: 3 * 130 + 2 * 16 = 422 of its 430 units.
    panel.failInfoTemplate = {"Quest", BuildQuestRow};
    panel.failInfoParent = Column(card, "Quests", At(0, -90, 820, 430), 16);

    const ButtonParts retry = BlankButton(card, "RetryEvent", At(0, -400, 620, 160), Tone::Blue);
    retry.OnClick(&panel, &UiSpecialEventFailPanel::OnTryAgainButtonClicked);
    panel.skipItPart = AddAdOrSkipItSign(retry.face, At(-215, 0, 100, 100));
    // Moved 60 to the right to clear the sign, which ends at -165; the label begins at -140.
    Label(retry.face, "TRY AGAIN", At(60, 0, 400, 100), 72);
    panel.skipItParent = card;
    panel.skipItTarget = retry.Owner();

    // The negative offset hangs this link below the card's lower edge, on the backdrop.
    panel.loseItButtonCg = Group(card, "Lose It", Pin(anchor::Bottom, {0, -136}, {520, 120}), false);
    LinkButton(panel.loseItButtonCg->Owner(), "LeaveEvent", Fill(), "No, thanks")
        .OnClick(&panel, &UiSpecialEventFailPanel::OnNoThanksButtonClicked);
    return panel;
}

}  // namespace

// The layers and panels in `layers` must exist by now, as the builders attach to them at once.
void AddEventScreens(InterfaceLayers& layers) {
    AddInvitation(layers.popups);
    AddEventButton(layers);
    AddTaskPanel(layers.hud);
    layers.levelComplete.specialEventCompletePanel = AddSuccessPanel(layers.levelEndRewards);
    layers.levelComplete.specialEventFailPanel = AddFailurePanel(layers.levelEndRewards);
}

}  // namespace content
