/*
 * Builds two kinds of pooled world text, each an empty label that turns to the camera plus the
 * component that holds it, and returns them as named templates.
 */
#include "content/interface/Screens.h"
#include "ui/texts/TarvoFloatingText.h"
#include "ui/texts/TextInfo.h"
#include "ui/widgets/Billboard.h"

namespace content {
namespace {

Text& AddFacingLabel(GameObject& root, float fontSize) {
    Text& label = kit::WorldLabel(root, "", {}, fontSize);
    // Turning in the late update lets the label face the camera after the frame's ordinary updates
    // have moved things.
    label.Owner().Add<Billboard>().useLateUpdate = true;
    return label;
}

void BuildFloatingText(GameObject& root) {
    TarvoFloatingText& floating = root.Add<TarvoFloatingText>();
    floating.text = AddFacingLabel(root, 1.1f);
    // Forwards as well as up, or the running alien would leave it behind before it could be read.
    floating.moveDirection = {0, 1, 1.2f};
    // A range, unlike the fixed rise of 1.4 in `BuildTextInfo`.
    floating.moveAmount = {3.5f, 4.5f};
    floating.appearDistortion = {0.4f, 0.2f, 0.2f};
    floating.moveTime = 0.6f;
    floating.fadeTime = 0.3f;
}

void BuildTextInfo(GameObject& root) {
    TextInfo& info = root.Add<TextInfo>();
    info.text = AddFacingLabel(root, 0.9f);
    info.upMovementAmount = 1.4f;
}

}  // namespace

std::vector<Template<PoolableObject>> FloatingTextTemplates() {
    return {Template<TarvoFloatingText>("FloatingText", BuildFloatingText), Template<TextInfo>("TextInfo", BuildTextInfo)};
}

}  // namespace content
