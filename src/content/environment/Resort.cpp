/*
 * Describes a seaside resort whose two sides differ: hotels, pools and a promenade on the left,
 * beach and lagoon on the right. The decorator picks DecorateHotels or DecorateBeach by side, and
 * both use the plot's version to vary heights or counts. As the beach is on the right, its
 * landmark comes up on tile 1 alone.
 */
#include "content/Palette.h"
#include "content/environment/Place.h"
#include "content/environment/Props.h"

namespace content::scenery {
namespace {

constexpr Color Sand = Color::Hex(0xF3E2C4), Promenade = Color::Hex(0xF2BFC4), Lagoon = Color::Hex(0x7CE8DA);
constexpr Color DeepLagoon = Color::Hex(0x3CCBDA), Pink = Color::Hex(0xFF8DB5);
// The ground stops and the foam both use this. The foam spans about 15.5 to 18.1, give or take its
// waves, and so hides the seam between sand and water at 16.5 to 17.
constexpr float Shore = 16.5f;

// Draws anew on each call, so a colour that two parts share must be kept in a variable, as
// AddSunSpot does.
Color Pastel(Plot& plot) { return plot.OneOf({0xFFA3C2, 0x8CE6CB, 0xFFE483, 0xC0A9F7, 0x8FD2FA, 0xFFB992}); }

void Hotel(Plot& plot, int floors) {
    constexpr float FloorHeight = 2.5f;
    MeshBuilder& m = plot.m;
    Color wall = Pastel(plot), trim = Pastel(plot);
    // Two floors give a wall of 5.6. Windows then fits one row per floor, with tops at 2.1 and
    // 4.6, below the slabs at 2.5 and 5.
    Vec3 size{8, FloorHeight * float(floors) + 0.6f, 11};
    Block(m, size, wall, {}, 0.5f).Glow(0.4f);
    Windows(m, size, 0.8f, {1.5f, 1.3f}, {2.2f, FloorHeight}, [] { return Color::Hex(0x58C2E8); });
    for (int floor = 1; floor <= floors; ++floor)
        Block(m, {size.x + 0.9f, 0.28f, size.z + 0.9f}, Whitewash, {0, FloorHeight * float(floor), 0}).Glow(0.4f);
    // The stepped crown of a seaside hotel.
    Block(m, {4.4f, 1.2f, 6}, trim, {0, size.y, 0}, 0.3f).Glow(0.4f);
    Block(m, {2.2f, 1.2f, 3}, Whitewash, {0, size.y + 1.2f, 0}).Glow(0.4f);
    Block(m, {0.9f, size.y + 1.5f, 1.2f}, trim, {0, 0, -size.z / 2 - 0.3f}).Glow(0.4f);
}

void SwimRing(MeshBuilder& m, Color color) { m.Torus(0.6f, 0.26f, 8, 4).Move(0, 0.25f, 0).Paint(color).Glow(0.3f); }

void Flamingo(MeshBuilder& m) {
    SwimRing(m, Pink);
    m.Tube({{-0.6f, 0.3f, 0}, {-0.55f, 1.1f, 0}, {-0.7f, 1.5f, 0}, {-1, 1.45f, 0}}, 0.17f, 0.19f, 5).Paint(Pink).Glow(0.3f);
    m.Cylinder({-1.1f, 1.42f, 0}, {-1.45f, 1.15f, 0}, 0.13f, 0, 4).Paint(palette::Ink);
}

void Pool(MeshBuilder& m) {
    m.Extrude(outline::RoundedRect({5.4f, 7}, 1.6f), 0.3f).Rotate(90, 0, 0).Paint(Whitewash);
    // The outline is made upright and turned flat; the gradient comes after the turn so that it
    // can run along z.
    m.Polygon(outline::RoundedRect({4.4f, 6}, 1.2f))
        .Rotate(90, 0, 0)
        .Move(0, 0.19f, 0)
        .Gradient(DeepLagoon, Lagoon, vec::Forward);
    m.Group([&] { Flamingo(m); }).Move(0, 0.1f, 0);
}

void Lounger(MeshBuilder& m, Color color) {
    Block(m, {0.9f, 0.35f, 1.6f}, color);
    m.Box({0.9f, 0.14f, 0.9f}).Rotate(-45, 0, 0).Move(0, 0.58f, 1.05f).Paint(Whitewash);
}

void BeachHut(MeshBuilder& m, Color color) {
    Block(m, {2.4f, 2.4f, 2.4f}, color).Glow(0.4f);
    Roof(m, {3, 1.1f, 2.9f}, Whitewash, 2.4f).Glow(0.3f);
    for (float x : {-0.8f, 0.f, 0.8f}) m.Quad({0.36f, 2.4f}).Move(x, 1.2f, -1.24f).Paint(Whitewash).Glow(0.4f);
    m.Quad({1, 1.8f}).Rotate(0, 90, 0).Move(-1.24f, 0.9f, 0).Paint(Whitewash);
}

void AddSunSpot(Plot& plot, float x, float z) {
    Color color = Pastel(plot);
    plot.Stand(x, z, [&] { Parasol(plot.m, color); });
    plot.Lay(x - 1, z - 1.4f, [&] { Lounger(plot.m, color); });
}

void DecorateHotels(Plot& plot) {
    // The marks are 10, 30 and 50, so hotels stand at 7, 27 and 47, and the pools at 17, 37 and 57
    // come in the gaps.
    plot.Along(3, 0, [&](float z) {
        // The upper bound is not reached: 2 to 4 floors in version 0, 2 to 6 in the other.
        plot.Stand(plot.Between(16.5f, 17.5f), z - 3, [&] { Hotel(plot, plot.random.Range(2, plot.version == 0 ? 5 : 7)); });
        plot.Lay(13, z + 7, [&] { Pool(plot.m); });
        AddSunSpot(plot, 10, z - 3);
    });
    // The back row has 7 floors, so it shows above the hotels in front, and it is laid without
    // shadows.
    plot.Along(2, 0.1f, [&](float z) { plot.Lay(29, z, [&] { Hotel(plot, 7); }); });
}

void DecorateBeach(Plot& plot) {
    MeshBuilder& m = plot.m;
    AddSurf(plot, Shore, Lagoon);
    AddWaves(plot, 20, 42, Lagoon);
    // Version 0 favours sun spots, with six to two huts; the other has four to six.
    plot.Along(plot.version == 0 ? 6 : 4, 0.2f, [&](float z) { AddSunSpot(plot, plot.Between(9.5f, 12), z); });
    plot.Along(plot.version == 0 ? 2 : 6, 0, [&](float z) { plot.Stand(14, z + 4, [&] { BeachHut(m, Pastel(plot)); }); });
    plot.Along(3, 0.4f, [&](float z) {
        plot.Lay(
            plot.Between(19, 25), z, [&] { SwimRing(m, Pastel(plot)); }, 1.3f);
    });
    plot.Lay(plot.Between(28, 36), 20, [&] { Sailboat(m, Pastel(plot)); });
    if (plot.HasLandmark())
        plot.Lay(
            24, 45, [&] { Flamingo(m); }, 4);
}

void PaintHorizon(Horizon& horizon) {
    // The middle is at 30 and the radius 52, so the disc's foot lies below the ground. Its lower
    // colour equals the haze and melts into it.
    horizon.Orb(6, 30, 52, Color::Hex(0xFFDDE0), Color::Hex(0xFFF6B0));
    horizon.Clouds(Color::Hex(0xFFF4F8));
    horizon.Hills(-Horizon::Span, -3, 36, Color::Hex(0xE3BFEA));
}

}  // namespace

// On the left, stops 0.1 and 0.2 apart give hard edges between sand and promenade, while on the
// right the lagoon deepens slowly from 22 to 38.
Place Resort() {
    return {.name = "Resort",
            .type = EnvironmentType::Florida,
            .haze = Color::Hex(0xFFDDE0),
            .zenith = Color::Hex(0xA98CFA),
            .road = Color::Hex(0x9588B8),
            .leftGround = {{6.5f, Sand}, {7.4f, Sand}, {7.5f, Promenade}, {22, Promenade}, {22.2f, Sand}},
            .rightGround = {{6.5f, Sand}, {Shore, Sand}, {Shore + 0.5f, Lagoon}, {22, Lagoon}, {38, DeepLagoon}},
            .decorate = [](Plot& plot) { plot.IsLeft() ? DecorateHotels(plot) : DecorateBeach(plot); },
            .paintHorizon = PaintHorizon,
            .addProps =
                [](GameObject& parent, float side) {
                    if (side < 0) AddPalms(parent, -9.2f, 40, Whitewash);
                }};
}

}  // namespace content::scenery
