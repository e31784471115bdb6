#pragma once

#include "platform/core/Color.h"
#include "platform/tween/Tween.h"
#include "ui/widgets/UiElement.h"

class CanvasGroup;
class RectTransform;
class Text;

/// An arrow that drifts and fades beside a value that has changed.
class UiInfoArrow : public Component {
public:
    float yToAdd = 40;
    Ref<CanvasGroup> cg;
    Ref<RectTransform> rectTransform;

    void PlayAnim(float duration);

private:
    void Awake() override;

    float startY = 0;
    Tween alphaTween;
    Tween yTween;
};

/// Shows the alien's speed and power in the merge area, and pulses when they change.
class SpeedAndPowerTextManager : public UiElement {
public:
    Ref<Text> speedText;
    Ref<Text> powerText;
    Ref<CanvasGroup> cg;
    Ref<UiInfoArrow> speedUpArrow;
    Ref<UiInfoArrow> powerUpArrow;
    Ref<UiInfoArrow> speedDownArrow;
    Ref<UiInfoArrow> powerDownArrow;

    void Appear(bool isInstant, float duration) override;
    void Init();
    void RefreshTexts();
    void OnRunStarted();

private:
    /// What one label shows, and its running pulse.
    struct Shown {
        float value = 0;
        Tween scaleTween;
        Tween colorTween;
    };

    void UpdateTextAndColor(float newValue, Shown& shown, Text& label, bool isPower);
    void AnimateTextChange(Shown& shown, Text& label, bool isReduced, float animDuration);

    bool isInitialized = false;
    Shown currentSpeed;
    Shown currentPower;
    Color defaultColor;
};
