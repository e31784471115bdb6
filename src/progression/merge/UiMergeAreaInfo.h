#pragma once

#include "framework/MonoSingleton.h"

class CanvasGroup;

/// The warning that the alien cannot run without an arm and a leg.
class UiMergeAreaInfo : public MonoSingleton<UiMergeAreaInfo> {
public:
    Ref<CanvasGroup> cg;

    /// Fades in, stays for a moment and fades out.
    void Show();
    void Deactivate() { DeactivateMoveInfoText(); }
    void ActivateMoveInfoText();
    void DeactivateMoveInfoText();
    void SetMoveInfoText();

    void Inspect(Inspector& inspector) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Routine ShowBriefly();

    RoutineHandle mergeInfoTextRoutine;
};
