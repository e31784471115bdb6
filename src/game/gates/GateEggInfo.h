#pragma once

#include "platform/scene/Component.h"

class CanvasGroup;
class RectTransform;

/// The badge that pops up over an arm gate when eggs have added an arm.
class GateEggInfo : public Component {
public:
    float startYPos = 0;
    float targetYPos = 0;
    Ref<CanvasGroup> cg;
    Ref<RectTransform> rectTransform;

    void Show();
    void ResetToStart();

private:
    void Start() override { ResetToStart(); }
    Routine ShowRoutine();

    RoutineHandle showRoutine;
};
