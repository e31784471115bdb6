/*
 * Describes a city place: colours, ground stops and two callbacks, one that builds the roadside
 * into a plot and one that paints the skyline. The roadside callback asks the plot for rows of
 * positions and draws a model at each, in the model's own coordinates, with the road towards
 * negative x. Version 0 differs from the others in house colours, the range of house heights and
 * the trees.
 */
#include "content/Palette.h"
#include "content/environment/Place.h"
#include "content/environment/Props.h"

namespace content::scenery {
namespace {

constexpr Color Pavement = Color::Hex(0xCBCAD8), Joint = Color::Hex(0xB3B2C6), Yard = Color::Hex(0x9A9BB2);
constexpr Color Iron = Color::Hex(0x3F4466), Lamplight = Color::Hex(0xFFE9A3), DarkGlass = Color::Hex(0x5B8FD0);
constexpr float HouseFronts = 11.6f;

void StreetLamp(MeshBuilder& m) {
    Block(m, {0.4f, 0.6f, 0.4f}, Iron);
    Rod(m, {}, {0, 4.2f, 0}, 0.1f, Iron);
    m.Sphere(0.38f, 6).Move(0, 4.45f, 0).Paint(Lamplight).Glow();
}

/// A shop window under a striped awning, on the wall that faces the road.
void ShopFront(MeshBuilder& m, Vec3 house, Color awning) {
    // A house 7 wide and 8.2 long has its wall at -3.5 and a shop front of 6.56, so a stripe is
    // about 0.94. An odd number of stripes puts the awning colour at both ends.
    constexpr int Stripes = 7;
    float wall = -house.x / 2, length = house.z * 0.8f;
    m.Quad({length, 1.9f}).Rotate(0, 90, 0).Move(wall - 0.05f, 1.3f, 0).Gradient(DarkGlass, WindowGlass).Glow(0.5f);
    for (int i = 0; i < Stripes; ++i) {
        float near = length * (float(i) / Stripes - 0.5f), far = near + length / Stripes;
        m.Quad({wall - 1.3f, 2.4f, near}, {wall - 1.3f, 2.4f, far}, {wall, 3.2f, far}, {wall, 3.2f, near})
            .Paint(i % 2 ? Whitewash : awning)
            .Glow(0.5f);
    }
}

void RoofTank(MeshBuilder& m, Vec3 at) {
    m.Lathe({{0.7f, 0}, {0.7f, 0.6f}, {1, 0.6f}, {1, 2.1f}}, 7).Move(at).Paint(Timber);
    m.Cone(1.2f, 0.8f, 7).Move(at + vec::Up * 2.1f).Paint(Iron);
}

void House(Plot& plot, Vec3 size) {
    MeshBuilder& m = plot.m;
    Color wall = plot.version == 0 ? plot.OneOf({0xE0705A, 0xF2B661, 0xC95F58, 0xF1DDBB, 0x6FB3C9, 0xE58E5E})
                                   : plot.OneOf({0x6F9BE8, 0x9B8CE8, 0xEDEFF7, 0x58BFC4, 0xF2C46B, 0xEE8577});
    Block(m, size, wall, {}, 0.25f).Gradient(wall.Shaded(0.88f), wall).Glow(0.2f);
    Block(m, {size.x + 0.6f, 0.5f, size.z + 0.6f}, Whitewash, {0, size.y - 0.2f, 0});
    // The cornice tops out 0.3 above the walls, so 0.34 lays the roof surface just over it.
    m.Plane({size.x - 0.5f, size.z - 0.5f}).Move(0, size.y + 0.34f, 0).Paint(Yard);
    // Rows start at 3.9, above the awning's top at 3.2. A callback picks the colour, so panes can
    // differ: about one in five is lit.
    Windows(m, size, 3.9f, {1.15f, 1.5f}, {2, 2.6f}, [&] { return plot.random.Chance(0.2f) ? Lamplight : DarkGlass; });
    ShopFront(m, size, plot.OneOf({0xFF5A5F, 0x2FB97A, 0x38A1F3, 0xFF9F1C}));
    if (plot.random.Chance(0.5f))
        RoofTank(m, {0, size.y + 0.3f, 0});
    else
        Block(m, {2, 1, 2.4f}, Pavement, {-1, size.y + 0.3f, 1});
}

void Tower(Plot& plot, Vec3 size) {
    MeshBuilder& m = plot.m;
    Color wall = plot.OneOf({0x8FB4E8, 0xB7C3E3, 0x7FA0D6, 0xE3D5C3});
    Block(m, size, wall).Glow(0.3f);
    Windows(m, size, 8, {2.6f, 1.7f}, {3.3f, 3.1f}, [] { return DarkGlass; });
    Block(m, size * Vec3(0.6f, 0.12f, 0.6f), wall, {0, size.y, 0}).Glow(0.3f);
    Rod(m, {0, size.y, 0}, {0, size.y * 1.3f, 0}, 0.2f, Whitewash);
}

void Decorate(Plot& plot) {
    MeshBuilder& m = plot.m;
    plot.Along(20, 0, [&](float z) { plot.Lay(9.5f, z, [&] { m.Plane({5, 0.14f}).Move(0, 0.02f, 0).Paint(Joint); }); });
    plot.Along(6, 0, [&](float z) {
        // Each step of the draw adds 2.6, the same as the row spacing given to `Windows`; a draw
        // of 1 gives a height of 6.9.
        Vec3 size{plot.Between(7, 8.5f), 4.3f + 2.6f * float(plot.random.Range(1, plot.version == 0 ? 5 : 6)),
                  plot.Between(8.2f, 9.4f)};
        // Half the width is added so that a wider house grows away from the road: 8 wide and set
        // back 0.5 gives 16.1, with the front at 12.1.
        plot.Stand(HouseFronts + size.x / 2 + plot.Between(0, 0.9f), z, [&] { House(plot, size); });
    });
    plot.Along(3, 0.1f, [&](float z) {
        // The nearest tower front is at 27 - 5.5 = 21.5, and the deepest house ends at 11.6 + 0.9
        // + 8.5 = 21, so they can't meet.
        plot.Lay(plot.Between(27, 31), z, [&] { Tower(plot, {11, plot.Between(20, 36), 12}); });
    });
    plot.Along(3, 0, [&](float z) {
        plot.Lay(7.7f, z, [&] { StreetLamp(m); });
        plot.Stand(
            9.2f, z - 8, [&] { Tree(m, plot.version == 0 ? Color::Hex(0x62C64E) : Color::Hex(0xFFAE3D)); }, 0.85f);
    });
    plot.Stand(8.9f, plot.HasLandmark() ? 15 : 35, [&] { Car(m, plot.HasLandmark() ? palette::Money : palette::Ad); });
}

void PaintHorizon(Horizon& horizon) {
    horizon.Clouds(Color::White);
    for (auto [color, tallest] : {std::pair(0xA9C8EE, 95.f), std::pair(0x93B3E6, 60.f)}) {
        horizon.Range(-Horizon::Span, Horizon::Span, 1.9f, Color::Hex(color), [&, tallest = tallest]() -> std::vector<Vec2> {
            // One stepped tower from left foot to right: a top of 80 has its shoulders at 68.
            float width = horizon.Between(8, 13), top = tallest * horizon.Between(0.45f, 1), step = top * 0.85f,
                  crown = width * 0.55f;
            return {{-width, 0},  {-width, step}, {-crown, step}, {-crown, top},
                    {crown, top}, {crown, step},  {width, step},  {width, 0}};
        });
    }
}

}  // namespace

Place City() {
    // Repeating the colour at 18 keeps the pavement even up to there, before it turns into yard.
    const std::vector<GroundStop> ground{{6.5f, Pavement}, {18, Pavement}, {22, Yard}};
    return {.name = "City",
            .type = EnvironmentType::NewYork,
            .haze = Color::Hex(0xD5E8FB),
            .zenith = Color::Hex(0x4E9FF7),
            .road = Color::Hex(0x6A7090),
            .leftGround = ground,
            .rightGround = ground,
            .decorate = Decorate,
            .paintHorizon = PaintHorizon};
}

}  // namespace content::scenery
