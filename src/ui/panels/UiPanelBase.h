#pragma once

#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"

class CanvasGroup;
class UiElement;
enum class GameStates;

/// A full-screen panel that is shown for some game states. It needs a canvas group on its object.
class UiPanelBase : public Component {
public:
    /// They appear and disappear with the panel.
    std::vector<Ref<UiElement>> uiElements;
    float appearTime = 0.5f;
    float appearDelay = 0;
    float disappearTime = 0.5f;
    float disappearDelay = 0;
    std::vector<GameStates> appearStates;

    Ref<CanvasGroup> cg() const;
    bool AppearsIn(GameStates state) const;
    /// Hides it at once, without its hooks.
    void PutAway();

    /// Both return how long they take, not counting `delay`.
    virtual float Appear(float delay);
    virtual float Disappear(float delay);

protected:
    virtual void OnAppearStart() {}
    virtual void OnAppearEnd() {}
    virtual void OnDisappearStart() {}
    virtual void OnDisappearEnd() {}

private:
    Tween appearing;
    Tween disappearing;
};
