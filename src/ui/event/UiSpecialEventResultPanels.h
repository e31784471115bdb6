#pragma once

#include "platform/core/Event.h"
#include "platform/scene/GameObject.h"

class CanvasGroup;

/// What the level-complete panel shows after a bonus level has been played to its end.
class UiSpecialEventResultPanel : public Component {
public:
    Ref<CanvasGroup> cg;
    /// Called as the player leaves the panel, then cleared.
    Action OnContinue;

    /// Hides it at once.
    virtual void Init();
    virtual void Show();

protected:
    /// Fades the panel out and hands over.
    void Continue();
};

/// The quests were met.
class UiSpecialEventCompletePanel : public UiSpecialEventResultPanel {
public:
    void OnClaimButtonClicked();
};

/// The quests were missed.
class UiSpecialEventFailPanel : public UiSpecialEventResultPanel {
public:
    void OnNoThanksButtonClicked() { Continue(); }
};
