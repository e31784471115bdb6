#pragma once

#include "ui/popups/UiPopupPanelBase.h"

class CanvasGroup;
class Image;
class Text;

/// A whirling clock that takes the player on to the next level as if the UFO had been reached. Times are in seconds.
class UiPopupTimeshift : public UiPopupPanelBase {
public:
    /// For one turn of `hand1`.
    float hand1RotationTime = 0.5f;
    float splashCenterTime = 0.5f;
    float clockAppearTime = 0.5f;
    float textAppearTime = 0.8f;
    float lastStayTime = 1.8f;
    float fadeInTime = 0.3f;
    /// Slides to the centre from where it is authored.
    Ref<Image> splashBackground;
    Ref<CanvasGroup> panelCg;
    Ref<Image> clockBg;
    Ref<Image> hand1;
    Ref<Image> hand2;
    Ref<Text> text;

    void Show() override;

private:
    void Awake() override;
    void OnDisable() override { Finish(); }
    Routine Play();
    void Finish();

    RoutineHandle sequence;
    float splashStartX = 0;
    float textSpacing = 0;
};
