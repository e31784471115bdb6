/*
 * Lays props out on a roadside tile and hangs flat cut-outs on a distant ring. Plot::Put scales,
 * turns and places a prop, then mirrors it for the left; Stand adds a baked shadow beneath it and
 * Lay does not. Random draws come from seeded generators, so the same calls give the same scene,
 * and one more draw shifts those after it.
 */
#include "content/environment/Plot.h"

#include "content/Palette.h"

namespace content::scenery {
namespace {

constexpr int ShadowSubMesh = 1;

/// A soft patch under a prop's box, drawn out away from the sun by the prop's height.
void AddBakedShadow(MeshBuilder& m, const Bounds& prop) {
    constexpr float Strength = 0.24f, Lift = 0.1f;
    constexpr Vec2 CastPerHeight{-0.2f, 0.1f};
    Vec3 size = prop.Size();
    // Shadows stop growing at a height of 8: a prop 20 high casts (-1.6, 0.8), just as one of 8
    // does.
    Vec2 cast = CastPerHeight * std::min(size.y, 8.f);
    Vec2 half = (Vec2(size.x, size.z) + glm::abs(cast)) * 0.5f;
    Vec3 centre(prop.Center().x + cast.x / 2, Lift, prop.Center().z + cast.y / 2);
    // The dark core is 0.6 smaller than the patch but keeps at least 35 percent of it, or small
    // props would turn it inside out: a half-width of 0.5 gives 0.175, not -0.1.
    Vec2 core = glm::max(half - 0.6f, half * 0.35f), fringe = half + 0.55f;

    constexpr Vec2 Octagon[] = {{1, 0.55f},   {0.55f, 1},   {-0.55f, 1}, {-1, 0.55f},
                                {-1, -0.55f}, {-0.55f, -1}, {0.55f, -1}, {1, -0.55f}};
    constexpr uint32_t Corners = std::size(Octagon);
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    for (uint32_t i = 0; i < Corners; ++i) {
        for (auto [reach, alpha] : {std::pair(core, Strength), std::pair(fringe, 0.f)}) {
            Vec2 offset = Octagon[i] * reach;
            vertices.push_back({.position = centre + Vec3(offset.x, 0, offset.y), .color = palette::Ink.WithAlpha(alpha)});
        }
        // Even indices are the core, odd ones the clear fringe. Two triangles fill the ring
        // between them, and the third fans the core out from vertex 0, so it has no area for the
        // first and last corner.
        uint32_t here = 2 * i, next = 2 * ((i + 1) % Corners);
        indices.insert(indices.end(), {here, next, next + 1, here, next + 1, here + 1, 0, next, here});
    }
    m.Add(vertices, indices).SubMesh(ShadowSubMesh);
}

}  // namespace

Plot::Plot(MeshBuilder& mesh, float side, int version, int tile)
    : m(mesh), random(uint64_t(100 * version + 10 * tile + (side < 0))), version(version), side(side), tile(tile) {}

Color Plot::OneOf(std::initializer_list<uint32_t> colors) {
    return Color::Hex(colors.begin()[random.Range(0, int(colors.size()))]);
}

// Three visits without jitter come at 10, 30 and 50; a jitter of 0.15 moves each by up to 3.
void Plot::Along(int count, float jitter, const std::function<void(float)>& visit) {
    for (int i = 0; i < count; ++i) visit((float(i) + 0.5f + Between(-jitter, jitter)) * Length / float(count));
}

MeshPart Plot::Put(float x, float z, const std::function<void()>& build, float scale, float yaw) {
    return m.Group(build).Transform(Compose({x, 0, z}, Euler(0, yaw, 0), Vec3(scale))).Scale(side, 1, 1);
}

void Plot::Stand(float x, float z, const std::function<void()>& build, float scale, float yaw) {
    // The box is measured after the mirroring, so shadows fall the same way on both sides of the
    // road.
    AddBakedShadow(m, Put(x, z, build, scale, yaw).GetBounds());
}

void Plot::Lay(float x, float z, const std::function<void()>& build, float scale, float yaw) { Put(x, z, build, scale, yaw); }

MeshPart Horizon::Hang(float bearing, float height, const std::function<void()>& build) {
    // Enough for the depth buffer to tell apart at this distance.
    constexpr float LayerGap = 0.4f;
    // Each cut-out comes 0.4 nearer than the last, so callers must hang the farthest things first.
    distance -= LayerGap;
    // Wraps x round the ring as arc length: 90 units at a radius of 900 turn by about 5.7 degrees.
    return m.Group(build).Move(0, height, distance).Deform([&](Vec3 flat) {
        return AngleAxis(bearing + flat.x / Distance * Rad2Deg, vec::Up) * Vec3(0, flat.y, flat.z);
    });
}

void Horizon::Range(float from, float to, float step, Color color, const std::function<std::vector<Vec2>()>& shape) {
    for (float bearing = from; bearing < to; bearing += step * Between(0.7f, 1.3f))
        Hang(bearing, -1, [&] { m.Polygon(shape()).Gradient(haze, color); });
}

void Horizon::Hills(float from, float to, float height, Color color) {
    // A hill spans about 11 to 18 degrees, so at steps of about 9 neighbours overlap.
    Range(from, to, 9, color, [&] {
        float width = Between(90, 140), top = height * Between(0.6f, 1);
        return outline::Spline2D(
            {{-width, 0}, {-width * 0.55f, top * 0.4f}, {-width * 0.1f, top}, {width * 0.45f, top * 0.55f}, {width, 0}}, 3);
    });
}

void Horizon::Clouds(Color color) {
    struct Puff {
        float x, radius;
    };
    for (float bearing = -Span; bearing < Span; bearing += Between(9, 14)) {
        float size = Between(0.8f, 1.3f);
        Hang(bearing, Between(55, 115), [&] {
            m.Group([&] {
                 for (Puff puff : {Puff{-24, 11}, {-7, 19}, {14, 14}, {29, 8}})
                     m.Dome(puff.radius, 10).Scale(1, 1, 0.05f).Move(puff.x, 0, 0);
             })
                .Scale(size)
                .Gradient(Lerp(color, haze, 0.5f), color);
        });
    }
}

void Horizon::Orb(float bearing, float height, float radius, Color bottom, Color top) {
    Hang(bearing, height, [&] { m.Disc(radius, 28).Rotate(-90, 0, 0).Gradient(bottom, top); });
}

}  // namespace content::scenery
