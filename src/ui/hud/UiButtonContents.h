#pragma once

#include "ui/widgets/UiElement.h"

class CanvasGroup;

/// The buttons that are offered before the run, once the tutorial is finished.
class UiInGameButtonContent : public UiElement {
public:
    std::vector<Ref<UiElement>> uiElements;
    Ref<CanvasGroup> cg;

private:
    void Appear(bool isInstant, float duration) override;
    void Disappear(bool isInstant, float duration) override;
    void OnRunStarted();
};

/// The buttons that are offered during the run.
class UiRunButtonContent : public UiElement {
public:
    Ref<CanvasGroup> cg;
    std::vector<Ref<UiElement>> uiElements;

private:
    void Appear(bool isInstant, float duration) override;
    void Disappear(bool isInstant, float duration) override;
};
