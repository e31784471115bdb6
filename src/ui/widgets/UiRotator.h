#pragma once

#include "ui/widgets/UiElement.h"

/// Turns without end once it has appeared.
class UiRotator : public UiElement {
public:
    /// Seconds for a turn.
    float rotationDuration = 18;

private:
    void Appear(bool isInstant, float duration) override;
    void OnDestroy() override;
};
