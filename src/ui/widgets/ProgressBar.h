#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/scene/GameObject.h"

class CanvasGroup;
class Image;

/// A meter that fills an image, or stretches it between two marks, towards a target share.
class ProgressBar : public Component {
public:
    Ref<Image> fillImage;
    /// The empty and the full end, beside the image.
    Ref<GameObject> minPoint;
    Ref<GameObject> maxPoint;
    bool isVertical = false;
    /// Uses the image's fill amount instead of its size.
    bool isFilled = false;
    Ref<CanvasGroup> cg;

    /// With whether it is instant, and the new target.
    Event<bool, float> OnPercentUpdate;

    /// The target, 0..1.
    float Percent() const { return percent; }
    /// What is shown now.
    float VisualPercent() const { return visualPercent; }

    void SetPercent(float value, bool isInstant);
    void UpdateBar(bool isInstant);
    void HandleFilling(float shown);
    void SetBarWidth(float shown);
    void SetBarHeight(float shown);
    /// The world point at which the bar's end is drawn.
    Vec3 LivePosition() const;
    void Show();
    void Hide();

private:
    float LengthAt(float shown, int axis) const;

    float percent = 0;
    float visualPercent = 0;
};
