#pragma once

#include "platform/core/Event.h"
#include "ui/widgets/UiElement.h"

class Image;

/// One star's share of a star bar. Once full it stays so until it is reset.
class UiStarBarPart : public Component {
public:
    Ref<Image> fill;
    Ref<GameObject> iconOff;
    Ref<GameObject> iconOn;

    void UpdateBar(float ratio);
    void ResetBar();
    bool IsFilled() const { return isFilled; }

private:
    void SetFilled(bool value);

    bool isFilled = false;
};

/// A bar split into equal parts, each of which lights a star.
class UiStarBar : public UiElement {
public:
    std::vector<Ref<UiStarBarPart>> starParts;
    float MaxLimit = 1;

    static inline Event<float> OnUpdateBar;

    static void UpdateBar(float amount) { OnUpdateBar.Raise(amount); }
    int starCount() const { return int(starParts.size()); }
    float starRatio() const { return 1.f / starCount(); }

private:
    void Appear(bool isInstant, float duration) override;
    void Disappear(bool isInstant, float duration) override;
    void ShowAmount(float amount);
};
