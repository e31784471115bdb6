#pragma once

#include "content/ui/Kit.h"
#include "ui/popups/UiStandardPopup.h"

namespace content::kit {

/// A card under a ribbon, in the middle of a darkened screen.
struct PopupFrame {
    /// Holds the backdrop and all else.
    CanvasGroup& background;
    /// What scales in. Its first child, drawn behind the card, is `shine`.
    GameObject& panel;
    /// A still sunburst.
    GameObject& shine;
    /// The popup's content goes here. The ribbon takes the top 100 units.
    GameObject& card;
    Text& title;
};

/// `cardSize` can be up to 940 x 1300.
PopupFrame AddFrame(GameObject& root, std::string title, Vec2 cardSize, Tone tone = Tone::Purple);
/// The same on a popup's own object, wired to its `backgroundCg` and `panelRoot`.
PopupFrame AddPopupFrame(UiStandardPopup& popup, std::string title, Vec2 cardSize, Tone tone = Tone::Purple);
/// The decline link under the card, wired to the popup's `loseItButtonCg`. Its click is left to the caller.
ButtonParts AddLoseItButton(UiStandardPopup& popup, const PopupFrame& frame, std::string text = "No, thanks");

/// A popup of class `T` on a new full-screen child of the popup layer, from which the manager's registry is filled.
template <class T> T& AddPopup(GameObject& popupLayer, std::string name, PopupPanelType type) {
    return Node(popupLayer, std::move(name)).SetActive(false).Add<T>([&](T& popup) { popup.type = type; });
}

}  // namespace content::kit
