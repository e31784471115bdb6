#pragma once

#include <vector>

#include "platform/scene/Component.h"

class EndRoadPlanner;
class MeshRenderer;

/// Keeps the health labels of the end road's capsules readable. A label is drawn only where no nearer capsule or label
/// covers it, and where it is large enough on the screen to be read; the far rows show theirs as the alien comes near.
class CapsuleLabelSight : public Component {
public:
    Ref<EndRoadPlanner> planner;
    /// The least height of a drawn label, as a share of the screen's height.
    float minTextHeight = 0.016f;

private:
    void LateUpdate() override;
    /// What each capsule shows while it stands, in the order of the planner's rows.
    const std::vector<std::vector<Ref<MeshRenderer>>>& Bodies();

    std::vector<std::vector<Ref<MeshRenderer>>> bodies;
};
