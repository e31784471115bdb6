/*
 * Builds meshes from parametric shapes. Solids of revolution go through `Lathe`, sheets through
 * `Surface`, and flat or thick outlines through `Polygon` and `Extrude`; they append vertices and
 * join them with `AddGrid` or `AddFace`. `Group` notes where the new vertices and triangles begin
 * and returns them as one part, so shapes can be nested and then transformed together. At the end
 * `Build` sorts the triangles by sub-mesh and fills a `Mesh`.
 */
#include "platform/render/MeshBuilder.h"

#include <numeric>

#include "platform/core/Assets.h"

namespace {

constexpr float QuarterTurn = Pi / 2;

// Vectors shorter than about 1e-12 have no usable direction and give the fallback instead of a
// division by zero.
Vec3 Unit(Vec3 v, Vec3 fallback = vec::Up) { return LengthSquared(v) > 1e-24f ? glm::normalize(v) : fallback; }
Vec2 OnCircle(float radians) { return {std::cos(radians), std::sin(radians)}; }
float Cross2D(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
/// The normal on the right-hand side of a step along a profile or an anticlockwise outline.
Vec2 Outward(Vec2 from, Vec2 to) { return Vec2(Unit({to.y - from.y, from.x - to.x, 0})); }
// Both normals must have unit length, as the cosine of their angle is compared. At 180 degrees the
// limit is -1, which is how the round shapes switch creases off.
bool IsCrease(Vec2 normalA, Vec2 normalB, float degrees) { return glm::dot(normalA, normalB) < std::cos(degrees * Deg2Rad); }

/// Adds the points of an arc to a profile, both ends included.
void AppendArc(std::vector<Vec2>& profile, Vec2 centre, float radius, float fromRadians, float toRadians, int steps) {
    for (int i = 0; i <= steps; ++i) {
        Vec2 point = centre + OnCircle(LerpUnclamped(fromRadians, toRadians, float(i) / float(steps))) * radius;
        // In floats the cosine of a quarter turn is not quite 0. `Lathe` recognises a pole by x ==
        // 0, so points this near the axis are put exactly on it.
        if (std::abs(point.x) < 1e-5f * radius) point.x = 0;
        profile.push_back(point);
    }
}

// Drops only neighbours that coincide. A step of no length has no direction, and `Outward` would
// return its fallback for it.
template <class Point> std::vector<Point> WithoutRepeats(std::vector<Point> points) {
    points.erase(std::unique(points.begin(), points.end(), [](Point a, Point b) { return Distance(a, b) < 1e-6f; }),
                 points.end());
    return points;
}

std::vector<Vec2> Anticlockwise(const std::vector<Vec2>& outline) {
    std::vector<Vec2> points = WithoutRepeats(outline);
    // The outline is closed implicitly, so a last point that repeats the first is dropped.
    if (points.size() > 1 && Distance(points.front(), points.back()) < 1e-6f) points.pop_back();
    float area = 0;
    // Sums up twice the signed area, which is negative for a clockwise outline: (0,0), (0,1),
    // (1,0) gives -1 and is reversed.
    for (size_t i = 0; i < points.size(); ++i) area += Cross2D(points[i], points[(i + 1) % points.size()]);
    if (area < 0) std::ranges::reverse(points);
    return points;
}

/// Cuts ears off an anticlockwise outline until none is left.
std::vector<std::array<size_t, 3>> Triangulate(const std::vector<Vec2>& points) {
    // The numbers of the points not yet cut off, in outline order. Triangles refer to the original
    // points, whatever has been erased here.
    std::vector<size_t> left(points.size());
    std::iota(left.begin(), left.end(), 0);
    auto corner = [&](size_t i) {
        // Adding the size before subtracting 1 keeps the unsigned index from wrapping below 0 at
        // the first corner.
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    auto isEar = [&](size_t i) {
        Vec2 a = points[corner(i)[0]], b = points[corner(i)[1]], c = points[corner(i)[2]];
        // An ear turns left and has no other remaining point inside it or on its edges. Points
        // that equal one of its corners are passed over by value.
        return Cross2D(b - a, c - b) > 0 && std::ranges::none_of(left, [&](size_t other) {
                   Vec2 p = points[other];
                   return p != a && p != b && p != c && Cross2D(b - a, p - a) >= 0 && Cross2D(c - b, p - b) >= 0 &&
                          Cross2D(a - c, p - c) >= 0;
               });
    };
    std::vector<std::array<size_t, 3>> triangles;
    while (left.size() >= 3) {
        // If no corner qualifies, as when all remaining points lie on one line, the search stops
        // at the last one and that is cut. So each round removes a point, and n points give n - 2
        // triangles.
        size_t ear = 0;
        while (ear + 1 < left.size() && !isEar(ear)) ++ear;
        triangles.push_back(corner(ear));
        left.erase(left.begin() + ptrdiff_t(ear));
    }
    return triangles;
}

}  // namespace

void MeshBuilder::AddFace(size_t a, size_t b, size_t c) {
    Vec3 origin = vertices[a].position;
    // The cross product is twice the area long, so the limit is an area of 5e-9, or a right
    // triangle with legs of 0.0001. The grid shapes rely on this: where a ring shrinks to a pole,
    // or two rings coincide at a crease, `AddGrid` still submits the flat triangles and they
    // vanish here.
    if (LengthSquared(Cross(vertices[b].position - origin, vertices[c].position - origin)) < 1e-16f) return;
    triangles.push_back({{uint32_t(a), uint32_t(b), uint32_t(c)}});
}

// Expects (`rows` + 1) * (`columns` + 1) vertices from `firstVertex` on. With 2 columns, the first
// cell has low 0 and high 3 and becomes (0, 3, 4) and (0, 4, 1). The front is therefore the side
// along cross(row direction, column direction), and callers must lay out their vertices to suit.
void MeshBuilder::AddGrid(size_t firstVertex, int columns, int rows) {
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            size_t low = firstVertex + size_t(row * (columns + 1) + column), high = low + size_t(columns + 1);
            AddFace(low, high, high + 1);
            AddFace(low, high + 1, low + 1);
        }
    }
}

void MeshBuilder::AddRange(const MeshBuilder& source, const MeshPart& range) {
    size_t base = vertices.size();
    for (size_t i = range.firstVertex; i < range.endVertex; ++i) vertices.push_back(source.vertices[i]);
    if (size_t weighed = std::min(source.weights.size(), range.endVertex); weighed > range.firstVertex) {
        // Weights are matched to vertices by position, so earlier vertices without any are first
        // filled up with the default, bone 0.
        weights.resize(base);
        for (size_t i = range.firstVertex; i < weighed; ++i) weights.push_back(source.weights[i]);
    }
    for (size_t i = range.firstTriangle; i < range.endTriangle; ++i) {
        Face face = source.triangles[i];
        // Moves the index from the source's numbering to this one: if the range begins at 10 and
        // is copied to 50, 12 becomes 52.
        for (uint32_t& index : face.corners) index = uint32_t(index - range.firstVertex + base);
        triangles.push_back(face);
    }
}

MeshPart MeshBuilder::Group(const std::function<void()>& build) {
    // Counted before `build` runs, so whatever it adds, nested groups included, falls within the
    // part.
    size_t firstVertex = vertices.size(), firstTriangle = triangles.size();
    build();
    return {*this, firstVertex, firstTriangle};
}

MeshPart MeshBuilder::All() { return {*this, 0, 0}; }

MeshPart MeshBuilder::Add(const MeshBuilder& other) {
    // A `MeshPart` holds a mutable builder, hence the cast; `AddRange` only reads from the other
    // one.
    return Group([&] { AddRange(other, const_cast<MeshBuilder&>(other).All()); });
}

MeshPart MeshBuilder::Add(std::span<const Vertex> newVertices, std::span<const uint32_t> indices) {
    // Checked before anything is added, so a throw leaves the builder as it was.
    if (std::ranges::any_of(indices, [&](uint32_t index) { return index >= newVertices.size(); }))
        throw std::invalid_argument("A mesh index lies beyond its vertices");
    return Group([&] {
        size_t base = vertices.size();
        vertices.insert(vertices.end(), newVertices.begin(), newVertices.end());
        for (size_t i = 0; i + 2 < indices.size(); i += 3)
            AddFace(base + indices[i], base + indices[i + 1], base + indices[i + 2]);
    });
}

MeshPart MeshBuilder::Box(Vec3 size, float bevel, int bevelSteps) {
    Vec3 half = glm::abs(size) * 0.5f;
    // More than half the shortest side would turn the inner box inside out.
    bevel = std::min({bevel, half.x, half.y, half.z});
    if (bevel <= 0) {
        return Group([&] {
            for (Vec3 angles : {Vec3(0, 0, 0), {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {90, 0, 0}, {270, 0, 0}})
                Quad({2, 2}).Move(vec::Back).Rotate(Euler(angles)).Edit([&](Vertex& vertex) {
                    // Rotation leaves values such as 0.9999999. Rounding puts the corners exactly
                    // on -1 or 1, so that the six faces meet without gaps once they are scaled.
                    vertex.position = glm::round(vertex.position) * half;
                });
        });
    }
    // A sphere whose eight octants are pulled apart to the corners; the gaps between them become edges and faces.
    int steps = std::max(bevelSteps, 1), columns = 4 * (steps + 1), rows = 2 * (steps + 1);
    Vec3 inner = half - bevel;
    return Group([&] {
        size_t first = vertices.size();
        for (int row = 0; row < rows; ++row) {
            int upper = row / (steps + 1);
            // Rows run from the bottom pole to the top, and the equator comes twice, once for each
            // half. With one step the four rows stand at -90, 0, 0 and 90 degrees; the two at 0
            // differ only in `corner`, which opens the upright sides between them.
            Vec2 lift = OnCircle(QuarterTurn * (float(row - upper) / float(steps) - 1));
            for (int column = 0; column <= columns; ++column) {
                // The quadrants repeat their shared angles in the same way: with one step, columns
                // 0 to 3 stand at 0, 90, 90 and 180 degrees. The extra last column wraps to the
                // first and closes the ring.
                int wrapped = column % columns, quadrant = wrapped / (steps + 1);
                Vec2 round = OnCircle(QuarterTurn * float(wrapped - quadrant) / float(steps));
                Vec3 normal(round.x * lift.x, lift.y, round.y * lift.x);
                Vec3 corner(quadrant == 0 || quadrant == 3 ? 1 : -1, upper ? 1 : -1, quadrant < 2 ? 1 : -1);
                Vec3 position = corner * inner + normal * bevel;
                // Texture coordinates are projected along z, so on the left and right faces u does
                // not change.
                vertices.push_back({.position = position, .normal = normal, .uv = Vec2(position / half) * 0.5f + 0.5f});
            }
        }
        AddGrid(first, columns, rows - 1);
        // The first and last rows have shrunk to the four corners of the inner box, leaving a
        // rectangular hole at the bottom and top. Two triangles fill each, picking one vertex per
        // quadrant; the top ones are wound the other way to face up.
        size_t quarter = size_t(steps + 1), top = first + size_t((rows - 1) * (columns + 1));
        for (size_t i : {1, 2}) {
            AddFace(first, first + i * quarter, first + (i + 1) * quarter);
            AddFace(top, top + (i + 1) * quarter, top + i * quarter);
        }
    });
}

MeshPart MeshBuilder::Sphere(float radius, int sides) { return Ellipsoid(Vec3(radius), sides); }

MeshPart MeshBuilder::Ellipsoid(Vec3 radii, int sides) {
    std::vector<Vec2> profile;
    // A unit circle's right half from pole to pole. For 12 sides it takes 7 steps, which makes 144
    // triangles once the flat ones at the poles are gone.
    AppendArc(profile, {}, 1, -QuarterTurn, QuarterTurn, std::max(sides / 2 + 1, 3));
    return Lathe(profile, sides, 180).Scale(radii);
}

MeshPart MeshBuilder::Dome(float radius, int sides) {
    std::vector<Vec2> profile;
    // Begins at the equator, so there is no floor.
    AppendArc(profile, {}, radius, 0, QuarterTurn, std::max(sides / 4, 2));
    return Lathe(profile, sides, 180);
}

MeshPart MeshBuilder::Capsule(float radius, float height, int sides) {
    // The centres lie one radius inside the ends: radius 0.5 and height 2 put them at -0.5 and
    // 0.5. A height below two radii gives a plain sphere.
    Vec3 top = vec::Up * std::max(height / 2 - radius, 0.f);
    return Capsule(-top, top, radius, radius, sides);
}

MeshPart MeshBuilder::Capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
    // The side touches both balls where the sine of the latitude is the difference of the radii
    // over the length: 0.5 and 0.3 at a distance of 0.4 give 30 degrees. The clamp leaves both
    // ends an arc even if one ball nearly swallows the other.
    float length = Distance(from, to);
    // The latitude at which the tapering side touches both ends.
    float touch = length > 0 ? std::asin(Clamp((fromRadius - toRadius) / length, -0.9f, 0.9f)) : 0;
    int steps = std::max(sides / 4, 2);
    std::vector<Vec2> profile;
    AppendArc(profile, {}, fromRadius, -QuarterTurn, touch, steps);
    AppendArc(profile, {0, length}, toRadius, touch, QuarterTurn, steps);
    // The profile stands on the origin, so it has to be aimed before it is moved.
    return Lathe(profile, sides, 180).Aim(Unit(to - from)).Move(from);
}

MeshPart MeshBuilder::Cylinder(float radius, float height, int sides, float bevel) {
    float top = height / 2;
    bevel = std::min({bevel, radius, top});
    // The points on the axis close the ends. The rims turn by 90 degrees, beyond the default
    // crease angle of `Lathe`, and stay sharp.
    if (bevel <= 0) return Lathe({{0, -top}, {radius, -top}, {radius, top}, {0, top}}, sides);
    float inner = radius - bevel;
    // The bevel splits each rim into two turns of 45 degrees, below the crease angle of 50, so
    // they are shaded smoothly.
    return Lathe({{0, -top}, {inner, -top}, {radius, bevel - top}, {radius, top - bevel}, {inner, top}, {0, top}}, sides);
}

MeshPart MeshBuilder::Cylinder(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
    return Cone(fromRadius, Distance(from, to), sides, toRadius).Aim(Unit(to - from)).Move(from);
}

MeshPart MeshBuilder::Cone(float radius, float height, int sides, float topRadius) {
    // The low crease angle keeps the rims sharp unless side and cap are within 10 degrees of each
    // other. With a top radius of 0 the last two points coincide and `Lathe` drops one.
    return Lathe({{0, 0}, {radius, 0}, {topRadius, height}, {0, height}}, sides, 10);
}

MeshPart MeshBuilder::Torus(float radius, float tubeRadius, int sides, int tubeSides) {
    return Surface(sides, tubeSides, [&](float u, float v) {
        // u runs round the ring and v round the tube, in the directions that make `Surface` face
        // outwards.
        Vec2 round = OnCircle(2 * Pi * u), tube = OnCircle(2 * Pi * v) * tubeRadius;
        return Vec3(round.x * (radius + tube.x), tube.y, round.y * (radius + tube.x));
    });
}

MeshPart MeshBuilder::Lathe(const std::vector<Vec2>& profile, int sides, float creaseAngle) {
    std::vector<Vec2> points = WithoutRepeats(profile);
    return Group([&] {
        if (points.size() < 2) return;
        size_t first = vertices.size(), last = points.size() - 1;
        // Counted while adding, as a crease takes two rings for one profile point.
        int rings = 0;
        auto addRing = [&](size_t i, Vec2 normal) {
            for (int side = 0; side <= sides; ++side) {
                // The last vertex repeats the first one's place exactly, yet is separate, because
                // its u is 1 instead of 0.
                Vec2 round = OnCircle(2 * Pi * float(side % sides) / float(sides));
                vertices.push_back({.position = {round.x * points[i].x, points[i].y, round.y * points[i].x},
                                    .normal = Unit({round.x * normal.x, normal.y, round.y * normal.x}),
                                    .uv = {float(side) / float(sides), float(i) / float(last)}});
            }
            ++rings;
        };
        for (size_t i = 0; i <= last; ++i) {
            if (i == 0 || i == last) {
                Vec2 normal = i == 0 ? Outward(points[0], points[1]) : Outward(points[i - 1], points[i]);
                // At a rounded pole the slanted normals of the last piece would show as a dimple
                // or a tip, so they are set upright. Steep spikes and shapes with a low crease
                // angle, such as `Cone`, keep the slanted ones.
                bool isRoundPole = points[i].x == 0 && std::abs(normal.y) > 0.8f && creaseAngle > 30;
                addRing(i, isRoundPole ? Vec2(0, normal.y) : normal);
                continue;
            }
            Vec2 before = Outward(points[i - 1], points[i]), after = Outward(points[i], points[i + 1]);
            // Two rings in one place let each side keep its own normal. Otherwise one ring takes
            // the weighted sum: a face of length 1 with normal (1, 0) beside a bevel of 0.1 at 45
            // degrees gives about (1.07, 0.07), only 4 degrees off the face.
            if (IsCrease(before, after, creaseAngle)) {
                addRing(i, before);
                addRing(i, after);
            } else {
                // The longer piece counts for more, so that a bevel leaves the faces beside it flat.
                addRing(i, before * Distance(points[i - 1], points[i]) + after * Distance(points[i], points[i + 1]));
            }
        }
        AddGrid(first, sides, rings - 1);
    });
}

MeshPart MeshBuilder::Tube(const std::vector<Vec3>& path, float fromRadius, float toRadius, int sides) {
    return Tube(
        path, [=](float t) { return Lerp(fromRadius, toRadius, t); }, sides);
}

MeshPart MeshBuilder::Tube(const std::vector<Vec3>& path, const std::function<float(float)>& radius, int sides) {
    std::vector<Vec3> points = WithoutRepeats(path);
    return Group([&] {
        if (points.size() < 2) return;
        size_t first = vertices.size(), last = points.size() - 1;
        // Goes by the number of the point, not by distance: the third of five points gets 0.5
        // wherever it lies.
        auto share = [&](size_t i) { return float(i) / float(last); };
        Quat frame = FromToRotation(vec::Up, Unit(points[1] - points[0]));
        int rings = 0;
        // `place` and `normal` are (outwards, along the path).
        auto addRing = [&](size_t i, Vec2 place, Vec2 normal) {
            for (int side = 0; side <= sides; ++side) {
                Vec2 round = OnCircle(2 * Pi * float(side % sides) / float(sides));
                vertices.push_back({.position = points[i] + frame * Vec3(round.x * place.x, place.y, round.y * place.x),
                                    .normal = Unit(frame * Vec3(round.x * normal.x, normal.y, round.y * normal.x)),
                                    .uv = {float(side) / float(sides), share(i)}});
            }
            ++rings;
        };
        const Vec2 shoulder = OnCircle(Pi / 4);
        for (size_t i = 0; i <= last; ++i) {
            // The direction at a point runs from its predecessor to its successor; the ends make
            // do with the one neighbour they have.
            size_t before = i > 0 ? i - 1 : 0, after = std::min(i + 1, last);
            // Turns the previous frame by the least that is needed. Working out each frame from
            // the up axis afresh could make neighbouring rings twist against each other.
            frame = FromToRotation(frame * vec::Up, Unit(points[after] - points[before])) * frame;
            float r = radius(share(i));
            // A pole and a ring at 45 degrees round off the start. They reach one radius beyond
            // the path, so the tube is longer than its path at both ends.
            if (i == 0 && r > 0)
                for (Vec2 cap : {Vec2(0, -1), Vec2(shoulder.x, -shoulder.y)}) addRing(i, cap * r, cap);
            // Where the radius shrinks, the normal leans forwards: from 0.5 to 0.3 over a distance
            // of 2 it is (2, 0.2) before scaling.
            addRing(i, {r, 0}, {Distance(points[before], points[after]), radius(share(before)) - radius(share(after))});
            if (i == last && r > 0)
                for (Vec2 cap : {shoulder, Vec2(0, 1)}) addRing(i, cap * r, cap);
        }
        AddGrid(first, sides, rings - 1);
    });
}

MeshPart MeshBuilder::Polygon(const std::vector<Vec2>& outline) {
    std::vector<Vec2> points = Anticlockwise(outline);
    return Group([&] {
        size_t first = vertices.size();
        for (Vec2 point : points) vertices.push_back({.position = Vec3(point, 0), .normal = vec::Back, .uv = point});
        // Anticlockwise triangles in the x-y plane face +z; swapping two corners turns them to -z,
        // to match the normal.
        for (auto [a, b, c] : Triangulate(points)) AddFace(first + a, first + c, first + b);
    });
}

MeshPart MeshBuilder::Extrude(const std::vector<Vec2>& outline, float depth, float bevel) {
    constexpr float CreaseAngle = 50;
    constexpr float LongestMitre = 2.5f;
    std::vector<Vec2> points = Anticlockwise(outline), face;
    float half = depth / 2;
    // At half the depth the two bevels meet and the straight side between them vanishes.
    bevel = Clamp(bevel, 0, half);
    return Group([&] {
        if (points.size() < 3) return;
        size_t first = vertices.size(), count = points.size();
        // The first call of `addSpan` only opens the strip, so counting from -1 gives the number
        // of gaps between spans.
        int spans = -1;
        auto addSpan = [&](Vec2 point, Vec2 inset, Vec2 normal) {
            // The inner edge of the bevel takes the normal of the flat face, so the shading runs
            // smoothly from face to side.
            if (bevel > 0) vertices.push_back({.position = Vec3(inset, -half), .normal = vec::Back, .uv = inset});
            for (float z : {bevel - half, half - bevel})
                vertices.push_back({.position = Vec3(point, z), .normal = Unit(Vec3(normal, 0)), .uv = point});
            if (bevel > 0) vertices.push_back({.position = Vec3(inset, half), .normal = vec::Forward, .uv = inset});
            ++spans;
        };
        // Goes once past the end to return to the first point and close the side.
        for (size_t i = 0; i <= count; ++i) {
            Vec2 previous = points[(i + count - 1) % count], point = points[i % count], next = points[(i + 1) % count];
            Vec2 before = Outward(previous, point), after = Outward(point, next);
            // The offset that moves both edges inwards by the same amount: normals (1, 0) and (0,
            // 1) give (1, 1). It grows as the corner sharpens, and the lower limit on the divisor,
            // 0.32, caps it at 2.5 times the bevel.
            Vec2 mitre = (before + after) / std::max(1 + glm::dot(before, after), 2 / (LongestMitre * LongestMitre));
            Vec2 inset = point - mitre * bevel;
            if (i < count) face.push_back(inset);
            if (IsCrease(before, after, CreaseAngle)) {
                addSpan(point, inset, before);
                addSpan(point, inset, after);
            } else {
                addSpan(point, inset, before * Distance(previous, point) + after * Distance(point, next));
            }
        }
        // Here a grid row is one step along the outline, and its columns run through the depth:
        // back bevel, side and front bevel, or just the side.
        AddGrid(first, bevel > 0 ? 3 : 1, spans);
        Polygon(face).Move(0, 0, -half);
        // `Polygon` faces -z, so the copy at the far end is turned over.
        Polygon(face).Flip().Move(0, 0, half);
    });
}

MeshPart MeshBuilder::Quad(Vec2 size) {
    Vec2 h = size * 0.5f;
    return Quad({-h.x, -h.y, 0}, {-h.x, h.y, 0}, {h.x, h.y, 0}, {h.x, -h.y, 0});
}

MeshPart MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    // The cross product of the diagonals also serves corners that are not quite in one plane, or
    // two that coincide.
    Vec3 normal = Unit(Cross(c - a, d - b));
    const Vertex corners[] = {{a, normal, {}, {0, 0}}, {b, normal, {}, {0, 1}}, {c, normal, {}, {1, 1}}, {d, normal, {}, {1, 0}}};
    return Add(corners, std::array<uint32_t, 6>{0, 1, 2, 0, 2, 3});
}

MeshPart MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c) {
    Vec3 normal = Unit(Cross(b - a, c - a));
    const Vertex corners[] = {{a, normal, {}, {0, 0}}, {b, normal, {}, {0, 1}}, {c, normal, {}, {1, 1}}};
    return Add(corners, std::array<uint32_t, 3>{0, 1, 2});
}

MeshPart MeshBuilder::Plane(Vec2 size, int columns, int rows) {
    return Surface(columns, rows, [&](float u, float v) { return Vec3((u - 0.5f) * size.x, 0, (v - 0.5f) * size.y); });
}

MeshPart MeshBuilder::Disc(float radius, int sides) {
    // The profile runs from the rim inwards, which makes the disc face up. Texture coordinates are
    // then laid on flat from above, with the centre at 0.5.
    return Lathe({{radius, 0}, {0, 0}}, sides).Edit([&](Vertex& vertex) {
        vertex.uv = Vec2(vertex.position.x, vertex.position.z) / (2 * radius) + 0.5f;
    });
}

MeshPart MeshBuilder::Surface(int columns, int rows, const std::function<Vec3(float, float)>& point) {
    constexpr float Step = 1e-3f;
    return Group([&] {
        size_t first = vertices.size();
        for (int row = 0; row <= rows; ++row) {
            for (int column = 0; column <= columns; ++column) {
                Vec2 uv(float(column) / float(columns), float(row) / float(rows));
                // A little inside the edge, where a sheet may shrink to a point.
                Vec2 at = glm::clamp(uv, 2 * Step, 1 - 2 * Step);
                // The slopes come from sampling close by on either side, so `point` is called five
                // times for each vertex and must give the same result for the same input.
                Vec3 alongU = point(at.x + Step, at.y) - point(at.x - Step, at.y);
                Vec3 alongV = point(at.x, at.y + Step) - point(at.x, at.y - Step);
                // Both slopes are brought to unit length first; the cross product of two tiny ones
                // could fall below the limit of `Unit`.
                vertices.push_back({.position = point(uv.x, uv.y), .normal = Unit(Cross(Unit(alongV), Unit(alongU))), .uv = uv});
            }
        }
        AddGrid(first, columns, rows);
    });
}

std::shared_ptr<Mesh> MeshBuilder::Build() const {
    int lastSubMesh = 0;
    for (const Face& face : triangles) lastSubMesh = std::max(lastSubMesh, face.subMesh);
    std::vector<uint32_t> indices, starts;
    indices.reserve(triangles.size() * 3);
    // Numbers without triangles still get an entry, so that later sub-meshes keep their material:
    // with only 0 and 2 in use, 1 is empty.
    for (int subMesh = 0; subMesh <= lastSubMesh; ++subMesh) {
        starts.push_back(uint32_t(indices.size()));
        for (const Face& face : triangles)
            if (face.subMesh == subMesh) indices.insert(indices.end(), face.corners.begin(), face.corners.end());
    }
    auto mesh = std::make_shared<Mesh>();
    // Must come before the indices, which `SetIndices` checks against the vertices.
    mesh->SetVertices(vertices);
    mesh->SetIndices(std::move(indices), std::move(starts));
    if (!weights.empty()) {
        std::vector<BoneWeight> all = weights;
        // `weights` may stop early; the mesh wants one for each vertex, so the rest follow bone 0.
        all.resize(vertices.size());
        mesh->SetBoneWeights(std::move(all));
    }
    return mesh;
}

std::shared_ptr<Mesh> CachedMesh(std::string_view name, const std::function<void(MeshBuilder&)>& build) {
    Assets::ReleaseWhenUnused<Mesh>();
    // The name is the only key handed over, so a shape that depends on captured values needs them
    // in its name.
    return Assets::Cached<Mesh>(name, [&] {
        MeshBuilder builder;
        build(builder);
        return builder.Build();
    });
}

namespace outline {
namespace {

template <class Point> std::vector<Point> CatmullRom(const std::vector<Point>& points, int steps) {
    if (points.size() < 2) return points;
    std::vector<Point> curve;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        Point b = points[i], c = points[i + 1];
        // At the ends the missing neighbour is the next point mirrored through the end point.
        Point a = i > 0 ? points[i - 1] : 2.f * b - c, d = i + 2 < points.size() ? points[i + 2] : 2.f * c - b;
        for (int step = 0; step < steps; ++step) {
            float t = float(step) / float(steps);
            // Gives b at t = 0 and would reach c at t = 1. For the values 0, 1, 3 the first piece
            // has a = -1 and d = 3, and its middle is 0.4375.
            curve.push_back(b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
        }
    }
    // Pieces stop short of their end, where the next begins, so the last point is added here: 3
    // points with 4 steps make 9.
    curve.push_back(points.back());
    return curve;
}

}  // namespace

std::vector<Vec2> RoundedRect(Vec2 size, float radius, int cornerSteps) {
    radius = std::min({radius, size.x / 2, size.y / 2});
    std::vector<Vec2> points;
    float angle = 0;
    for (Vec2 corner : {Vec2(1, 1), {-1, 1}, {-1, -1}, {1, -1}}) {
        // The arcs' ends are joined by the straight sides. Size (4, 2) with radius 0.5 puts the
        // first centre at (1.5, 0.5) and the first point at (2, 0.5).
        AppendArc(points, corner * (size * 0.5f - radius), radius, angle, angle + QuarterTurn, cornerSteps);
        angle += QuarterTurn;
    }
    return points;
}

std::vector<Vec2> Star(int points, float outerRadius, float innerRadius) {
    std::vector<Vec2> corners;
    // Starts with an outer point at the top and goes anticlockwise, tips at even numbers; a star
    // of 5 turns 36 degrees each time.
    for (int i = 0; i < 2 * points; ++i)
        corners.push_back(OnCircle(QuarterTurn + Pi * float(i) / float(points)) * (i % 2 ? innerRadius : outerRadius));
    return corners;
}

std::vector<Vec3> Spline(const std::vector<Vec3>& points, int steps) { return CatmullRom(points, steps); }
std::vector<Vec2> Spline2D(const std::vector<Vec2>& points, int steps) { return CatmullRom(points, steps); }

std::vector<Vec3> Line(Vec3 from, Vec3 to, int steps) {
    std::vector<Vec3> points;
    // Both ends are included, so 4 steps give 5 points; `steps` is a divisor and must be at least
    // 1.
    for (int i = 0; i <= steps; ++i) points.push_back(Lerp(from, to, float(i) / float(steps)));
    return points;
}

}  // namespace outline
