#pragma once

#include <optional>

#include "platform/scene/Component.h"

/// Keeps a wheel on the road while the body above it bounces.
class HumanTruckTire : public Component {
public:
    void Init();

private:
    void LateUpdate() override;

    std::optional<float> startY;
};
