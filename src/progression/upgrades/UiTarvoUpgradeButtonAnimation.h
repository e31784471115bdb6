/*
 * Declares a component that answers pointer events and remembers the resting look to which it
 * returns.
 */
#pragma once

#include <memory>

#include "platform/canvas/Pointer.h"
#include "platform/scene/Component.h"

class Button;
class Image;
struct Sprite;

/// The pressed and the disabled look of an upgrade button. It sits on the button's object.
class UiTarvoUpgradeButtonAnimation : public Component, public PointerHandler {
public:
    enum class AnimationType { Pressed, Scale };

    Ref<Button> button;
    // Optional; without it Update does not watch the button, and a disabled button keeps its
    // resting sprite.
    std::shared_ptr<Sprite> disableSprite;
    AnimationType animationType = AnimationType::Pressed;
    Ref<Image> image;
    std::shared_ptr<Sprite> pressedSprite;
    // When this is true, text must be set, because SetUp reads its position.
    bool useText = false;
    Ref<GameObject> text;
    float textMoveAmount = 20;
    float targetScale = 1;
    bool resetSpriteOnEnable = false;

    void RefreshSprite();
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;

private:
    void OnEnable() override;
    void Start() override { SetUp(); }
    void Update() override;

    void SetUp();

    std::shared_ptr<Sprite> startSprite;
    Vec3 textStartPos;
    Vec3 startScale;
    // The state that RefreshSprite last drew; Update compares it with the button and redraws only
    // on a difference.
    bool lastInteractableStatus = true;
    bool isInitialized = false;
};
