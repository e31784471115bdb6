/*
 * Builds the shared props out of boxes, lathes, tubes and surfaces in a MeshBuilder. The props
 * know nothing of the road: they are made at the origin, and Plot::Stand or Plot::Lay then moves,
 * turns and mirrors them. AddWaves and AddSurf differ, as they take the plot and lay their own
 * pieces along the tile.
 */
#include "content/environment/Props.h"

#include "content/Palette.h"

namespace content::scenery {

MeshPart Block(MeshBuilder& m, Vec3 size, Color color, Vec3 base, float bevel) {
    return m.Box(size, bevel).Move(base + vec::Up * (size.y / 2)).Paint(color);
}

MeshPart Rod(MeshBuilder& m, Vec3 from, Vec3 to, float radius, Color color) {
    // The rod is made upright and then aimed, so its two ends must differ or there is no direction
    // to aim in.
    return m.Lathe({{radius, 0}, {radius, Distance(from, to)}}, 4).Aim(to - from).Move(from).Paint(color);
}

MeshPart Roof(MeshBuilder& m, Vec3 size, Color color, float baseY) {
    return m.Extrude({{-size.x / 2, 0}, {size.x / 2, 0}, {0, size.y}}, size.z).Move(0, baseY, 0).Paint(color);
}

void Windows(MeshBuilder& m, Vec3 blockSize, float firstFloorY, Vec2 pane, Vec2 pitch, const std::function<Color()>& glass) {
    constexpr float Proud = 0.05f;
    auto fillWall = [&](float width, float distance, float yaw) {
        // A wall 8 wide at a pitch of 2.2 gets int(7.2 / 2.2) = 3 columns; a narrow wall still
        // gets one.
        int columns = std::max(int((width - 0.8f) / pitch.x), 1);
        m.Group([&] {
             // A row is left out unless its panes end more than 0.4 below the top. The glass
             // callback runs once per pane, so it may vary the colour.
             for (float y = firstFloorY; y + pane.y < blockSize.y - 0.4f; y += pitch.y) {
                 for (int column = 0; column < columns; ++column) {
                     Color color = glass();
                     m.Quad(pane)
                         .Move((float(column) - float(columns - 1) / 2) * pitch.x, y + pane.y / 2, -distance - Proud)
                         .Gradient(color, Lerp(color, Color::White, 0.4f))
                         .Glow(0.5f);
                 }
             }
         }).Rotate(0, yaw, 0);
    };
    fillWall(blockSize.x, blockSize.z / 2, 0);
    // The quarter turn takes the panes from the camera side to the -x side, which faces the road.
    fillWall(blockSize.z, blockSize.x / 2, 90);
}

void Patch(MeshBuilder& m, Vec2 radii, Color middle, Color edge, float lift) {
    m.Lathe({{1, 0}, {0.7f, 0}, {0, 0}}, 9)
        .Paint([&](const Vertex& vertex) { return Length(vertex.position) > 0.9f ? edge : middle; })
        .Scale(radii.x, 1, radii.y)
        .Move(0, lift, 0);
}

void Mound(MeshBuilder& m, Vec3 radii, Color foot, Color top) {
    m.Lathe({{1, 0}, {0.78f, 0.3f}, {0.52f, 0.72f}, {0.26f, 0.94f}, {0, 1}}, 10, 180).Scale(radii).Gradient(foot, top);
}

void Rock(MeshBuilder& m, RandomGenerator& random, Color color) {
    Vec3 stretch{random.Range(0.8f, 1.2f), random.Range(0.6f, 1.f), random.Range(0.8f, 1.2f)};
    // The foot starts below the ground so that the tilt does not lift its edge into view.
    m.Lathe({{0.85f, -0.3f}, {1, 0.45f}, {0.6f, 1.05f}, {0, 1.2f}}, 5)
        .Scale(stretch)
        .Rotate(10, random.Range(0.f, 360.f), 0)
        .Faceted()
        .Gradient(color.Shaded(0.82f), color);
}

void Butte(MeshBuilder& m, RandomGenerator& random, float radius, float height, Color dark, Color light) {
    constexpr Vec2 Strata[] = {{1.3f, 0},      {0.92f, 0.24f}, {0.84f, 0.5f}, {0.86f, 0.62f},
                               {0.76f, 0.86f}, {0.78f, 0.96f}, {0.68f, 1}};
    Color middle = Lerp(dark, light, 0.5f);
    const Color bands[] = {middle, dark, light, dark, middle, light};
    Vec3 stretch{radius, height, radius * random.Range(1.f, 1.4f)};
    m.Group([&] {
         // Each band is a lathe of its own, so colours meet in a hard line. Strata needs one entry
         // more than bands.
         for (size_t i = 0; i < std::size(bands); ++i) m.Lathe({Strata[i], Strata[i + 1]}, 7).Paint(bands[i]);
         m.Disc(std::end(Strata)[-1].x, 7).Move(vec::Up).Paint(light);
     })
        .Rotate(0, random.Range(0.f, 360.f), 0)
        .Scale(stretch);
}

void Palm(MeshBuilder& m, float height) {
    constexpr int Fronds = 7;
    Vec3 crown{0.9f, height, 0};
    m.Tube(outline::Spline({{0, -1, 0}, {0.15f, height * 0.5f, 0}, crown}, 2), 0.36f, 0.2f, 5)
        .Gradient(Timber, Color::Hex(0xDDB077));
    for (int i = 0; i < Fronds; ++i) {
        // Here v runs from the crown to the tip and u across. The frond is widest near v = 0.44
        // and closes to a point. It rises to about 0.37 at v = 0.35, then droops to -0.9 at the
        // tip, while the abs term folds it along its middle.
        auto blade = [](float u, float v) {
            float width = std::sin(Pi * (0.1f + 0.9f * v)) * 1.35f, across = (u - 0.5f) * width;
            return Vec3(across, 2.1f * v - 3 * v * v - std::abs(across) * 0.5f, 3.1f * v);
        };
        m.Surface(2, 4, blade)
            .Gradient(Color::Hex(0x2E9E4F), Color::Hex(0x8BE05A), vec::Forward)
            .Rotate(i % 2 ? -14 : 6, 360 * float(i) / Fronds, 0)
            .Move(crown);
    }
}

void Tree(MeshBuilder& m, Color leaves) {
    Rod(m, {}, {0, 2, 0}, 0.22f, Timber);
    m.Ellipsoid({1.4f, 1.3f, 1.4f}, 8).Move(0, 2.8f, 0).Gradient(leaves.Shaded(0.75f), leaves);
    m.Dome(0.9f, 7).Move(0.25f, 3.6f, -0.2f).Paint(Lerp(leaves, Color::White, 0.1f));
}

void Bush(MeshBuilder& m, Color leaves) {
    m.Dome(0.9f, 7).Scale(1, 1.15f, 1).Gradient(leaves.Shaded(0.75f), leaves);
    m.Dome(0.6f, 6).Move(0.6f, 0, -0.6f).Gradient(leaves.Shaded(0.8f), leaves);
}

void Parasol(MeshBuilder& m, Color color) {
    m.Group([&] {
         Rod(m, {}, {0, 2.2f, 0}, 0.06f, Whitewash);
         constexpr int Panels = 8;
         // Spokes stand 45 degrees apart, so spoke 8 falls on spoke 0 and the last panel closes
         // the ring.
         auto rib = [](int i, float radius, float y) { return AngleAxis(360 * float(i) / Panels, vec::Up) * Vec3(0, y, radius); };
         for (int i = 0; i < Panels; ++i) {
             m.Group([&] {
                  m.Quad(rib(i + 1, 1.45f, 1.95f), rib(i + 1, 0.85f, 2.4f), rib(i, 0.85f, 2.4f), rib(i, 1.45f, 1.95f));
                  m.Triangle(rib(i + 1, 0.85f, 2.4f), {0, 2.6f, 0}, rib(i, 0.85f, 2.4f));
              }).Paint(i % 2 ? color : Whitewash);
         }
     }).Rotate(-6, 0, 5);
}

void Sailboat(MeshBuilder& m, Color sail) {
    m.Lathe({{0.6f, 0}, {1, 0.7f}, {0, 0.7f}}, 8).Scale(2.2f, 1, 0.9f).Paint(Whitewash);
    m.Extrude({{0.1f, 1.1f}, {2, 1.1f}, {0.1f, 5}}, 0.08f).Paint(sail).Glow(0.4f);
    m.Extrude({{-0.1f, 1.1f}, {-1.7f, 1.1f}, {-0.1f, 4.2f}}, 0.08f).Paint(Whitewash).Glow(0.4f);
    Rod(m, {}, {0, 5.1f, 0}, 0.07f, Timber);
}

void Car(MeshBuilder& m, Color color) {
    Block(m, {1.7f, 0.7f, 3.5f}, color, {0, 0.3f, 0}, 0.2f);
    Block(m, {1.45f, 0.55f, 1.7f}, WindowGlass, {0, 0.95f, -0.15f});
    Block(m, {1.55f, 0.14f, 1.8f}, color, {0, 1.5f, -0.15f});
    // One cylinder makes a pair of wheels: 1.84 long, it shows 0.07 on either side of the body,
    // and with its centre at 0.36 it rests on the ground.
    for (float z : {-1.1f, 1.1f}) m.Cylinder(0.36f, 1.84f, 6).Rotate(0, 0, 90).Move(0, 0.36f, z).Paint(palette::Ink);
}

void AddWaves(Plot& plot, float nearX, float farX, Color water) {
    plot.Along(16, 0.5f, [&](float z) {
        plot.Lay(plot.Between(nearX, farX), z, [&] {
            plot.m.Disc(1, 6).Scale(plot.Between(0.9f, 2.2f), 1, 0.4f).Move(0, 0.04f, 0).Paint(Lerp(water, Color::White, 0.7f));
        });
    });
}

void AddSurf(Plot& plot, float x, Color shallows) {
    plot.Lay(x, 0, [&] {
        // Four full sine waves fit the tile and begin and end at zero, so the foam joins the next
        // tile without a step.
        auto foam = [](float u, float v) { return Vec3(u * 2.6f - 1 + 0.6f * std::sin(v * 8 * Pi), 0.03f, v * Plot::Length); };
        // The outermost column takes the water's colour, so the foam fades into it.
        plot.m.Surface(2, 24, foam).Paint([&](const Vertex& vertex) { return vertex.uv.x < 0.9f ? Color::White : shallows; });
    });
}

}  // namespace content::scenery
