/*
 * Lays out a card popup from kit parts. AddFrame nests the backdrop and the panel in one group,
 * AddPopupFrame hands that group and the panel to a UiStandardPopup, and AddLoseItButton hangs the
 * decline link on the same panel. Both groups are made hidden, so each has to be revealed before
 * its content shows.
 */
#include "content/ui/PopupFrame.h"

namespace content::kit {
namespace {

/// The card sits a little high, which leaves room for the decline link and a banner.
constexpr float PanelRise = 40;
constexpr Vec2 LinkSize{520, 120};

}  // namespace

PopupFrame AddFrame(GameObject& root, std::string title, Vec2 cardSize, Tone tone) {
    CanvasGroup& background = Group(root, "Background", Fill(), false);
    Backdrop(background.Owner(), 0.95f);
    GameObject& panel = Node(background.Owner(), "Panel", At(0, PanelRise, cardSize.x, cardSize.y));
    // Taken from the longer side, so that the rays reach past the card all round: a card of 800 x
    // 600 gets 1360 x 1360.
    const float shineSize = std::max(cardSize.x, cardSize.y) * 1.7f;
    GameObject& shine = Rays(panel, At(0, 0, shineSize, shineSize), palette::Offer.WithAlpha(0.6f)).Owner();
    GameObject& card = Card(panel, Fill()).Owner();
    Text& heading = Ribbon(card, std::move(title), Pin(anchor::Top, {0, 70}, {cardSize.x + 120, 170}), tone);
    return {background, panel, shine, card, heading};
}

PopupFrame AddPopupFrame(UiStandardPopup& popup, std::string title, Vec2 cardSize, Tone tone) {
    const PopupFrame frame = AddFrame(popup.Owner(), std::move(title), cardSize, tone);
    popup.backgroundCg = frame.background;
    popup.panelRoot = frame.panel;
    return frame;
}

ButtonParts AddLoseItButton(UiStandardPopup& popup, const PopupFrame& frame, std::string text) {
    // Moved down by its own height and a gap of 16, so that the link hangs wholly below the panel.
    popup.loseItButtonCg = Group(frame.panel, "Lose It", Pin(anchor::Bottom, {0, -LinkSize.y - 16}, LinkSize), false);
    Patch(popup.loseItButtonCg->Owner(), Fill({70, 70, 10, 10}), palette::Ink, 50);
    return LinkButton(popup.loseItButtonCg->Owner(), "Lose It Button", Fill(), std::move(text));
}

}  // namespace content::kit
