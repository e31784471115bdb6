#pragma once

#include "platform/canvas/CanvasGroup.h"
#include "progression/tutorial/TutorialManager.h"
#include "ui/widgets/UiElement.h"

/// The main screen's way to the map, once the tutorial is finished.
class UiMapOpenButton : public UiElement {
public:
    Ref<CanvasGroup> cg;

private:
    void Appear(bool, float) override { cg->SetShown(TutorialManager::IsTutorialFinished()); }
};
