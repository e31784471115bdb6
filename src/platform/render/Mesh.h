#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Color.h"
#include "platform/render/GpuSlot.h"

struct Vertex {
    Vec3 position;
    Vec3 normal = vec::Up;
    Color color;
    Vec2 uv;
    /// 0 is chalk, 1 is wet jelly.
    float gloss = 0.2f;
    /// 0 is lit by the scene, 1 shines in its own colour.
    float glow = 0;
};

/// The two bones that move a vertex.
struct BoneWeight {
    uint8_t first = 0;
    uint8_t second = 0;
    /// The share of the second bone.
    float blend = 0;
};

/// Triangles, in one or more sub-meshes that each take a material. A triangle a, b, c faces along cross(b - a, c - a).
/// Most meshes come from a `MeshBuilder`.
class Mesh {
public:
    const std::vector<Vertex>& Vertices() const { return vertices; }
    /// Also recomputes the bounds.
    void SetVertices(std::vector<Vertex> value);
    /// Changes only the positions, and the number of vertices with them. Also recomputes the bounds.
    void SetPositions(std::span<const Vec3> positions);
    /// One for each vertex.
    void SetUvs(std::span<const Vec2> uvs);
    void RecalculateNormals();

    const std::vector<uint32_t>& Indices() const { return indices; }
    /// `starts` holds the place in `value` at which each sub-mesh begins. Throws on an index beyond the vertices.
    void SetIndices(std::vector<uint32_t> value, std::vector<uint32_t> starts = {0});
    int SubMeshCount() const { return int(subMeshStarts.size()); }
    std::span<const uint32_t> SubMeshIndices(int subMesh) const;

    /// Empty, or one for each vertex.
    const std::vector<BoneWeight>& BoneWeights() const { return boneWeights; }
    void SetBoneWeights(std::vector<BoneWeight> value);

    const Bounds& LocalBounds() const { return bounds; }

    mutable GpuSlot gpu;

private:
    void RecalculateBounds();

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<uint32_t> subMeshStarts{0};
    std::vector<BoneWeight> boneWeights;
    Bounds bounds;
};
