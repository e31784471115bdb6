#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

class RectTransform;
class ScrollRect;

/// Sizes and moves the content of a scroll view.
class UiShopScrollPanel : public Component {
public:
    /// Extra height at the foot of the content.
    float panelYOffset = 0;
    Ref<ScrollRect> scrollRect;
    /// The content.
    Ref<RectTransform> rectTransform;

    void UpdateScrollPanelSize(float totalYSize);
    void ResetYPosition();
    /// Glides there, or as near as the end of the content allows.
    void ChangeYPosition(float yPosition);
    void EnableInertia();
    void DisableInertia();

private:
    Tween moveYTween;
};
