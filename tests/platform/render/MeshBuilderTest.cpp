/*
 * Checks that the solids of MeshBuilder are closed, face outwards and have the right volume, and
 * that copied parts keep their bones and submeshes. Each solid is a table row with its builder
 * call and its exact volume, and one loop builds and measures them all.
 */
#include <gtest/gtest.h>

#include "platform/render/MeshBuilder.h"

namespace {

/// Positive for a closed mesh whose triangles face outwards.
float Volume(const Mesh& mesh) {
    float sum = 0;
    auto corner = [&](size_t i) { return mesh.Vertices()[mesh.Indices()[i]].position; };
    // Adds up the signed tetrahedra between the origin and each triangle. Inward triangles count
    // negative, and where the mesh is closed the parts outside it cancel.
    for (size_t i = 0; i < mesh.Indices().size(); i += 3) sum += Dot(corner(i), Cross(corner(i + 1), corner(i + 2)));
    return sum / 6;
}

int TrianglesAgainstTheirNormals(const Mesh& mesh) {
    int count = 0;
    auto corner = [&](size_t i) { return mesh.Vertices()[mesh.Indices()[i]]; };
    for (size_t i = 0; i < mesh.Indices().size(); i += 3) {
        Vertex a = corner(i), b = corner(i + 1), c = corner(i + 2);
        // Written as a negated comparison so that triangles without area and results that are not
        // numbers count as wrong too.
        count += !(Dot(Cross(b.position - a.position, c.position - a.position), a.normal + b.normal + c.normal) > 0);
    }
    return count;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwards) {
    constexpr float Ball = 4 * Pi / 3;
    const std::vector<Vec2> clockwiseL{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    struct Case {
        const char* name;
        std::function<void(MeshBuilder&)> build;
        // The volume of the ideal shape. The 2 percent allowed in the loop cover bevels and
        // facets: 40 segments make a circle about 0.4 percent too small.
        float volume;
    };
    const Case cases[] = {
        {"box",
         [](auto& m) {
             m.Box({1, 2, 3});
         },
         6},
        {"bevelled box",
         [](auto& m) {
             m.Box({1, 2, 3}, 0.05f, 2);
         },
         6},
        {"ellipsoid",
         [](auto& m) {
             // Radii 1, 2 and 1 give twice the volume of the unit ball.
             m.Ellipsoid({1, 2, 1}, 40);
         },
         2 * Ball},
        {"capsule",
         [](auto& m) {
             // Two half balls and a cylinder of radius 1 and length 2 between them.
             m.Capsule({0, 0, 0}, {0, -2, 0}, 1, 1, 40);
         },
         Ball + 2 * Pi},
        {"cylinder", [](auto& m) { m.Cylinder(1, 2, 40, 0.05f); }, 2 * Pi},
        {"cone", [](auto& m) { m.Cone(1, 3, 40); }, Pi},
        {"torus", [](auto& m) { m.Torus(2, 0.5f, 40, 40); }, Pi * Pi},
        {"tube",
         [](auto& m) {
             // Round ends make one ball, and the length of 20 adds 20 Pi.
             m.Tube(outline::Line({}, {20, 0, 0}, 4), 1, 1, 40);
         },
         Ball + 20 * Pi},
        {"concave outline", [&](auto& m) { m.Extrude(clockwiseL, 2); }, 6},
        {"bevelled outline", [&](auto& m) { m.Extrude(clockwiseL, 2, 0.05f); }, 6},
        {"mirrored", [](MeshBuilder& m) { m.Box(vec::One).Move(2, 0, 0).MirrorX().Faceted(); }, 2},
        {"sheared", [](MeshBuilder& m) { m.Box(vec::One).Deform([](Vec3 p) { return p + vec::Right * p.y; }); }, 1},
    };
    for (const Case& c : cases) {
        MeshBuilder m;
        // All() takes in the parts that a case added earlier, so that they move together.
        c.build(m);
        // Away from the origin, where a hole would change the sum.
        m.All().Move(5, 6, 7);
        EXPECT_NEAR(Volume(*m.Build()), c.volume, c.volume * 0.02f) << c.name;
        EXPECT_EQ(TrianglesAgainstTheirNormals(*m.Build()), 0) << c.name;
    }
}

TEST(MeshBuilder, CopiesKeepTheirBonesAndSubMeshes) {
    MeshBuilder limb, m;
    limb.Box(vec::One).Bone(3).SubMesh(1);
    m.Quad({1, 1});
    // The mirror must apply to the added limb alone. A box has 12 triangles, so the limb and its
    // copy put 24 into submesh 1, and the quads before and after stay in submesh 0.
    m.Add(limb).MirrorX();
    m.Quad({1, 1});

    auto mesh = m.Build();
    ASSERT_EQ(mesh->SubMeshCount(), 2);
    EXPECT_EQ(mesh->SubMeshIndices(1).size(), 24u * 3);
    // Quads have bone 0 in submesh 0 and the limb has bone 3 in submesh 1, hence 3 * subMesh.
    for (int subMesh : {0, 1})
        for (uint32_t index : mesh->SubMeshIndices(subMesh)) ASSERT_EQ(mesh->BoneWeights().at(index).first, 3 * subMesh);
}

}  // namespace
