#pragma once

#include "platform/tween/Tween.h"
#include "ui/popups/UiPopupPanelBase.h"

class CanvasGroup;

/// A popup that darkens the screen, scales its panel in, and after a moment offers a way to decline; it hides in reverse.
/// Its object stays active once hidden, so routines of its own run on.
class UiStandardPopup : public UiPopupPanelBase {
public:
    /// Covers the screen and holds the panel, whose buttons work only while this is interactable.
    Ref<CanvasGroup> backgroundCg;
    Ref<GameObject> panelRoot;
    /// Optional.
    Ref<CanvasGroup> loseItButtonCg;

    void Show() override;
    /// With the background dark at once.
    void ShowWithoutFade();
    /// Raises `OnHide`, then plays the hide sequence.
    void Hide() override;
    /// From the start of the show sequence to the start of the hide sequence.
    bool IsOpen() const { return isOpen; }

protected:
    /// How a show sequence departs from the standard.
    struct ShowStyle {
        bool fadeBackground = true;
        /// For a popup that pauses the game. Its decline button comes as soon as a direct popup's.
        bool unscaled = false;
        bool offerLoseIt = true;
    };

    /// Runs at each showing, on the active object, after all has been reset: fill texts, start effects, adjust the style.
    virtual void OnShow(ShowStyle& /*style*/) {}
    /// Runs at the end of the hide sequence, or when the popup is deactivated or shown again before that: stop effects.
    virtual void OnHidden() {}
    /// The hide sequence alone, without `OnHide`.
    void PlayHide();
    /// An override calls this too.
    void OnDisable() override;

private:
    void PlayShow(ShowStyle style);
    void StopSequence();
    void FinishHiding();
    Routine ShowSequence(ShowStyle style);
    Routine HideSequence();

    RoutineHandle sequence;
    Tween step;
    bool isOpen = false;
    bool isOnScreen = false;
};
