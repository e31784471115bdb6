#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

class CanvasGroup;

/// The wobbling mark that says something free is waiting.
class UiNotificationBadge : public Component {
public:
    Ref<CanvasGroup> cg;

    void UpdateBadge(bool isActive);

private:
    Tween iconTween;
};
