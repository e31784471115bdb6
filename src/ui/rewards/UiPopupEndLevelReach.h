#pragma once

#include "platform/core/Event.h"
#include "platform/scene/GameObject.h"

class CanvasGroup;
class Image;

/// The reward for reaching the UFO at the end of the road.
class UiPopupEndLevelReach : public Component {
public:
    Ref<CanvasGroup> cg;
    Ref<Image> ufoBackgroundImage;
    Event<> OnClaim;

    void Show();
    void HideUfoBackground();

private:
    Routine ShowSequence();
};
