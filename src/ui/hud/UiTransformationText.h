#pragma once

#include "ui/widgets/UiElement.h"

class CanvasGroup;

/// The banner that pops up when a transformation gate is taken.
class UiTransformationText : public UiElement {
public:
    Ref<CanvasGroup> cg;

    void Show() { StartRoutine(ShowRoutine()); }

private:
    void Appear(bool isInstant, float duration) override;
    Routine ShowRoutine();
};
