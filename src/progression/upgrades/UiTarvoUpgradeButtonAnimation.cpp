/*
 * Changes the sprite, scale and text position of a button as it is pressed, released or disabled.
 * SetUp records the resting look once, and RefreshSprite calls it first, so the look is known even
 * when a refresh or a press comes before Start. Update catches changes of interactable made
 * elsewhere.
 */
#include "progression/upgrades/UiTarvoUpgradeButtonAnimation.h"

#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"

void UiTarvoUpgradeButtonAnimation::SetUp() {
    if (std::exchange(isInitialized, true)) return;
    startSprite = image->sprite;
    startScale = button->Owner().LocalScale();
    if (useText) textStartPos = text->LocalPosition();
}

void UiTarvoUpgradeButtonAnimation::OnEnable() {
    // Before SetUp has run startSprite is empty, and assigning it would clear the image.
    if (isInitialized && resetSpriteOnEnable) image->sprite = startSprite;
}

void UiTarvoUpgradeButtonAnimation::Update() {
    if (disableSprite && button->interactable != lastInteractableStatus) RefreshSprite();
}

void UiTarvoUpgradeButtonAnimation::RefreshSprite() {
    SetUp();
    lastInteractableStatus = button->interactable;
    image->sprite = button->interactable || !disableSprite ? startSprite : disableSprite;
}

void UiTarvoUpgradeButtonAnimation::OnPointerDown(const PointerEvent&) {
    RefreshSprite();
    if (!button->IsInteractable()) return;
    if (animationType == AnimationType::Pressed)
        image->sprite = pressedSprite;
    else
        button->Owner().SetLocalScale(targetScale);
    // Measured from the recorded position, so repeated presses do not add up.
    if (useText) text->SetLocalPosition(textStartPos + vec::Down * textMoveAmount);
}

void UiTarvoUpgradeButtonAnimation::OnPointerUp(const PointerEvent&) {
    RefreshSprite();
    if (animationType == AnimationType::Scale) button->Owner().SetLocalScale(startScale);
    if (useText) text->SetLocalPosition(textStartPos);
}
