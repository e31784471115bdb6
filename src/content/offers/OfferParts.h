#pragma once

#include "content/ui/PopupFrame.h"
#include "ui/offers/UiPopupRewardPanels.h"

// What the popups of offers and of the store share.
namespace content {

/// Backgrounds for illustrations.
namespace tint {
inline constexpr Color Lilac = Color::Hex(0xE6D9FF), Ice = Color::Hex(0xD5EDFF), Butter = Color::Hex(0xFFEDB0),
                       Mint = Color::Hex(0xDAF7CB), Rose = Color::Hex(0xFFDCDC);
}

/// A picture of 600 x 440 in a tinted well at the top of a popup's card. The picture is returned, for things to be put on it.
GameObject& AddIllustration(const kit::PopupFrame& frame, std::string_view picture, Color tint);

void DressRewardPanel(UiPopupRewardPanel& panel, std::string title);

/// A hidden reward panel over a popup, with a title and a claim button. Its middle is left to the caller.
template <class Panel> Panel& AddRewardPanel(const Component& popup, std::string title) {
    Panel& panel = kit::Group(popup.Owner(), "Reward", kit::Fill(), false).Owner().Add<Panel>();
    DressRewardPanel(panel, std::move(title));
    return panel;
}

}  // namespace content
