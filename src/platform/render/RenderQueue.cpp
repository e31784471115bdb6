/*
 * Gathers the draws of one view into a list of items, with bones and streamed geometry copied into
 * shared arrays that items refer to by range. Begin must come first, since the culling planes and
 * the depth of each item depend on its view. Items are stored in the order submitted; nothing is
 * sorted here.
 */
#include "platform/render/RenderQueue.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Mesh.h"

RenderView RenderView::Flat(Rect area, Vec2 pixelSize) {
    constexpr float Reach = 1000;
    return {.projection = glm::orthoLH_NO(area.min.x, area.max.x, area.min.y, area.max.y, -Reach, Reach),
            .position = Vec3(area.Center(), -Reach),
            .pixelSize = pixelSize};
}

void RenderQueue::Begin(const RenderView& newView) {
    view = newView;
    Mat4 rows = glm::transpose(view.projection * view.view);
    // Stands in for the projection's far plane. Looking along +z from z = 10 with a sight distance
    // of 50, a point at z = 70 scores -70 + 60 = -10 and is out.
    Vec4 sightLimit(-view.forward, Dot(view.forward, view.position) + view.sightDistance);
    // Sums and differences of the combined matrix's rows give planes whose inside is positive.
    planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1], rows[3] + rows[2], sightLimit};
    items.clear();
    bones.clear();
    streamVertices.clear();
    streamIndices.clear();
}

bool RenderQueue::IsVisible(const Bounds& bounds) const {
    Vec3 centre = bounds.Center(), half = bounds.Size() * 0.5f;
    // Tests the box corner furthest along the plane's normal; if even that is behind, the whole
    // box is. A box outside the view but behind no single plane still counts as visible.
    for (Vec4 plane : planes)
        if (Dot(Vec3(plane), centre) + Dot(glm::abs(Vec3(plane)), half) + plane.w < 0) return false;
    return true;
}

float RenderQueue::DepthOf(Vec3 middle, const DrawOptions& options) const {
    float depth = Dot(options.sortPoint.value_or(middle) - view.position, view.forward);
    // A NaN depth would break the ordering that a sort relies on.
    return std::isfinite(depth) ? depth : 0;
}

void RenderQueue::DrawMesh(const Mesh& mesh, int subMesh, const Material& material, const Mat4& localToWorld,
                           const DrawOptions& options) {
    Vec3 middle(localToWorld * Vec4(mesh.LocalBounds().Center(), 1));
    items.push_back({&material, &mesh, subMesh, localToWorld, 0, 0, DepthOf(middle, options), options});
}

void RenderQueue::DrawSkinned(const Mesh& mesh, int subMesh, const Material& material, std::span<const Mat4> boneMatrices,
                              const DrawOptions& options) {
    if (boneMatrices.empty()) return;
    // The first bone's matrix also places the mesh's middle for depth sorting, which is why an
    // empty list is turned away above.
    DrawMesh(mesh, subMesh, material, boneMatrices[0], options);
    // The start of the range must be read before the matrices are appended.
    items.back().first = uint32_t(bones.size());
    items.back().count = uint32_t(boneMatrices.size());
    bones.insert(bones.end(), boneMatrices.begin(), boneMatrices.end());
}

void RenderQueue::DrawGeometry(std::span<const StreamVertex> vertices, std::span<const uint32_t> indices,
                               const Material& material, const DrawOptions& options) {
    size_t firstIndex = streamIndices.size();
    // Indices are shifted by the vertices already stored, so this must run before AddStreamed
    // appends the new ones. After 8 vertices, index 2 becomes 10.
    for (uint32_t index : indices) streamIndices.push_back(uint32_t(streamVertices.size()) + index);
    AddStreamed(vertices, firstIndex, material, options);
}

void RenderQueue::DrawQuads(std::span<const StreamVertex> vertices, const Material& material, const DrawOptions& options) {
    size_t firstIndex = streamIndices.size();
    // An incomplete quad at the end gets no indices.
    for (size_t quad = 0; quad + 3 < vertices.size(); quad += 4)
        for (size_t corner : {0, 1, 2, 0, 2, 3}) streamIndices.push_back(uint32_t(streamVertices.size() + quad + corner));
    AddStreamed(vertices, firstIndex, material, options);
}

void RenderQueue::AddStreamed(std::span<const StreamVertex> vertices, size_t firstIndex, const Material& material,
                              const DrawOptions& options) {
    if (vertices.empty() || firstIndex == streamIndices.size()) return;
    // For a single quad these are opposite corners, so their midpoint is its exact centre; for
    // other shapes it is an estimate.
    Vec3 middle = (vertices.front().position + vertices[vertices.size() / 2].position) * 0.5f;
    streamVertices.insert(streamVertices.end(), vertices.begin(), vertices.end());
    items.push_back({&material, nullptr, 0, Mat4(1), uint32_t(firstIndex), uint32_t(streamIndices.size() - firstIndex),
                     DepthOf(middle, options), options});
}
