#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/render/Mesh.h"

class MeshBuilder;

/// The piece that a `MeshBuilder` has just added. Each operation acts at once, in the order written, about the origin of
/// the mesh: so scale, then rotate, then move.
class MeshPart {
public:
    MeshPart& Move(Vec3 offset);
    MeshPart& Move(float x, float y, float z) { return Move({x, y, z}); }
    MeshPart& Rotate(Quat rotation);
    MeshPart& Rotate(float x, float y, float z) { return Rotate(Euler(x, y, z)); }
    /// Turns its y axis to a direction.
    MeshPart& Aim(Vec3 direction) { return Rotate(FromToRotation(vec::Up, direction)); }
    /// A negative factor mirrors it properly.
    MeshPart& Scale(Vec3 factors);
    MeshPart& Scale(float x, float y, float z) { return Scale({x, y, z}); }
    MeshPart& Scale(float factor) { return Scale(Vec3(factor)); }
    MeshPart& Transform(const Mat4& matrix);
    /// Moves every vertex, then makes the normals fit.
    MeshPart& Deform(const std::function<Vec3(Vec3 position)>& move);
    /// Adds a copy mirrored in x = 0; from then on this part stands for both. Only for the part added last.
    MeshPart& MirrorX();
    /// Gives every triangle a normal of its own, for rocks and gems. Only for the part added last.
    MeshPart& Faceted();
    /// Turns it inside out.
    MeshPart& Flip();

    MeshPart& Paint(Color color);
    MeshPart& Paint(const std::function<Color(const Vertex&)>& paint);
    /// From one colour to the other along an axis, over the part's extent as it is now.
    MeshPart& Gradient(Color from, Color to, Vec3 axis = vec::Up);
    MeshPart& Gloss(float gloss);
    MeshPart& Glow(float glow = 1);
    MeshPart& Edit(const std::function<void(Vertex&)>& edit);

    /// Fixes it to one bone.
    MeshPart& Bone(int bone);
    /// Spreads it smoothly over `count` bones from `firstBone` on, which stand evenly from one point to the other.
    MeshPart& BoneChain(int firstBone, int count, Vec3 from, Vec3 to);
    MeshPart& Weigh(const std::function<BoneWeight(Vec3 position)>& weigh);
    /// Draws it with the renderer's material of that number.
    MeshPart& SubMesh(int subMesh);

    Bounds GetBounds() const;

private:
    friend class MeshBuilder;

    MeshPart(MeshBuilder& builder, size_t firstVertex, size_t firstTriangle);
    std::span<Vertex> Vertices() const;
    void RequireLast() const;

    MeshBuilder* builder;
    size_t firstVertex, endVertex;
    size_t firstTriangle, endTriangle;
};

/// The kit from which models are made. Shapes are white, smooth, centred on the origin and upright along y unless they
/// say otherwise.
///
///     auto mesh = CachedMesh("Mushroom", [](MeshBuilder& m) {
///         m.Capsule({0, 0, 0}, {0, 1, 0}, 0.25f, 0.18f).Paint(cream);
///         m.Dome(0.7f).Scale(1, 0.6f, 1).Move(0, 1, 0).Gradient(darkRed, red).Gloss(0.8f);
///     });
class MeshBuilder {
public:
    /// 12 triangles without a bevel, 44 with one, 108 with two bevel steps.
    MeshPart Box(Vec3 size, float bevel = 0, int bevelSteps = 1);
    /// About sides x sides triangles.
    MeshPart Sphere(float radius, int sides = 12);
    MeshPart Ellipsoid(Vec3 radii, int sides = 12);
    /// The upper half of a sphere, open below.
    MeshPart Dome(float radius, int sides = 12);
    /// `height` includes the round ends.
    MeshPart Capsule(float radius, float height, int sides = 10);
    /// Between the centres of its round ends.
    MeshPart Capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 8);
    MeshPart Cylinder(float radius, float height, int sides = 12, float bevel = 0);
    /// With flat ends; a radius of 0 makes a spike.
    MeshPart Cylinder(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 8);
    /// Stands on y = 0.
    MeshPart Cone(float radius, float height, int sides = 12, float topRadius = 0);
    /// Lies flat.
    MeshPart Torus(float radius, float tubeRadius, int sides = 16, int tubeSides = 6);
    /// Turns a profile of (radius, y) points, listed from the bottom up its outside, about the y axis. Corners sharper than
    /// `creaseAngle` stay sharp. Texture coordinates run round it and along the profile.
    MeshPart Lathe(const std::vector<Vec2>& profile, int sides = 12, float creaseAngle = 50);
    /// Sweeps a circle along a path; `radius` gets 0 at the first point and 1 at the last, as does the v coordinate.
    /// Ends that have a radius are rounded off.
    MeshPart Tube(const std::vector<Vec3>& path, const std::function<float(float)>& radius, int sides = 8);
    MeshPart Tube(const std::vector<Vec3>& path, float fromRadius, float toRadius, int sides = 8);
    /// An outline in the x-y plane, which may be concave but not cross itself, made `depth` thick along z.
    MeshPart Extrude(const std::vector<Vec2>& outline, float depth, float bevel = 0);
    /// The same outline, flat, facing -z.
    MeshPart Polygon(const std::vector<Vec2>& outline);
    /// In the x-y plane, facing -z, with texture coordinates from 0 to 1.
    MeshPart Quad(Vec2 size);
    /// Corners in clockwise order as seen from the front.
    MeshPart Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    MeshPart Triangle(Vec3 a, Vec3 b, Vec3 c);
    /// In the x-z plane, facing up, with texture coordinates from 0 to 1.
    MeshPart Plane(Vec2 size, int columns = 1, int rows = 1);
    MeshPart Disc(float radius, int sides = 16);
    /// A sheet over u and v in 0..1. Its front is the side from which u runs right and v up.
    MeshPart Surface(int columns, int rows, const std::function<Vec3(float u, float v)>& point);

    /// A copy of all that another builder holds.
    MeshPart Add(const MeshBuilder& other);
    MeshPart Add(std::span<const Vertex> newVertices, std::span<const uint32_t> indices);
    /// All that `build` adds, as one part.
    MeshPart Group(const std::function<void()>& build);
    MeshPart All();

    std::shared_ptr<Mesh> Build() const;

private:
    friend class MeshPart;

    struct Face {
        std::array<uint32_t, 3> corners;
        int subMesh = 0;
    };

    /// Leaves out a triangle that has no area.
    void AddFace(size_t a, size_t b, size_t c);
    /// Joins rows of `columns` + 1 vertices each.
    void AddGrid(size_t firstVertex, int columns, int rows);
    void AddRange(const MeshBuilder& source, const MeshPart& range);

    std::vector<Vertex> vertices;
    /// Shorter than `vertices` when the last ones have no bones.
    std::vector<BoneWeight> weights;
    std::vector<Face> triangles;
};

/// The mesh of that name, built on first use.
std::shared_ptr<Mesh> CachedMesh(std::string_view name, const std::function<void(MeshBuilder&)>& build);

/// Outlines and paths for the kit.
namespace outline {

std::vector<Vec2> RoundedRect(Vec2 size, float radius, int cornerSteps = 3);
std::vector<Vec2> Star(int points, float outerRadius, float innerRadius);
/// A smooth curve through the points, with `steps` pieces between each two.
std::vector<Vec3> Spline(const std::vector<Vec3>& points, int steps = 4);
std::vector<Vec2> Spline2D(const std::vector<Vec2>& points, int steps = 4);
/// A straight path of `steps` pieces.
std::vector<Vec3> Line(Vec3 from, Vec3 to, int steps);

}  // namespace outline
