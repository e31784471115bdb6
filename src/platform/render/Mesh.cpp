/*
 * Holds a mesh's vertices, triangles, sub-meshes and bone weights, and keeps them consistent as
 * they are replaced. Vertices come first, since triangles, texture coordinates and weights are
 * checked against their number. A change marks the device's copy as stale, and one that touches
 * positions also recomputes the bounds.
 */
#include "platform/render/Mesh.h"

#include <stdexcept>

void Mesh::SetVertices(std::vector<Vertex> value) {
    vertices = std::move(value);
    RecalculateBounds();
}

void Mesh::SetPositions(std::span<const Vec3> positions) {
    // Vertices that stay keep their normal, colour and the rest; added ones get the defaults of
    // `Vertex`.
    vertices.resize(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) vertices[i].position = positions[i];
    RecalculateBounds();
}

void Mesh::SetUvs(std::span<const Vec2> uvs) {
    if (uvs.size() != vertices.size()) throw std::invalid_argument("A mesh needs one texture coordinate for each vertex");
    for (size_t i = 0; i < uvs.size(); ++i) vertices[i].uv = uvs[i];
    gpu.isStale = true;
}

void Mesh::RecalculateNormals() {
    std::vector<Vec3> sums(vertices.size());
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vec3 a = vertices[indices[i]].position;
        // Left at its full length, twice the triangle's area, so that large triangles count for
        // more at a shared vertex.
        Vec3 normal = Cross(vertices[indices[i + 1]].position - a, vertices[indices[i + 2]].position - a);
        for (size_t corner = i; corner < i + 3; ++corner) sums[indices[corner]] += normal;
    }
    for (size_t i = 0; i < sums.size(); ++i)
        if (LengthSquared(sums[i]) > 0) vertices[i].normal = glm::normalize(sums[i]);
    gpu.isStale = true;
}

void Mesh::SetIndices(std::vector<uint32_t> value, std::vector<uint32_t> starts) {
    // Both checks come before the assignments, so a throw leaves the old triangles in place.
    if (!value.empty() && std::ranges::max(value) >= vertices.size())
        throw std::invalid_argument("A mesh index lies beyond its vertices");
    if (starts.empty() || !std::ranges::is_sorted(starts) || starts.back() > value.size())
        throw std::invalid_argument("A mesh's sub-meshes must begin in order, within its indices");
    indices = std::move(value);
    subMeshStarts = std::move(starts);
    gpu.isStale = true;
}

std::span<const uint32_t> Mesh::SubMeshIndices(int subMesh) const {
    size_t first = subMeshStarts.at(subMesh);
    // The last sub-mesh runs to the end: with starts {0, 6} and 9 indices, sub-mesh 1 is the last
    // 3.
    size_t end = subMesh + 1 < SubMeshCount() ? subMeshStarts[subMesh + 1] : indices.size();
    return std::span(indices).subspan(first, end - first);
}

void Mesh::SetBoneWeights(std::vector<BoneWeight> value) {
    if (!value.empty() && value.size() != vertices.size())
        throw std::invalid_argument("A skinned mesh needs one bone weight for each vertex");
    boneWeights = std::move(value);
    gpu.isStale = true;
}

void Mesh::RecalculateBounds() {
    bounds = vertices.empty() ? Bounds{} : Bounds{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices) bounds.Encapsulate(vertex.position);
    // When the number of vertices changes, surplus weights are cut off and missing ones filled in
    // with bone 0.
    if (!boneWeights.empty()) boneWeights.resize(vertices.size());
    // Triangles that the vertices no longer hold must never reach the device.
    if (!indices.empty() && std::ranges::max(indices) >= vertices.size()) SetIndices({});
    gpu.isStale = true;
}
