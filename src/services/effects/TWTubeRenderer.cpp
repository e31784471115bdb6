/*
 * Builds a tube mesh by placing a ring of vertices round each point and joining neighbouring rings
 * with triangles. New points arrive through SetPositions, which moves the caps and rebuilds the
 * mesh; Update rebuilds it again in each frame. The controller at the end collects the positions
 * of its objects and feeds them to the tube while updateRope is set.
 */
#include "services/effects/TWTubeRenderer.h"

#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"

namespace {

constexpr int FewestSides = 3;

}  // namespace

void TWTubeRenderer::Awake() {
    // Fewer than three vertices in a ring would enclose nothing.
    sides = std::max(sides, FewestSides);
    if (!meshRenderer) meshRenderer = AddMesh(Owner(), nullptr);
    meshRenderer->mesh = mesh = std::make_shared<Mesh>();
}

void TWTubeRenderer::OnEnable() { meshRenderer->SetEnabled(true); }

void TWTubeRenderer::OnDisable() {
    if (meshRenderer) meshRenderer->SetEnabled(false);
}

void TWTubeRenderer::SetPositions(std::vector<Vec3> newPositions) {
    positions = std::move(newPositions);
    UpdateCapsPosition();
    GenerateMesh();
}

void TWTubeRenderer::SetActive(bool activeState) { Owner().SetActive(activeState); }

void TWTubeRenderer::UpdateCapsSize() {
    if (!useCaps) return;
    startCap->SetLocalScale(2 * radiusOne);
    endCap->SetLocalScale(2 * radiusTwo);
}

void TWTubeRenderer::UpdateCapsPosition() {
    if (!useCaps || positions.empty()) return;
    // The caps follow the same space as the points: world positions, or positions local to their
    // parent.
    for (auto [cap, point] : {std::pair(startCap, positions.front()), std::pair(endCap, positions.back())})
        useWorldSpace ? cap->SetPosition(point) : cap->SetLocalPosition(point);
}

void TWTubeRenderer::GenerateMesh() {
    if (!Owner().IsActiveInHierarchy() || !mesh || positions.size() < 2) return;
    // Must be read before the clear, while vertices still holds the previous build. Three points
    // with 8 sides need 24 vertices; while that count stays the same, the indices and UVs are kept
    // and only positions and normals change.
    bool isNewTopology = vertices.size() != positions.size() * size_t(sides);
    vertices.clear();
    // Mesh vertices are local to the owner, so rings computed in world space are converted back.
    for (int i = 0; i < int(positions.size()); ++i)
        for (Vec3 point : CalculateCircle(i)) vertices.push_back(useWorldSpace ? Owner().InverseTransformPoint(point) : point);

    mesh->SetPositions(vertices);
    if (isNewTopology) {
        mesh->SetIndices(GenerateIndices());
        mesh->SetUvs(GenerateUVs());
    }
    mesh->RecalculateNormals();
    meshRenderer->mesh = mesh;
}

std::vector<uint32_t> TWTubeRenderer::GenerateIndices() const {
    uint32_t ringSize = uint32_t(sides);
    std::vector<uint32_t> indices;
    for (uint32_t ring = 0; ring + 1 < positions.size(); ++ring) {
        uint32_t back = ring * ringSize, front = back + ringSize;
        for (uint32_t side = 0; side < ringSize; ++side) {
            // Wraps the last side round to the first. With 8 sides, the first quad of ring 0 is
            // made of the triangles 0, 9, 8 and 1, 9, 0.
            uint32_t next = (side + 1) % ringSize;
            indices.insert(indices.end(), {back + side, front + next, front + side, back + next, front + next, back + side});
        }
    }
    // The last ring's share stays empty.
    indices.resize(6 * ringSize * positions.size());
    return indices;
}

std::vector<Vec2> TWTubeRenderer::GenerateUVs() const {
    std::vector<Vec2> uvs;
    // Dividing by the last index makes both coordinates run from 0 to 1; the lower bound keeps a
    // single point from dividing by zero.
    Vec2 last(sides - 1, std::max(int(positions.size()) - 1, 1));
    for (size_t ring = 0; ring < positions.size(); ++ring)
        for (int side = 0; side < sides; ++side) uvs.push_back(Vec2(side, ring) / last);
    return uvs;
}

std::vector<Vec3> TWTubeRenderer::CalculateCircle(int index) const {
    int last = int(positions.size()) - 1;
    Vec3 point = positions.at(size_t(index)), forward;
    // The direction sums those of the segments before and after, so a ring at a bend tilts halfway
    // between them; the end points have one segment each.
    if (index > 0) forward += Normalized(point - positions[size_t(index - 1)]);
    if (index < last) forward += Normalized(positions[size_t(index + 1)] - point);
    forward = Normalized(forward);
    Vec3 side = Normalized(Cross(forward, forward + CircleForwardAdd)), up = Normalized(Cross(forward, side));
    // Goes by point index, not by length: with radii 0.1 and 0.3, the middle one of three points
    // gets 0.2.
    float radius = useTwoRadius ? Lerp(radiusOne, radiusTwo, InverseLerp(0, float(last), float(index))) : radiusOne;

    std::vector<Vec3> ring(static_cast<size_t>(sides));
    for (size_t i = 0; i < ring.size(); ++i) {
        float angle = 2 * Pi * float(i) / float(sides);
        ring[i] = point + (side * std::cos(angle) + up * std::sin(angle)) * radius;
    }
    return ring;
}

void TWTubeController::Update() {
    if (updateRope) ManuelUpdate();
}

void TWTubeController::ManuelUpdate() {
    std::vector<Vec3> positions;
    for (Ref<GameObject> point : points) positions.push_back(point->Position());
    tubeRenderer->SetPositions(std::move(positions));
}

void TWTubeController::UpdateRope(bool isActive) {
    tubeRenderer->SetEnabled(isActive);
    updateRope = isActive;
}
