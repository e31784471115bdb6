#pragma once

#include "platform/scene/Component.h"

/// An editing aid: lays out a gate frame of nine pieces.
class ModularGateVisualHandler : public Component {
public:
    float gateWidth = 3;
    float gateHeight = 3;
    float edgeWidth = 1;
    float centerCorrection = 0.5f;
    float gateDepth = 0.1f;
    Ref<GameObject> topLeft, topRight, bottomLeft, bottomRight, top, bottom, left, right, center;

    void UpdateVisuals();

    void Inspect(Inspector& inspector) override;
};
