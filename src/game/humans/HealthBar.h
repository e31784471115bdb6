#pragma once

#include "platform/scene/Component.h"

class Image;

/// The small bar over a human. It keeps facing up the road however the human turns.
class HealthBar : public Component {
public:
    Ref<Image> barFill;

    void Initialize() { SetFill(1); }
    void SetFill(float rate);
    void Hide();

private:
    void LateUpdate() override;
};
