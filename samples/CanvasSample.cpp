/*
 * Puts a card on a screen canvas, in front of a ground and a label that stand in the world. The
 * card's parts are placed by fixed offsets from its edges, so moving one means checking its
 * neighbours. Two buttons change a bar and a dial through one shared function, and a scroll view
 * below them shows the sprites whose names start with "ui/".
 */
#include "content/ui/Kit.h"
#include "platform/canvas/ScrollRect.h"
#include "samples/Sample.h"

namespace {

using namespace content::kit;

void AddSpriteGallery(GameObject& card) {
    GameObject& well = Patch(card, Fill({.left = 40, .right = 40, .top = 700, .bottom = 56}), Color::Hex(0xD9C9A8)).Owner();
    ScrollRect& scroll = ScrollView(well, "Gallery", Fill());
    scroll.GetComponent<RectMask>()->cornerRadius = 32;
    GridLayout& grid = scroll.content->Owner().Add<GridLayout>();
    // Five cells of 140, four gaps of 20 and a padding of 20 at both sides make the grid 820 wide.
    grid.columns = 5;
    grid.cellSize = {140, 140};
    grid.spacing = {20, 20};
    grid.padding = Insets::All(20);
    // The grid sits on the scroll view's content, which has to grow with the number of pictures
    // for the view to have something to scroll.
    grid.fitToContent = true;
    for (const std::string& name : Sprite::AllNames())
        if (name.starts_with("ui/")) Picture(grid.Owner(), name, Sized(140, 140));
}

void AddCounterButtons(GameObject& card) {
    Image& bar = Bar(card, Pin(anchor::Top, {60, -600}, {700, 60}), palette::Money);
    Image& dial = Picture(card, "ui/ring", Pin(anchor::TopLeft, {50, -580}, {100, 100}), palette::Offer);
    dial.fillMethod = FillMethod::Clockwise;
    // The bar holds the value and the dial copies it. The clamp keeps both within 0 and 1: at
    // 0.95, adding 0.1 gives 1. The click handlers below keep copies of this lambda, which refer
    // to the two images themselves and so work after this function has returned.
    auto add = [&bar, &dial](float amount) { dial.fillAmount = bar.fillAmount = Clamp01(bar.fillAmount + amount); };
    // Also brings the dial level with the bar before the first press.
    add(-0.3f);

    GameObject& row = Row(card, "Buttons", Strip(1, -400, 150), 24);
    TextButton(row, "More", Sized(330, 150), Tone::Green, "MORE", "ui/plus").OnClick([add] { add(0.1f); });
    TextButton(row, "Less", Sized(300, 150), Tone::Red, "LESS").OnClick([add] { add(-0.1f); });
    IconButton(row, "Locked", Sized(150, 150), Tone::Blue, "ui/lock").button.interactable = false;
}

const Sample canvas("canvas", "A card with rich text, buttons and a scroll view, over a label in the world", [](Scene& scene) {
    AddSampleCamera(scene, {0, 6, -12}, {0, 0, 0});
    AddSampleGround(scene);
    WorldLabel(scene.CreateObject("Sign"), "<sprite=0> In the world", {0, 0.5f, -8.4f}, 0.35f);

    GameObject& root = Canvas::AddScreen(scene.CreateObject("Canvas")).Owner();
    GameObject& card = Card(root, Fill({.left = 70, .right = 70, .top = 140, .bottom = 360})).Owner();
    Ribbon(card, "CANVAS", Pin(anchor::Top, {0, 70}, {700, 170}));
    Paragraph(card,
              "Text wraps, shrinks to fit, changes <color=#8E5CF7>colour</color> and <size=140%>size</size>, and holds pictures: "
              "<sprite=0> 1,250 <sprite=ui/star>",
              Strip(1, -130, 230, 60), 64);
    AddCounterButtons(card);
    AddSpriteGallery(card);
});

}  // namespace
