#pragma once

#include "framework/MonoSingleton.h"

class CanvasGroup;
class UiMergeAreaInfo;

/// Switches the merge area's canvases, and answers the Move button that ends the merge phase.
class EventAreaButtons : public MonoSingleton<EventAreaButtons> {
public:
    Ref<CanvasGroup> eventAreaPlayerCanvas;
    Ref<CanvasGroup> eventAreaFloorCanvas;
    Ref<CanvasGroup> moveButtonCg;
    Ref<CanvasGroup> buttonParentsCg;
    Ref<UiMergeAreaInfo> mergeAreaInfo;

    void Move();
    void Activate();
    void Deactivate();

    /// Shows the Move button exactly when the alien can run.
    void SetMoveButton();
    void ActivateMoveButton();
    void DeactivateMoveButton();
    void ShowCantMoveError();
};
