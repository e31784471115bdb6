/*
 * Builds the settings layer: a gear button in the in-game HUD, and a separate canvas node with a
 * backdrop and a card of three rows. The gear calls SettingsUI, while the card's close button and
 * both sliders call SettingsPanel. The row builders return the finished control, and
 * AddSettingsScreen stores it in the panel before it hooks up a listener.
 */
#include "content/interface/Screens.h"
#include "platform/canvas/Slider.h"
#include "ui/panels/UiPanelInGame.h"
#include "ui/settings/AnimatedToggle.h"
#include "ui/settings/SettingsPanel.h"

namespace content {

using namespace kit;

namespace {

constexpr float RowPitch = 190;

/// An icon and a name on the left of a well, whose right is left for the control.
GameObject& AddRow(GameObject& card, int index, std::string_view icon, std::string name) {
    // Rows 0, 1 and 2 sit at -130, -320 and -510. Each is 166 high, so 24 of the pitch is left as
    // a gap.
    GameObject& row =
        Patch(card, Strip(1, -130 - index * RowPitch, RowPitch - 24, 40), Color::Hex(0xF1E2C6), 40).Owner().SetName(name);
    Picture(row, icon, Pin(anchor::Left, {24, 0}, {112, 112}));
    // The name is moved away here, so the row's SetName has to come first.
    InkLabel(row, std::move(name), Pin(anchor::Left, {156, 0}, {230, 70}), 56).alignment = anchor::Left;
    return row;
}

GameObject& AddKnob(GameObject& parent, float size) {
    GameObject& knob = Picture(parent, "ui/circle", At(0, 0, size, size), palette::Ink).Owner();
    Picture(knob, "ui/circle", Fill(Insets::All(8)), Color::Hex(0xD5D2E6));
    // The deeper inset at the bottom leaves a rim of the greyer circle showing as shade: on a knob
    // of 84 the face is 62 by 59.
    Picture(knob, "ui/circle", Fill({.left = 11, .right = 11, .top = 8, .bottom = 17}));
    return knob;
}

Slider& AddSlider(GameObject& row) {
    constexpr float KnobSize = 84;
    Slider& slider = Node(row, "Slider", Pin(anchor::Right, {-10, 0}, {440, 140})).Add<Slider>();
    Image& fill = Bar(slider.Owner(), Strip(0.5f, 0, 52, 26), palette::Go);
    slider.fill = fill.GetRect();
    // The track is inset by half a knob and 10 more, so a knob centred on either end still stays
    // 10 inside the slider's edge. Here 440 - 2 * 52 leaves 336 of travel.
    GameObject& track = Node(slider.Owner(), "Track", Strip(0.5f, 0, 0, KnobSize / 2 + 10));
    slider.handle = RectOf(AddKnob(track, KnobSize));
    return slider;
}

AnimatedToggle& AddToggle(GameObject& row) {
    constexpr Vec2 Size{200, 100};
    // With a knob as wide as the body is high, 50 to either side brings its edge exactly to the
    // body's end.
    constexpr float Travel = (Size.x - Size.y) / 2;
    Image& body = Patch(row, Pin(anchor::Right, {-36, 0}, Size), palette::Ink, Size.y / 2);
    body.raycastTarget = true;
    AnimatedToggle& toggle = body.Owner().SetName("Toggle").Add<AnimatedToggle>();
    GameObject& well = Patch(body.Owner(), Fill(Insets::All(8)), Color::Hex(0x8C89A3), Size.y / 2).Owner();
    well.Add<RectMask>().cornerRadius = Size.y / 2;
    toggle.mask = Node(well, "Mask", At(0, 0));
    // The green sheet's right edge lies at the mask node's position, so moving that node uncovers
    // or hides green. The well's rounded RectMask cuts off whatever sticks out; the knob hangs
    // from the body instead, and so is not cut.
    Node(*toggle.mask, "On", At(-Size.x / 2, 0, Size.x, Size.y)).Add<Image>().color = palette::Go;
    toggle.knob = AddKnob(body.Owner(), Size.y);
    toggle.onPosition = Node(body.Owner(), "OnPosition", At(Travel, 0));
    toggle.offPosition = Node(body.Owner(), "OffPosition", At(-Travel, 0));
    return toggle;
}

void AddSettingsButton(const InGameParts& inGame) {
    CanvasGroup& group = Group(inGame.hud, "SettingsButton", Pin(anchor::TopLeft, {30, -24}, {124, 128}));
    SettingsUI& opener = group.Owner().Add<SettingsUI>();
    opener.cg = group;
    IconButton(group.Owner(), "OpenSettings", Fill(), Tone::Purple, "ui/gear")
        .OnClick(&opener, &SettingsUI::SettingsButtonClicked);
    inGame.panel.uiElements.push_back(opener);
}

}  // namespace

void AddSettingsScreen(GameObject& canvas, const InGameParts& inGame) {
    AddSettingsButton(inGame);
    SettingsPanel& settings = Node(canvas, "Settings").Add<SettingsPanel>();
    // The backdrop has a canvas group of its own, apart from the panel's, so the two can be shown
    // and faded separately.
    settings.settingsBackground = Backdrop(settings.Owner()).Owner().Add<CanvasGroup>();
    settings.settingsBackground->SetShown(false);
    settings.settingsPanelRoot = Group(settings.Owner(), "Panel", At(0, 40, 920, 740), false);

    Image& body = Card(settings.settingsPanelRoot->Owner(), Fill());
    // Stops touches on the card from reaching the backdrop behind it.
    body.raycastTarget = true;
    GameObject& card = body.Owner();
    Ribbon(card, "SETTINGS", Pin(anchor::Top, {0, 70}, {680, 170}));
    CloseButton(card).OnClick(&settings, &SettingsPanel::CloseSettings);

    settings.soundSlider = AddSlider(AddRow(card, 0, "ui/sound", "Sound"));
    settings.soundSlider->OnValueChanged.Add(&settings, &SettingsPanel::OnSoundSliderChanged);
    settings.musicSlider = AddSlider(AddRow(card, 1, "ui/music", "Music"));
    settings.musicSlider->OnValueChanged.Add(&settings, &SettingsPanel::OnMusicSliderChanged);
    settings.vibrationToggle = AddToggle(AddRow(card, 2, "ui/vibration", "Vibration"));
}

}  // namespace content
