#pragma once

#include <memory>
#include <vector>

#include "platform/core/Math.h"

class dtNavMesh;
class dtNavMeshQuery;

/// Where an agent can walk on a floor with walls on it.
class NavMesh {
public:
    /// Throws when no room is left to walk in.
    NavMesh(const Bounds& floor, const std::vector<Bounds>& walls, float agentRadius = 0.5f);

    /// The corners of the shortest way, its ends included. When the goal cannot be reached, the way ends as near to it
    /// as it can; when the start is far off the mesh, it is empty.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;

private:
    std::shared_ptr<dtNavMesh> mesh;
    std::shared_ptr<dtNavMeshQuery> query;
};
