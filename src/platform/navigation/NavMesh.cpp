/*
 * Builds a navigation mesh with Recast from a flat floor and box-shaped walls, and answers path
 * queries on it with Detour. The constructor turns the floor into convex polygons, packs them into
 * Detour's format and hands them to `mesh`, which `query` then searches. FindPath snaps both ends
 * to the mesh, finds a corridor of polygons and pulls it tight into corners. The query keeps its
 * search state inside, so two threads must not search the same mesh at once.
 */
#include "platform/navigation/NavMesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <stdexcept>

namespace {

constexpr float CellSize = 0.2f;
/// In cells.
constexpr int AgentHeight = 10;
// In cells too: one cell of 0.2 lets the agent step up 0.2.
constexpr int AgentClimb = 1;
constexpr int MaxCorners = 256;

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("Cannot build the navigation mesh");
}

template <class T> auto Owning(T* made, void (*free)(T*)) { return std::unique_ptr<T, void (*)(T*)>(made, free); }

/// The floor's top, with a hole for each wall, shrunk by the agent's radius and cut into convex polygons.
auto WalkablePolygons(const Bounds& floor, const std::vector<Bounds>& walls, float agentRadius) {
    rcContext context(false);
    Vec3 low = floor.min - vec::Up, high = floor.max + vec::Up * 5;
    int width = 0, depth = 0;
    rcCalcGridSize(&low.x, &high.x, CellSize, &width, &depth);

    auto field = Owning(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *field, width, depth, &low.x, &high.x, CellSize, CellSize));
    float y = floor.max.y;
    Vec3 corners[] = {{low.x, y, low.z}, {low.x, y, high.z}, {high.x, y, high.z}, {high.x, y, low.z}};
    // Two triangles make up the floor: corners 0, 1, 2 and then 0, 2, 3.
    for (int second : {1, 2})
        Require(
            rcRasterizeTriangle(&context, &corners[0].x, &corners[second].x, &corners[second + 1].x, RC_WALKABLE_AREA, *field));

    auto open = Owning(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, AgentHeight, AgentClimb, *field, *open));
    for (Bounds wall : walls) {
        // The box is stretched down below the floor, so that it also covers floor cells when the
        // wall starts a little above them. `wall` is a copy, so the caller's box stays as it was.
        wall.min.y = low.y;
        rcMarkBoxArea(&context, &wall.min.x, &wall.max.x, RC_NULL_AREA, *open);
    }
    // Rounded up to whole cells, so the agent's body stays clear of walls: a radius of 0.5 is 2.5
    // cells and takes away 3.
    Require(rcErodeWalkableArea(&context, CeilToInt(agentRadius / CellSize), *open));
    Require(rcBuildRegionsMonotone(&context, *open, 0, 8, 400));

    auto contours = Owning(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, *open, 1.1f, 0, *contours));
    auto polygons = Owning(rcAllocPolyMesh(), rcFreePolyMesh);
    Require(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons));
    // The default query filter passes over polygons without flags, so with zeros here no path
    // would be found.
    std::fill_n(polygons->flags, polygons->npolys, 1);
    return polygons;
}

}  // namespace

NavMesh::NavMesh(const Bounds& floor, const std::vector<Bounds>& walls, float agentRadius)
    : mesh(dtAllocNavMesh(), dtFreeNavMesh), query(dtAllocNavMeshQuery(), dtFreeNavMeshQuery) {
    auto polygons = WalkablePolygons(floor, walls, agentRadius);

    dtNavMeshCreateParams source{};
    source.verts = polygons->verts;
    source.vertCount = polygons->nverts;
    source.polys = polygons->polys;
    source.polyAreas = polygons->areas;
    source.polyFlags = polygons->flags;
    source.polyCount = polygons->npolys;
    source.nvp = polygons->nvp;
    source.walkableHeight = AgentHeight * CellSize;
    source.walkableRadius = agentRadius;
    source.walkableClimb = AgentClimb * CellSize;
    source.cs = source.ch = CellSize;
    std::copy_n(polygons->bmin, 3, source.bmin);
    std::copy_n(polygons->bmax, 3, source.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    // This fails when no polygon is left, and so the constructor throws.
    Require(dtCreateNavMeshData(&source, &data, &size));
    // With this flag the mesh owns `data` and frees it along with the tile.
    Require(dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA)));
    Require(dtStatusSucceed(query->init(mesh.get(), 2048)));
}

std::vector<Vec3> NavMesh::FindPath(Vec3 from, Vec3 to) const {
    const dtQueryFilter anywhere;
    // Half the size of the box searched around each point, so an end up to 10 units off along an
    // axis can still be snapped.
    const Vec3 reach(10);
    dtPolyRef first = 0, last = 0;
    Vec3 start, goal;
    query->findNearestPoly(&from.x, &reach.x, &anywhere, &first, &start.x);
    query->findNearestPoly(&to.x, &reach.x, &anywhere, &last, &goal.x);
    if (!first) return {};
    if (!last) return {start};

    dtPolyRef corridor[MaxCorners];
    int length = 0;
    // When the goal cannot be reached, the corridor leads to the polygon found nearest to it, and
    // the last corner is then moved onto that polygon.
    query->findPath(first, last, &start.x, &goal.x, &anywhere, corridor, &length, MaxCorners);
    if (length == 0) return {start};

    std::vector<Vec3> corners(MaxCorners);
    int count = 0;
    query->findStraightPath(&start.x, &goal.x, corridor, length, &corners[0].x, nullptr, nullptr, &count, MaxCorners);
    corners.resize(size_t(count));
    return corners;
}
