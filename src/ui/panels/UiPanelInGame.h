#pragma once

#include "ui/panels/UiPanelBase.h"

class UiRunButtonContent;
class UiTransformationText;

/// The heads-up display of the main menu, the merge area and the run.
class UiPanelInGame : public UiPanelBase {
public:
    /// Raised by the alien as it first enters its main run.
    static inline Event<> OnRunStarted;

    /// Of the merge-info text while it shows.
    float targetAlpha = 1;
    Ref<UiTransformationText> transformationText;
    Ref<CanvasGroup> topMergeInfoText;
    Ref<CanvasGroup> levelTextCg;
    Ref<CanvasGroup> contentCg;
    Ref<UiRunButtonContent> runButtonContent;
    /// The `UiStatusBar`.
    Ref<UiElement> uiStatusBar;

    /// Flashes the hint that only equal limbs merge.
    void ActivateMergeInfoText();

private:
    void Start() override;
    void OnAppearStart() override;
    void OnRunStart();
    void OnShopPanelOpened(bool isActivated);
    Routine ShowMergeInfoText();

    Tween mergeInfoTextTween;
    RoutineHandle mergeInfoTextRoutine;
};
