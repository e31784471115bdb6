/*
 * Shows a press by a sprite or a scale, and if wanted by a shifted text. OnPointerDown notes the
 * resting state before it changes it, and Release, reached by lifting the pointer or by disabling,
 * puts it back. Update separately follows the button's interactable flag and swaps the sprite when
 * that changes.
 */
#include "ui/widgets/UiButtonAnimation.h"

#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"

void UiButtonAnimation::OnPointerDown(const PointerEvent&) {
    // A second press during the first would note the pressed look as the resting one.
    if (!button->IsInteractable() || isPressing) return;
    isPressing = true;
    if (isPressed()) {
        // Its owner may have given the button another sprite since it started.
        if (image->sprite != disableSprite) startSprite = normalSprite = image->sprite;
        image->sprite = pressedSprite;
    }
    if (useText) {
        textStartPos = text->LocalPosition();
        text->SetLocalPosition(textStartPos + vec::Down * textMoveAmount);
    }
    if (isScale()) {
        startScale = button->Owner().LocalScale();
        button->Owner().SetLocalScale(targetScale);
    }
}

void UiButtonAnimation::OnPointerUp(const PointerEvent&) { Release(); }

void UiButtonAnimation::Start() {
    if (image) startSprite = image->sprite;
    if (isPressed()) normalSprite = startSprite;
    isInitialized = true;
    // Gives a button that starts switched off its sprite at once. The last status begins as true,
    // so one that starts switched on is left alone.
    Update();
}

void UiButtonAnimation::OnEnable() {
    // Before Start there is no resting sprite to return to, and with the Scale type there is none
    // at all.
    if (isInitialized && resetSpriteOnEnable && normalSprite) image->sprite = normalSprite;
}

// A disabled handler never hears that the finger was lifted.
void UiButtonAnimation::OnDisable() {
    if (button) Release();
}

void UiButtonAnimation::Update() {
    if (button->interactable == lastInteractableStatus) return;
    lastInteractableStatus = button->interactable;
    if (disableSprite) image->sprite = !button->interactable ? disableSprite : isPressing ? pressedSprite : startSprite;
}

void UiButtonAnimation::Release() {
    // Clears the flag while testing it, so lifting and then disabling restores once, and a release
    // without a press cannot apply stale values.
    if (!std::exchange(isPressing, false)) return;
    // A sprite set during the press, such as the disabled one, is kept.
    if (isPressed() && image && image->sprite == pressedSprite) image->sprite = normalSprite;
    if (useText && text) text->SetLocalPosition(textStartPos);
    if (isScale()) button->Owner().SetLocalScale(startScale);
}
