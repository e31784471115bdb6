/*
 * Edits one run of vertices and triangles inside a MeshBuilder that owns the data. The editing
 * methods return the part itself, so calls chain and take effect in the order written. Moves,
 * turns and scales change positions and normals together, and Transform calls Flip when the matrix
 * mirrors. MirrorX and Faceted change the number of vertices, so they demand that the part still
 * ends where the builder's vertices end.
 */
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

#include "platform/render/MeshBuilder.h"

// The ends are the builder's sizes at this moment, so the geometry must be appended before its
// part is made. Indices, unlike pointers, stay valid when the builder's vectors reallocate.
MeshPart::MeshPart(MeshBuilder& builder, size_t firstVertex, size_t firstTriangle)
    : builder(&builder),
      firstVertex(firstVertex),
      endVertex(builder.vertices.size()),
      firstTriangle(firstTriangle),
      endTriangle(builder.triangles.size()) {}

// Built afresh on each call, because a span kept across a change in the vertex count could point
// at freed memory.
std::span<Vertex> MeshPart::Vertices() const {
    return std::span(builder->vertices).subspan(firstVertex, endVertex - firstVertex);
}

void MeshPart::RequireLast() const {
    if (endVertex != builder->vertices.size()) throw std::logic_error("Only the mesh part added last can grow");
}

MeshPart& MeshPart::Move(Vec3 offset) {
    for (Vertex& vertex : Vertices()) vertex.position += offset;
    return *this;
}

MeshPart& MeshPart::Rotate(Quat rotation) {
    glm::mat3 matrix = glm::mat3_cast(rotation);
    for (Vertex& vertex : Vertices()) {
        vertex.position = matrix * vertex.position;
        vertex.normal = matrix * vertex.normal;
    }
    return *this;
}

MeshPart& MeshPart::Scale(Vec3 factors) { return Transform(glm::scale(Mat4(1), factors)); }

MeshPart& MeshPart::Transform(const Mat4& matrix) {
    glm::mat3 linear(matrix);
    // The cofactor matrix keeps normals perpendicular under uneven scaling and needs no division,
    // so a flattening matrix is no problem. Scaling x by 2 turns the normal (1,1,0) into (1,2,0),
    // still at right angles to the stretched slope (2,-1,0).
    glm::mat3 cofactors(Cross(linear[1], linear[2]), Cross(linear[2], linear[0]), Cross(linear[0], linear[1]));
    for (Vertex& vertex : Vertices()) {
        vertex.position = linear * vertex.position + Vec3(matrix[3]);
        Vec3 normal = cofactors * vertex.normal;
        // A matrix that flattens the part can reduce a normal to zero; the old one then stays, as
        // normalizing zero would give NaN.
        if (LengthSquared(normal) > 0) vertex.normal = glm::normalize(normal);
    }
    // This dot product is the determinant. When it is negative the winding is reversed and the
    // cofactors have turned the normals inward, and Flip puts both right.
    return Dot(linear[0], cofactors[0]) < 0 ? Flip() : *this;
}

MeshPart& MeshPart::Deform(const std::function<Vec3(Vec3)>& move) {
    // The normal follows two short steps along the surface, which keeps creases sharp and seams closed.
    constexpr float Step = 0.004f;
    for (Vertex& vertex : Vertices()) {
        // The helper axis changes for nearly vertical normals, whose cross product with Up would
        // come close to zero.
        Vec3 tangent = Normalized(Cross(vertex.normal, std::abs(vertex.normal.y) < 0.9f ? vec::Up : vec::Right));
        Vec3 bitangent = Cross(vertex.normal, tangent);
        Vec3 moved = move(vertex.position);
        // Tangent cross bitangent gives the original normal, so this order keeps the result on the
        // same side. The function runs three times per vertex and must give the same answer for
        // the same point.
        Vec3 normal = Cross(move(vertex.position + tangent * Step) - moved, move(vertex.position + bitangent * Step) - moved);
        vertex.position = moved;
        if (LengthSquared(normal) > 0) vertex.normal = glm::normalize(normal);
    }
    return *this;
}

MeshPart& MeshPart::MirrorX() {
    RequireLast();
    // The copy is mirrored by the negative scale; this part is then rebuilt from its old start to
    // the builder's new end, so later calls reach both halves.
    builder->Group([&] { builder->AddRange(*builder, *this); }).Scale(-1, 1, 1);
    return *this = MeshPart(*builder, firstVertex, firstTriangle);
}

MeshPart& MeshPart::Faceted() {
    RequireLast();
    std::vector<Vertex> corners;
    std::vector<BoneWeight> cornerWeights;
    bool skinned = builder->weights.size() > firstVertex;
    // The weights may stop short of the part's last vertex; filling them up makes each lookup by
    // vertex index below valid.
    if (skinned) builder->weights.resize(endVertex);
    for (size_t i = firstTriangle; i < endTriangle; ++i) {
        auto& face = builder->triangles[i].corners;
        Vec3 a = builder->vertices[face[0]].position;
        Vec3 normal = Cross(builder->vertices[face[1]].position - a, builder->vertices[face[2]].position - a);
        for (uint32_t& index : face) {
            // Each triangle gets three vertices of its own, so no normal is shared between faces.
            // The old vertex must be copied before its index is overwritten, and the builder's
            // vertices stay untouched until the loop ends.
            corners.push_back(builder->vertices[index]);
            if (LengthSquared(normal) > 0) corners.back().normal = glm::normalize(normal);
            if (skinned) cornerWeights.push_back(builder->weights[index]);
            // With firstVertex 10, the first corner of the second triangle is the fourth one
            // stored and gets index 13.
            index = uint32_t(firstVertex + corners.size() - 1);
        }
    }
    builder->vertices.resize(firstVertex);
    builder->vertices.insert(builder->vertices.end(), corners.begin(), corners.end());
    if (skinned) {
        builder->weights.resize(firstVertex);
        builder->weights.insert(builder->weights.end(), cornerWeights.begin(), cornerWeights.end());
    }
    endVertex = builder->vertices.size();
    return *this;
}

MeshPart& MeshPart::Flip() {
    for (Vertex& vertex : Vertices()) vertex.normal = -vertex.normal;
    for (size_t i = firstTriangle; i < endTriangle; ++i)
        std::swap(builder->triangles[i].corners[1], builder->triangles[i].corners[2]);
    return *this;
}

MeshPart& MeshPart::Paint(Color color) {
    for (Vertex& vertex : Vertices()) vertex.color = color;
    return *this;
}

MeshPart& MeshPart::Paint(const std::function<Color(const Vertex&)>& paint) {
    for (Vertex& vertex : Vertices()) vertex.color = paint(vertex);
    return *this;
}

// Colours by position along the axis, measured between the part's own extremes. The axis need not
// have unit length, since its scale cancels out.
MeshPart& MeshPart::Gradient(Color from, Color to, Vec3 axis) {
    float low = INFINITY, high = -INFINITY;
    for (const Vertex& vertex : Vertices()) {
        low = std::min(low, Dot(vertex.position, axis));
        high = std::max(high, Dot(vertex.position, axis));
    }
    for (Vertex& vertex : Vertices()) vertex.color = Lerp(from, to, InverseLerp(low, high, Dot(vertex.position, axis)));
    return *this;
}

MeshPart& MeshPart::Gloss(float gloss) {
    for (Vertex& vertex : Vertices()) vertex.gloss = gloss;
    return *this;
}

MeshPart& MeshPart::Glow(float glow) {
    for (Vertex& vertex : Vertices()) vertex.glow = glow;
    return *this;
}

MeshPart& MeshPart::Edit(const std::function<void(Vertex&)>& edit) {
    for (Vertex& vertex : Vertices()) edit(vertex);
    return *this;
}

MeshPart& MeshPart::Bone(int bone) {
    return Weigh([bone](Vec3) { return BoneWeight{uint8_t(bone), uint8_t(bone), 0}; });
}

MeshPart& MeshPart::BoneChain(int firstBone, int count, Vec3 from, Vec3 to) {
    if (count < 2) return Bone(firstBone);
    return Weigh([=](Vec3 position) {
        // With four bones, a point halfway along gets place 1.5: half each of the second and third
        // bone. At the far end place is 3, and the cap on lower keeps the pair at the last two
        // bones with a blend of 1. The two end points must differ, as their squared distance is
        // the divisor.
        float place = Clamp01(Dot(position - from, to - from) / LengthSquared(to - from)) * float(count - 1);
        int lower = std::min(int(place), count - 2);
        return BoneWeight{uint8_t(firstBone + lower), uint8_t(firstBone + lower + 1), place - float(lower)};
    });
}

MeshPart& MeshPart::Weigh(const std::function<BoneWeight(Vec3)>& weigh) {
    // Only ever grows the list, so weights of later parts survive.
    if (builder->weights.size() < endVertex) builder->weights.resize(endVertex);
    for (size_t i = firstVertex; i < endVertex; ++i) builder->weights[i] = weigh(builder->vertices[i].position);
    return *this;
}

MeshPart& MeshPart::SubMesh(int subMesh) {
    for (size_t i = firstTriangle; i < endTriangle; ++i) builder->triangles[i].subMesh = subMesh;
    return *this;
}

Bounds MeshPart::GetBounds() const {
    if (firstVertex == endVertex) return {};
    // Starts at a real vertex, so that the origin is not drawn into the box.
    Bounds bounds{Vertices()[0].position, Vertices()[0].position};
    for (const Vertex& vertex : Vertices()) bounds.Encapsulate(vertex.position);
    return bounds;
}
