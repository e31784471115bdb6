/*
 * Describes a coast place whose two sides differ: sea with boats and rocks on the left of the
 * road, hills with villas on the right. The side is tested in the decorate callback, which passes
 * the plot to one of two builders; these lay their models in bands at set distances from the road.
 * The shore distance is shared by the ground stops and the surf, so both move together.
 */
#include "content/Palette.h"
#include "content/environment/Place.h"
#include "content/environment/Props.h"

namespace content::scenery {
namespace {

constexpr Color Grass = Color::Hex(0x74C957), SunnyGrass = Color::Hex(0xA9DE62), Beach = Color::Hex(0xF5DC9C);
constexpr Color Shallows = Color::Hex(0x46CBE3), Ocean = Color::Hex(0x1C86DE), Boulder = Color::Hex(0xA9A6B8);
constexpr Color Terracotta = Color::Hex(0xE8733F);
constexpr float Shore = 11;

void Lighthouse(MeshBuilder& m) {
    constexpr int Bands = 5;
    // The gallery works out at 1.2 + 5 * 1.7 = 9.7, so the lamp and cap follow if the bands
    // change.
    constexpr float Foot = 1.2f, BandHeight = 1.7f, Gallery = Foot + Bands * BandHeight;
    Mound(m, {4.5f, 1.7f, 4.5f}, Boulder.Shaded(0.8f), Boulder);
    for (int i = 0; i < Bands; ++i) {
        // Each band narrows by 0.12 over its height, as much as the next one starts narrower, so
        // the wall has no steps: band 0 ends at 1.48, where band 1 begins.
        float y = Foot + float(i) * BandHeight, radius = 1.6f - 0.12f * float(i);
        m.Lathe({{radius, y}, {radius - 0.12f, y + BandHeight}}, 10).Paint(i % 2 ? Whitewash : palette::Warning);
    }
    m.Cylinder(1.5f, 0.3f, 10).Move(0, Gallery, 0).Paint(Whitewash);
    m.Lathe({{0.8f, Gallery}, {0.8f, Gallery + 1.3f}}, 8).Paint(palette::Money).Glow();
    m.Cone(1.2f, 1, 10).Move(0, Gallery + 1.3f, 0).Paint(palette::Warning);
}

void Pier(MeshBuilder& m) {
    // Planks 1 wide and set 1.08 apart leave gaps of 0.08; the last is centred at 8.64, next to
    // the final post at 8.6.
    for (int plank = 0; plank < 9; ++plank)
        Block(m, {1, 0.2f, 2.6f}, Timber.Shaded(plank % 2 ? 1.2f : 1.1f), {float(plank) * 1.08f, 0.7f, 0});
    for (float x : {0.f, 4.3f, 8.6f}) Block(m, {0.3f, 1.4f, 0.3f}, Timber, {x, 0, -1.4f});
}

void Villa(MeshBuilder& m, Color wall) {
    constexpr Vec3 Size{5, 3.4f, 6};
    Block(m, Size, wall).Glow(0.25f);
    Roof(m, {6, 1.8f, 6.8f}, Terracotta, Size.y);
    // The chimney starts at 4, inside the roof, and ends at 5.6, above the ridge at 5.2.
    Block(m, {0.7f, 1.6f, 0.7f}, wall, {1.2f, Size.y + 0.6f, 1});
    Windows(m, Size, 1.1f, {1.1f, 1.4f}, {1.9f, 3}, [] { return Color::Hex(0x3F8FD9); });
}

void DecorateSea(Plot& plot) {
    MeshBuilder& m = plot.m;
    AddSurf(plot, Shore, Shallows);
    AddWaves(plot, 15, 42, Ocean);
    plot.Along(2, 0.3f, [&](float z) {
        // Boats stay within the stretch of waves, 15 to 42. The scale of 1 is written out to reach
        // the turn after it.
        plot.Lay(
            plot.Between(22, 38), z,
            [&] {
                Sailboat(m, plot.OneOf({0xFF5A5F, 0xFFC629, 0xFF9F1C}));
            },
            1, plot.Between(-30, 30));
    });
    plot.Along(plot.version == 0 ? 6 : 2, 0.5f, [&](float z) {
        plot.Lay(
            plot.Between(11, 15), z, [&] { Rock(m, plot.random, Boulder); }, plot.Between(0.6f, 1.5f));
    });
    if (plot.HasLandmark()) plot.Lay(19, 40, [&] { Lighthouse(m); });
    if (plot.version == 1) plot.Lay(10.5f, 18, [&] { Pier(m); });
}

void DecorateHills(Plot& plot) {
    MeshBuilder& m = plot.m;
    plot.Along(3, 0.2f, [&](float z) {
        plot.Lay(plot.Between(33, 40), z, [&] { Mound(m, {17, plot.Between(8, 15), 20}, Grass, SunnyGrass); });
    });
    plot.Along(5, 0.3f, [&](float z) { plot.Lay(plot.Between(11, 15), z, [&] { Patch(m, {2.5f, 3.5f}, SunnyGrass, Grass); }); });
    plot.Along(plot.version == 0 ? 2 : 3, 0.1f, [&](float z) {
        plot.Stand(plot.Between(14.5f, 17), z, [&] { Villa(m, plot.OneOf({0xFFFBF2, 0xFFE6B8, 0xFFD9C4})); });
        // The shift of 9 along the road keeps a tree clear of the villa from the same step.
        plot.Stand(
            plot.Between(14, 19), z + 9, [&] { Tree(m, Color::Hex(0x3FAE55)); }, plot.Between(0.9f, 1.3f));
    });
    plot.Along(7, 0.4f, [&](float z) {
        plot.Stand(
            plot.Between(8.4f, 11), z,
            [&] {
                Bush(m, plot.OneOf({0x3FAE55, 0x4DBB4F, 0xFF9F1C, 0xF56FAE}));
            },
            plot.Between(0.6f, 1));
    });
}

void PaintHorizon(Horizon& horizon) {
    horizon.Clouds(Color::White);
    horizon.Hills(4, Horizon::Span, 72, Color::Hex(0x9CCFE0));
    horizon.Hills(6, Horizon::Span, 44, Color::Hex(0x93D6B4));
    // A narrow island; no other hills stand left of 4, which keeps the horizon open on the sea
    // side.
    horizon.Hills(-12, -11, 20, Color::Hex(0x9CCFE0));
}

}  // namespace

Place Coast() {
    // The colour passed with the palms matches the ground at 9.4: beach still runs to 11 on the
    // left, while on the right grass begins at 6.9.
    return {.name = "Coast",
            .type = EnvironmentType::California,
            .haze = Color::Hex(0xC9F0FF),
            .zenith = Color::Hex(0x2FA2FF),
            .road = Color::Hex(0x767C99),
            .leftGround = {{6.5f, Beach}, {Shore, Beach}, {Shore + 0.5f, Shallows}, {14, Shallows}, {24, Ocean}},
            .rightGround = {{5.5f, Beach}, {6.6f, Beach}, {6.9f, Grass}},
            .decorate = [](Plot& plot) { plot.IsLeft() ? DecorateSea(plot) : DecorateHills(plot); },
            .paintHorizon = PaintHorizon,
            .addProps = [](GameObject& parent,
                           float side) { AddPalms(parent, side * 9.4f, side < 0 ? 27 : 22, side < 0 ? Beach : Grass); }};
}

}  // namespace content::scenery
