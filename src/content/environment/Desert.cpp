/*
 * Describes a desert place in two forms: version 0 is a canyon with more buttes, closer to the
 * road, and the other is open land with telegraph poles on the right. The decorate callback
 * scatters plants, rocks and dunes alike in both. Model builders work around their own origin, and
 * the plot sets place, scale and turn. Barrel cacti are added apart from the rest, through the
 * props callback.
 */
#include "content/Palette.h"
#include "content/environment/Place.h"
#include "content/environment/Props.h"

namespace content::scenery {
namespace {

constexpr Color Sand = Color::Hex(0xEEBE72), PaleSand = Color::Hex(0xF8D896), Dust = Color::Hex(0xDFA862);
constexpr Color RedRock = Color::Hex(0xD2693F), PaleRock = Color::Hex(0xF3A768);
constexpr Color CactusDark = Color::Hex(0x2F9A55), CactusLight = Color::Hex(0x74D165), Blossom = Color::Hex(0xFF7FB0);
constexpr Color Turquoise = Color::Hex(0x35C4BE);

void Saguaro(MeshBuilder& m) {
    // Grouped so that the gradient runs once over trunk and arms together, not afresh on each
    // piece. The arms start at the trunk's axis, so no gap shows.
    m.Group([&] {
         m.Lathe({{0.42f, 0}, {0.48f, 3.4f}, {0.32f, 3.85f}, {0, 4}}, 7, 180);
         m.Tube({{0, 1.5f, 0}, {0.85f, 1.55f, 0}, {1.15f, 1.95f, 0}, {1.15f, 2.9f, 0}}, 0.28f, 0.3f, 5);
         m.Tube({{0, 2.1f, 0}, {-0.8f, 2.15f, 0}, {-1.05f, 2.5f, 0}, {-1.05f, 3.2f, 0}}, 0.26f, 0.28f, 5);
     }).Gradient(CactusDark, CactusLight);
}

void BarrelCactus(MeshBuilder& m) {
    m.Lathe({{0.4f, 0}, {0.6f, 0.45f}, {0.42f, 0.9f}, {0, 1.02f}}, 7, 180).Gradient(CactusDark, CactusLight);
    // The flower rises to a rim at 1.22 and falls back to 1.16 in the middle, which makes a cup;
    // its foot at 0.95 is sunk below the top of the cactus at 1.02.
    m.Lathe({{0, 0.95f}, {0.26f, 1.22f}, {0, 1.16f}}, 5).Paint(Blossom).Glow(0.4f);
    m.Dome(0.36f, 6).Scale(1, 1.4f, 1).Move(0.75f, 0, -0.2f).Gradient(CactusDark, CactusLight);
}

void TelegraphPole(MeshBuilder& m) {
    Rod(m, {}, {0, 6.2f, 0}, 0.16f, Timber);
    Block(m, {2, 0.2f, 0.2f}, Timber, {0, 5.3f, 0});
    Block(m, {0.18f, 0.28f, 0.18f}, Whitewash, {0.8f, 5.5f, 0}).MirrorX();
}

void WaterTower(MeshBuilder& m) {
    for (float z : {-1.f, 1.f}) Rod(m, {1.6f, 0, 1.6f * z}, {1.1f, 4.6f, 1.1f * z}, 0.16f, Timber).MirrorX();
    Rod(m, {-1.5f, 0.7f, -1.5f}, {1.2f, 4, -1.2f}, 0.09f, Timber).MirrorX();
    // Centred on 6, the tank runs from 4.6, where the legs end, to 7.4, where the cone starts.
    m.Cylinder(1.9f, 2.8f, 12, 0.2f).Move(0, 6, 0).Paint(Turquoise);
    m.Lathe({{1.95f, 5.7f}, {1.95f, 6.3f}}, 12).Paint(Whitewash);
    m.Cone(2.2f, 1.2f, 12).Move(0, 7.4f, 0).Paint(palette::Warning);
}

void Diner(MeshBuilder& m) {
    constexpr Vec3 Size{6, 3.4f, 9};
    Block(m, Size, Whitewash, {}, 0.3f);
    // Wider than the walls by 0.05 on each side so that the band shows; the windows start above
    // it, at 1.3.
    Block(m, {6.1f, 0.9f, 9.1f}, Turquoise);
    Block(m, {7, 0.55f, 10}, palette::Warning, {0, 3.3f, 0}, 0.25f);
    Windows(m, Size, 1.3f, {1.3f, 1.4f}, {1.6f, 3}, [] { return WindowGlass; });
    Rod(m, {-3.8f, 0, -5.5f}, {-3.8f, 6, -5.5f}, 0.14f, Whitewash);
    m.Extrude(outline::Star(5, 1.5f, 0.75f), 0.4f).Move(-3.8f, 6.6f, -5.5f).Paint(palette::Money).Glow(0.6f);
}

void Decorate(Plot& plot) {
    MeshBuilder& m = plot.m;
    bool isCanyon = plot.version == 0;
    plot.Along(7, 0.4f, [&](float z) {
        Color color = plot.random.Chance(0.5f) ? PaleSand : Dust;
        plot.Lay(plot.Between(12, 20), z, [&] {
            // The height grows a little along the road, to 0.06 at z 40, so overlapping patches
            // don't flicker.
            Patch(m, {plot.Between(2, 3.5f), plot.Between(2.5f, 4)}, color, Sand, 0.02f + z * 0.001f);
        });
    });
    plot.Along(4, 0.3f, [&](float z) {
        plot.Stand(
            plot.Between(9.8f, 14), z, [&] { Saguaro(m); }, plot.Between(0.8f, 1.3f), plot.Between(-30, 30));
    });
    plot.Along(5, 0.5f, [&](float z) {
        plot.Stand(
            plot.Between(9, 17), z, [&] { Rock(m, plot.random, PaleRock); }, plot.Between(0.5f, 1.5f));
    });
    plot.Along(4, 0.5f, [&](float z) {
        plot.Lay(
            plot.Between(8.5f, 13), z, [&] { Bush(m, Color::Hex(0xB9BE5E)); }, plot.Between(0.5f, 0.8f));
    });
    plot.Along(2, 0.3f, [&](float z) {
        plot.Lay(plot.Between(27, 34), z, [&] { Mound(m, {13, plot.Between(2.5f, 4.5f), 15}, Sand, PaleSand); });
    });
    plot.Along(isCanyon ? 3 : 1, 0.25f, [&](float z) {
        // The radius is part of the distance, so the near edge can't come closer than 19 in the
        // canyon or 30 outside it: radius 5 and offset 3 in the canyon put the centre at 27 and
        // the edge at 22.
        float radius = plot.Between(4, 6.5f), x = (isCanyon ? 19 : 30) + radius + plot.Between(0, 9);
        plot.Stand(x, z, [&] { Butte(m, plot.random, radius, plot.Between(8, 17), RedRock, PaleRock); });
    });
    if (!isCanyon && !plot.IsLeft()) plot.Along(3, 0, [&](float z) { plot.Lay(Plot::Verge, z, [&] { TelegraphPole(m); }); });
    // `||` binds before `?:`, so the canyon gets the water tower on both sides, and open land has
    // it on the left and the diner on the right.
    if (plot.HasLandmark()) plot.Stand(15.5f, 30, [&] { isCanyon || plot.IsLeft() ? WaterTower(m) : Diner(m); });
}

void PaintHorizon(Horizon& horizon) {
    horizon.Clouds(Color::White);
    horizon.Hills(-Horizon::Span, Horizon::Span, 46, Color::Hex(0xE9BDB4));
    horizon.Range(-Horizon::Span, Horizon::Span, 8, Color::Hex(0xEBA483), [&]() -> std::vector<Vec2> {
        float width = horizon.Between(12, 34), top = horizon.Between(28, 56);
        // One mesa from left foot to right: width 20 and top 40 give a flat top from -20 to 20,
        // with shoulders at 16 and 18.
        return {{-width - 28, 0}, {-width - 6, top * 0.4f}, {-width, top},
                {width, top},     {width + 5, top * 0.45f}, {width + 30, 0}};
    });
}

}  // namespace

Place Desert() {
    const std::vector<GroundStop> ground{{6.5f, Dust}, {8.5f, Sand}};
    return {.name = "Desert",
            .type = EnvironmentType::Empty,
            .haze = Color::Hex(0xFFE9C4),
            .zenith = Color::Hex(0x3FB4FF),
            .road = Color::Hex(0x7C7793),
            .leftGround = ground,
            .rightGround = ground,
            .decorate = Decorate,
            .paintHorizon = PaintHorizon,
            .addProps = [](GameObject& parent, float side) {
                AddScatteredProps(parent, side, CachedMesh("BarrelCactus", BarrelCactus), 1.7f);
            }};
}

}  // namespace content::scenery
