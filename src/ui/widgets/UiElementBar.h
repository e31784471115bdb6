#pragma once

#include <optional>

#include "platform/tween/Tween.h"
#include "ui/widgets/UiElement.h"

class CanvasGroup;
class Image;
class Text;

/// A fill bar with an optional text, and an icon that pulses while the bar is full.
class UiElementBar : public UiElement {
public:
    /// The amount that fills it; above 0.
    float MaxLimit = 1;
    Ref<Image> fill;
    bool useIcon = false;
    Ref<GameObject> icon;
    bool useIconAnimation = false;
    bool useText = false;
    Ref<Text> stackText;
    bool showRatio = false;
    bool showMaxLimit = false;

    virtual void _UpdateBar(float currentAmount);
    float _CalculateRatio(float amount) const { return CalculateRatio(amount); }
    void UpdateText(float amount, float ratio);
    void IconAnimation(float amount);
    void ResetBar(float maxLimit);
    void ResetBar() { ResetBar(MaxLimit); }

protected:
    virtual float CalculateRatio(float /*amount*/) const { return 0; }

private:
    Tween iconTween;
};

/// A bar that, while shown, follows the amounts announced to its class `T`.
template <class T> class UiAnnouncedBar : public UiElementBar {
public:
    static inline Event<float> OnUpdateBar;

    static void UpdateBar(float amount) { OnUpdateBar.Raise(amount); }

protected:
    float CalculateRatio(float amount) const override { return Clamp01(amount / MaxLimit); }

    void Appear(bool, float) override {
        OnUpdateBar.Remove(this);
        OnUpdateBar.Add(this, &UiElementBar::_UpdateBar);
    }
    void Disappear(bool, float) override { OnUpdateBar.Remove(this); }
};

/// Starts empty at each appearance.
class UiBarDemo : public UiAnnouncedBar<UiBarDemo> {
private:
    void Appear(bool isInstant, float duration) override;
};

/// Fades, and slips a little to the left as it goes.
class UiStackBar : public UiAnnouncedBar<UiStackBar> {
public:
    Ref<CanvasGroup> canvasGroup;

private:
    void Start() override { Home(); }
    void Appear(bool isInstant, float duration) override;
    void Disappear(bool isInstant, float duration) override;
    /// Where it stood when it started, or when it first appeared if that came earlier.
    Vec3 Home();

    std::optional<Vec3> startPos;
};

/// Starts empty, fades, and flies off to the left as it goes.
class UiWarBar : public UiAnnouncedBar<UiWarBar> {
public:
    Ref<CanvasGroup> canvasGroup;

private:
    void Appear(bool isInstant, float duration) override;
    void Disappear(bool isInstant, float duration) override;

    Vec3 startPos;
    bool isStartPosChanged = false;
};
