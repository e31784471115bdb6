#include "platform/device/DeviceOverlay.h"

#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/core/Time.h"
#include "platform/device/AdService.h"
#include "platform/device/Screen.h"
#include "platform/scene/Scene.h"

namespace {

constexpr int AdSortingOrder = 1000, DialogSortingOrder = 1001;
/// The banner's share of the screen's height.
constexpr float BannerShare = 0.07f;

constexpr Color Night = Color::Hex(0x1B1930), Slate = Color::Hex(0x39355C), Mist = Color::Hex(0xB9B5D8),
                Paper = Color::Hex(0xFBFAFF), Pebble = Color::Hex(0xE4E2F0), Amber = Color::Hex(0xFFC629),
                Sky = Color::Hex(0x38A1F3), Leaf = Color::Hex(0x5BD13F);

// No earlier root is looked for, so a second call to either Create builds a second overlay.
GameObject& CreateCanvas(std::string name, int sortingOrder) {
    GameObject& root = Scenes::Persistent().CreateObject(std::move(name));
    Canvas::AddScreen(root, sortingOrder);
    return root;
}

Image& AddShape(GameObject& parent, std::string name, std::string_view sprite, Color color, Vec2 size, Vec2 position = {}) {
    Image& image = RectTransform::Create(parent, std::move(name), size).SetAnchoredPosition(position).Owner().Add<Image>();
    // Without a sprite name the image stays a plain area of colour, which is what AddCover needs.
    if (!sprite.empty()) image.sprite = Sprite::Get(sprite);
    image.color = color;
    return image;
}

/// A flat colour over all of its parent, which keeps touches from the game.
GameObject& AddCover(GameObject& parent, std::string name, Color color) {
    Image& cover = AddShape(parent, std::move(name), "", color, {});
    cover.raycastTarget = true;
    return cover.GetRect().Stretch().Owner();
}

Text& AddLabel(GameObject& parent, std::string words, float fontSize, Color color, Vec2 size, Vec2 position = {}) {
    Text& text = RectTransform::Create(parent, "Label", size).SetAnchoredPosition(position).Owner().Add<Text>();
    text.SetText(std::move(words));
    text.fontSize = fontSize;
    text.color = color;
    text.wrap = true;
    return text;
}

RectTransform& AddAdTag(GameObject& parent) {
    Image& tag = AddShape(parent, "Tag", "device/card", Amber, {110, 70});
    tag.borderScale = 0.45f;
    AddLabel(tag.Owner(), "AD", 46, Night, {100, 64});
    return tag.GetRect();
}

// The object must have a RectTransform, as those made by AddShape do; the pointer is not checked.
Vec2 ScreenCenterOf(const GameObject& object) {
    return Canvas::SpaceToScreen(object.GetComponent<RectTransform>()->WorldCenter());
}

}  // namespace

StandInAd& StandInAd::Create() {
    StandInAd& ad = CreateCanvas("StandInAd", AdSortingOrder).Add<StandInAd>();
    ad.BuildBanner();
    ad.BuildScreen();
    return ad;
}

// Uses the same share as the banner's anchors, so the two change together. A screen 1920 pixels
// high gives 134.4, rounded to 134.
float StandInAd::BannerHeight() { return std::round(float(Screen::Height()) * BannerShare); }

void StandInAd::BuildBanner() {
    banner = AddCover(Owner(), "Banner", Night);
    // Narrows the cover to a strip along the bottom; offsets of zero put its edges right on the
    // anchors.
    banner->GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, BannerShare}).SetOffsetMin({}).SetOffsetMax({});
    AddAdTag(*banner).SetAnchoredX(-300);
    AddLabel(*banner, "Stand-in banner. Nothing is for sale.", 40, Mist, {660, 90}, {100, 0});
    banner->SetActive(false);
}

void StandInAd::BuildScreen() {
    screen = AddCover(Owner(), "Screen", Night);
    AddAdTag(*screen).Pin(anchor::TopLeft, {50, -85});
    picture = AddShape(*screen, "Picture", "device/television", Color::White, {620, 620}, {0, 300}).Owner();
    AddLabel(*screen, "Stand-in ad", 110, Paper, {900, 140}, {0, -130});
    AddLabel(*screen, "On a phone, an advertisement would play here.", 46, Mist, {760, 130}, {0, -270});

    // Parent of the bar and the words, so that Open shows or hides all three with one call.
    countdown = AddShape(*screen, "Countdown", "device/card", Slate, {720, 44}, {0, -440}).Owner();
    progress = AddShape(*countdown, "Progress", "device/card", Leaf, {720, 44});
    status = AddLabel(*countdown, "", 56, Paper, {900, 80}, {0, -90});

    closeButton = AddShape(*screen, "Close", "device/card", Slate, {140, 140});
    closeButton->borderScale = 2;
    closeButton->GetRect().Pin(anchor::TopRight, {-50, -50});
    AddShape(closeButton->Owner(), "Cross", "device/cross", Paper, {64, 64});
    // Raised even while the countdown runs, and the screen stays open until someone calls Close.
    closeButton->Owner().Add<Button>().OnClick.Add(this, [this] { OnCloseClicked.Raise(); });
    screen->SetActive(false);
}

// Only a rewarded ad has a countdown. Its bar and words keep their last state until ShowCountdown
// is called.
void StandInAd::Open(AdKind kind) {
    screen->SetActive(true);
    countdown->SetActive(kind == AdKind::Rewarded);
}

// `totalSeconds` must be above zero, as it divides. With 4.5 of 15 seconds left the bar is filled
// to 0.7 and the words say 5: rounding up keeps them from saying 0 before the reward is earned. At
// zero the bar is full and the button turns green.
void StandInAd::ShowCountdown(float secondsLeft, float totalSeconds) {
    progress->fillAmount = 1 - secondsLeft / totalSeconds;
    status->SetText(secondsLeft > 0 ? fmt::format("Reward in {}", CeilToInt(secondsLeft))
                                    : "Reward earned! Close to collect it.");
    closeButton->color = secondsLeft > 0 ? Slate : Leaf;
}

void StandInAd::Close() { screen->SetActive(false); }

void StandInAd::ShowBanner(bool shown) { banner->SetActive(shown); }

Vec2 StandInAd::CloseButtonPosition() const { return ScreenCenterOf(closeButton->Owner()); }

// The component sits on the canvas root, not on the screen, hence the check. The angle comes from
// the clock instead of being added up, so it stays within 4 degrees either way and swings once in
// about 2.5 seconds.
void StandInAd::Update() {
    constexpr float SwayDegrees = 4, SwaySpeed = 2.5f;
    if (screen->IsActiveSelf()) picture->SetLocalEuler({0, 0, SwayDegrees * float(std::sin(Time::UnscaledNow() * SwaySpeed))});
}

// Unlike the ad, the dialog is visible as soon as it is made, and nothing here hides it after an
// answer.
PermissionDialog& PermissionDialog::Create() {
    PermissionDialog& dialog = CreateCanvas("PermissionDialog", DialogSortingOrder).Add<PermissionDialog>();
    GameObject& shade = AddCover(dialog.Owner(), "Shade", Night.WithAlpha(0.7f));
    GameObject& card = AddShape(shade, "Card", "device/card", Paper, {860, 700}).Owner();
    AddShape(card, "Bell", "device/bell", Color::White, {190, 190}, {0, 205});
    AddLabel(card, "Allow notifications?", 68, Night, {780, 90}, {0, 45});
    AddLabel(card, "This game would like to remind you of rewards and events.", 42, Slate, {700, 120}, {0, -70});
    dialog.denyButton = dialog.AddAnswer(card, false);
    dialog.allowButton = dialog.AddAnswer(card, true);
    return dialog;
}

GameObject& PermissionDialog::AddAnswer(GameObject& card, bool allow) {
    constexpr Vec2 Size{370, 130};
    const char* words = allow ? "Allow" : "Don't allow";
    // The centres lie 400 apart and each button is 370 wide, which leaves a gap of 30.
    GameObject& button = AddShape(card, words, "device/card", allow ? Sky : Pebble, Size, {allow ? 200 : -200, -240}).Owner();
    AddLabel(button, words, 52, allow ? Paper : Slate, Size);
    // `allow` is captured by value, since the click comes long after this call has returned.
    button.Add<Button>().OnClick.Add(this, [this, allow] { OnAnswer.Raise(allow); });
    return button;
}

Vec2 PermissionDialog::ButtonPosition(bool allow) const { return ScreenCenterOf(allow ? *allowButton : *denyButton); }
