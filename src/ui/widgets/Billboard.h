#pragma once

#include "platform/scene/Component.h"

/// Keeps its object parallel to the main camera's view.
class Billboard : public Component {
public:
    /// Turns its back, the side from which labels are read, to the camera.
    bool backwards = true;
    bool useLateUpdate = false;

private:
    void Update() override;
    void LateUpdate() override;
    void Face();
};
