/*
 * Builds what offer popups have in common: the tinted, gently pulsing illustration and the
 * fittings of a reward panel.
 */
#include "content/offers/OfferParts.h"

namespace content {

using namespace kit;

GameObject& AddIllustration(const PopupFrame& frame, std::string_view picture, Color tint) {
    GameObject& well = Patch(frame.card, Strip(1, -124, 490, 44), tint).Owner();
    GameObject& illustration = Picture(well, picture, At(0, 0, 600, 440)).Owner();
    Pulse(illustration, 1.03f, 1.8f);
    return illustration;
}

void DressRewardPanel(UiPopupRewardPanel& panel, std::string title) {
    GameObject& root = panel.Owner();
    // Looked up, not added: the panel must sit on an object that already has a CanvasGroup, as
    // AddRewardPanel provides.
    panel.canvasGroup = root.GetComponent<CanvasGroup>();
    Backdrop(root, 1);
    Spin(Rays(root, At(0, 120, 1300, 1300)).Owner());
    Label(root, std::move(title), At(0, 520, 900, 130), 104);
    // Starts hidden, apart from the panel's own group.
    panel.claimButtonCg = Group(root, "Claim", At(0, -340, 460, 150), false);
    TextButton(panel.claimButtonCg->Owner(), "Claim Button", Fill(), Tone::Green, "CLAIM")
        .OnClick(&panel, &UiPopupRewardPanel::OnClaimButtonClicked);
}

}  // namespace content
