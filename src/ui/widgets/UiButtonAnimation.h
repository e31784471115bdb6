#pragma once

#include "platform/canvas/Pointer.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"

class Button;
class Image;

/// Shows that the button on its object is pressed, by another sprite or another scale, and that it is switched off.
class UiButtonAnimation : public Component, public PointerHandler {
public:
    enum class AnimationType { Pressed, Scale };

    Ref<Button> button;
    SpritePtr disableSprite;
    bool resetSpriteOnEnable = false;
    AnimationType animationType = AnimationType::Pressed;
    Ref<Image> image;
    SpritePtr pressedSprite;
    bool useText = false;
    Ref<GameObject> text;
    float textMoveAmount = 20;
    float targetScale = 1;

    bool isPressed() const { return animationType == AnimationType::Pressed; }
    bool isScale() const { return animationType == AnimationType::Scale; }

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Release();

    SpritePtr normalSprite;
    SpritePtr startSprite;
    /// Where the text and the scale were before the press that is showing.
    Vec3 textStartPos;
    Vec3 startScale = vec::One;
    bool lastInteractableStatus = true;
    bool isInitialized = false;
    bool isPressing = false;
};
