/*
 * Describes the red planet for MakeEnvironment: ground colours, a tile decorator, a horizon
 * painter and a row of crystals on each side. Decorate scatters craters, rocks, buttes and mounds
 * in either version, then sets a colony in version 1 or large crystals in the other, and closes
 * each tile with a rocket or a dish. The same ground and decorator serve left and right, since the
 * mirroring is done elsewhere.
 */
#include "content/Palette.h"
#include "content/environment/Place.h"
#include "content/environment/Props.h"

namespace content::scenery {
namespace {

constexpr Color Soil = Color::Hex(0xD4593A), PaleSoil = Color::Hex(0xEE8552), DarkSoil = Color::Hex(0x9E3A35);
constexpr Color Hull = Color::Hex(0xF2F1FA), Steel = Color::Hex(0x8D90B0), Violet = Color::Hex(0x9A63F5);

void Crater(MeshBuilder& m) {
    // The ground is a sheet without a hole, so the bowl's floor lies 0.04 above it, and the raised
    // rim and darker colour suggest the depth. Height picks the colour: 0.3 is pale, 0.04 dark,
    // and 0 matches the soil around.
    m.Lathe({{1.4f, 0}, {1.05f, 0.3f}, {0.88f, 0.3f}, {0.62f, 0.04f}, {0, 0.04f}}, 11, 180).Paint([](const Vertex& vertex) {
        return vertex.position.y > 0.2f ? PaleSoil : vertex.position.y > 0 ? DarkSoil : Soil;
    });
}

void Crystals(MeshBuilder& m, Color color) {
    struct Shard {
        Vec3 lean;
        float size;
    };
    // The shards share one foot at the origin: each is scaled there and then leant, with the two
    // smaller ones falling to opposite sides.
    for (Shard shard : {Shard{{0, 0, 6}, 1}, {{10, 0, -34}, 0.68f}, {{-22, 0, 36}, 0.55f}}) {
        m.Lathe({{0.22f, -0.1f}, {0.38f, 1.5f}, {0, 2.1f}}, 4)
            .Faceted()
            .Gradient(color.Shaded(0.7f), Lerp(color, Color::White, 0.45f))
            .Glow(0.55f)
            .Scale(shard.size)
            .Rotate(Euler(shard.lean));
    }
}

void Habitat(MeshBuilder& m) {
    m.Lathe({{3.5f, 0}, {3.5f, 1.1f}, {3.1f, 1.3f}}, 14).Paint(Hull);
    m.Dome(3.15f, 14).Move(0, 1.2f, 0).Gradient(Color::Hex(0x3BB6E8), Color::Hex(0xC4F7FF)).Glow(0.5f);
    Block(m, {2, 2, 2.4f}, Hull, {0, 0, -3.6f}, 0.4f);
    // The block in front ends at -3.6 - 1.2 = -4.8, so the door at -4.85 stands just clear of it.
    m.Quad({1, 1.3f}).Move(0, 0.9f, -4.85f).Paint(palette::Money).Glow();
}

void Rocket(MeshBuilder& m) {
    m.Cylinder(2.8f, 0.6f, 10).Paint(Steel);
    m.Lathe({{0.8f, 1.2f}, {1.35f, 3}, {1.45f, 5}, {1.15f, 7}}, 10).Paint(Hull).Glow(0.25f);
    m.Lathe({{1.15f, 7}, {0.7f, 8.3f}, {0, 9.4f}}, 10).Paint(palette::Ad);
    m.Sphere(0.6f, 8).Scale(1, 1, 0.4f).Move(0, 5.4f, -1.3f).Paint(palette::LimbGlow).Glow();
    m.Extrude({{1, 1.8f}, {2.3f, 0.3f}, {2.3f, 2.4f}, {1.3f, 4}}, 0.25f).Paint(palette::Ad).MirrorX();
}

void Dish(MeshBuilder& m) {
    m.Cone(0.9f, 2.6f, 6, 0.25f).Paint(Steel);
    m.Group([&] {
         // The profile runs out along the underside to the rim and back along the inside, which
         // gives the bowl its thickness. The later turn of -45 degrees tips it towards the camera.
         m.Lathe({{0, 0}, {1.3f, 0.3f}, {2, 0.9f}, {1.2f, 0.42f}, {0, 0.2f}}, 10).Paint(Hull);
         Rod(m, {}, {0, 1.6f, 0}, 0.07f, Steel);
         m.Sphere(0.2f, 5).Move(0, 1.7f, 0).Paint(palette::Warning).Glow();
     })
        .Rotate(-45, 0, 25)
        .Move(0, 2.6f, 0);
}

void SolarPanel(MeshBuilder& m) {
    Rod(m, {}, {0, 1.1f, 0}, 0.12f, Steel);
    m.Group([&] {
         m.Box({3, 0.1f, 1.8f}).Paint(Hull);
         // Cells 0.86 wide at steps of 0.96 leave gaps of 0.1, and at 0.08 they clear the box's
         // top at 0.05.
         for (float x : {-0.96f, 0.f, 0.96f}) m.Plane({0.86f, 1.6f}).Move(x, 0.08f, 0).Paint(Color::Hex(0x3554C4));
     })
        .Rotate(-32, 0, 0)
        .Move(0, 1.2f, 0);
}

void Decorate(Plot& plot) {
    MeshBuilder& m = plot.m;
    bool isColony = plot.version == 1;
    plot.Along(3, 0.15f, [&](float z) {
        plot.Lay(
            plot.Between(11.5f, 14), z - 4, [&] { Crater(m); }, plot.Between(1.5f, 2.6f));
    });
    plot.Along(6, 0.5f, [&](float z) {
        plot.Stand(
            plot.Between(8.8f, 18), z, [&] { Rock(m, plot.random, DarkSoil); }, plot.Between(0.5f, 1.4f));
    });
    plot.Along(3, 0.3f, [&](float z) {
        // With a foot of at most 1.3 * 4.2 = 5.5 units, a butte at 25 or more keeps well off the
        // road.
        plot.Stand(plot.Between(25, 34), z,
                   [&] { Butte(m, plot.random, plot.Between(2.2f, 4.2f), plot.Between(9, 20), DarkSoil, PaleSoil); });
    });
    plot.Along(2, 0.3f, [&](float z) {
        plot.Lay(plot.Between(34, 42), z, [&] { Mound(m, {15, plot.Between(4, 8), 17}, Soil, PaleSoil); });
    });
    if (isColony) {
        plot.Stand(15, 36, [&] { Habitat(m); });
        for (float z : {14.f, 17.f, 20.f}) plot.Stand(11, z, [&] { SolarPanel(m); });
    } else {
        plot.Along(2, 0.1f, [&](float z) {
            plot.Stand(
                plot.Between(14, 19), z + 3, [&] { Crystals(m, Violet); }, plot.Between(2, 3.2f));
        });
    }
    // The rocket comes on tile 0 at the left and tile 1 at the right. Its pad, 2.8 in radius, ends
    // at 58.8 and so stays inside the tile of 60.
    plot.Stand(14, 56, [&] { plot.HasLandmark() ? Rocket(m) : Dish(m); });
}

void PaintHorizon(Horizon& horizon) {
    MeshBuilder& m = horizon.m;
    // Painted back to front, as each Hang comes nearer: stars, the small orb, the large planet
    // with its ring, then the ridge. The stars alone use up 44 of the ring's 900 units.
    for (int star = 0; star < 110; ++star) {
        float size = horizon.Between(1.5f, 3.4f);
        horizon.Hang(horizon.Between(-40, 40), horizon.Between(65, 200), [&] { m.Polygon(outline::Star(4, size, size / 3)); });
    }
    horizon.Orb(-8, 92, 11, Color::Hex(0x58B7F0), Color::Hex(0x9DF0D0));
    horizon.Hang(6, 78, [&] {
        m.Disc(30, 28).Rotate(-90, 0, 0).Gradient(Color::Hex(0xE0799A), Color::Hex(0xFFE0A8));
        // The ring runs from 42 to 56, clear of the disc's 30. The tilt drops its near half, and
        // the squash flattens it yet keeps near before far, so the planet hides just the far half.
        m.Lathe({{56, 0}, {42, 0}}, 32).Rotate(-14, 0, 0).Scale(1, 1, 0.05f).Rotate(0, 0, 16).Paint(Color::Hex(0xFFEBD6));
    });
    // The return type is spelled out because a bare braced list cannot be deduced.
    horizon.Range(-Horizon::Span, Horizon::Span, 6, Color::Hex(0xB85468), [&]() -> std::vector<Vec2> {
        float width = horizon.Between(55, 90), top = horizon.Between(26, 54);
        return {{-width, 0}, {-width * 0.45f, top * 0.55f}, {-width * 0.3f, top * 0.5f},
                {0, top},    {width * 0.3f, top * 0.6f},    {width, 0}};
    });
}

}  // namespace

Place RedPlanet() {
    const std::vector<GroundStop> ground{{6.5f, Lerp(Soil, DarkSoil, 0.4f)}, {8.5f, Soil}};
    return {.name = "Red planet",
            .type = EnvironmentType::Mars,
            .haze = Color::Hex(0xF09572),
            .zenith = Color::Hex(0x24125E),
            .road = Color::Hex(0x625A85),
            .leftGround = ground,
            .rightGround = ground,
            .decorate = Decorate,
            .paintHorizon = PaintHorizon,
            .addProps = [](GameObject& parent, float side) {
                AddScatteredProps(parent, side, CachedMesh("Crystals", [](MeshBuilder& m) { Crystals(m, palette::LimbGlow); }),
                                  1.6f);
            }};
}

}  // namespace content::scenery
