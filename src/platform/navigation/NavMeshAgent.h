#pragma once

#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class NavMesh;

/// Walks its object over a navigation mesh, at the height that it has.
class NavMeshAgent : public Component {
public:
    std::shared_ptr<const NavMesh> mesh;
    float speed = 3.5f;
    /// Degrees a second.
    float turnSpeed = 540;

    void SetDestination(Vec3 destination);
    /// The destination, or the nearest place to it that can be reached.
    Vec3 PathEndPosition() const;

    void DrawGizmos(Gizmos& gizmos) override;

private:
    void Update() override;

    /// Those still ahead.
    std::vector<Vec3> corners;
};
