/*
 * Builds the climbing walls in three sizes. The visible block is a cached mesh at its true size,
 * while a separate child, scaled to the same size, carries the trigger that stands for the wall's
 * volume. Both start at z = 0, the face the alien meets, and run back to the depth.
 */
#include "content/parts/PartKit.h"
#include "game/obstacles/ClimbWall.h"
#include "game/road/FixedLane.h"
#include "platform/core/Random.h"

namespace content::parts {
namespace {

constexpr Color Stone = Color::Hex(0xF2D3A0);
constexpr Vec2 BrickSize{1.1f, 0.6f};
constexpr float CopingHeight = 0.3f;

/// Sandy brickwork with the bright holds of a climbing wall: nothing red, since it does not hurt.
void BuildBlock(MeshBuilder& m, Vec3 size) {
    // The seed is fixed, so a block looks the same in every run. An extra draw from it would
    // change all the bricks that follow.
    RandomGenerator random(11);
    const float height = size.y - CopingHeight;
    // A little smaller than the bricks on every side, so it shows as dark mortar in their joints.
    m.Box({size.x - 0.1f, height, size.z - 0.1f}).Move(0, height / 2, size.z / 2).Paint(Stone.Shaded(0.72f));
    m.Box({size.x + 0.1f, CopingHeight, size.z + 0.1f}, 0.1f)
        .Move(0, size.y - CopingHeight / 2, size.z / 2)
        .Paint(Color::Hex(0x6CC6F5));

    // Bricks are fitted in whole numbers and then stretched: 4 / 1.1 rounds to 4 columns of 1.0,
    // and 3.0 / 0.6 gives 5 rows.
    const int columns = RoundToInt(size.x / BrickSize.x), rows = RoundToInt(height / BrickSize.y);
    const Vec2 brick{size.x / float(columns), height / float(rows)};
    for (int row = 0; row < rows; ++row) {
        const float y = (float(row) + 0.5f) * brick.y;
        // Odd rows begin half a brick to the left and are clipped at both ends. With 4 columns
        // that makes a half, three whole ones and a half.
        for (float start = row % 2 ? -0.5f : 0; start < float(columns); ++start) {
            const float left = std::max(start, 0.f) * brick.x, right = std::min(start + 1, float(columns)) * brick.x;
            const float x = (left + right - size.x) / 2;
            m.Box({right - left - 0.04f, brick.y - 0.04f, size.z}, 0.05f)
                .Move(x, y, size.z / 2)
                .Paint(Stone.Shaded(random.Range(0.9f, 1.03f)));
            if (random.Chance(0.5f))
                m.Ellipsoid({0.18f, 0.14f, 0.14f}, 6).Move(x, y, -0.02f).Paint(palette::Limb(random.Range(1, 5))).Gloss(0.7f);
        }
    }
    for (float z : {0.3f, 0.6f})
        m.Polygon(Chevron(1.3f, 0.28f)).Rotate(90, 0, 0).Move(0, size.y + 0.02f, size.z * z).Paint(Chalk);
}

Template<> WallTemplate(const std::string& label, Vec3 size) {
    return {label, [=](GameObject& root) {
                AddBody(root, "ClimbWall");
                // A wall as wide as the road has no other lane to go to.
                if (size.x >= RoadWidth) root.Add<FixedLane>();
                AddModel(root, label, [size](MeshBuilder& m) { BuildBlock(m, size); });
                AddShadow(root.CreateChild("Shadow", {0, 0, size.z / 2}), Vec2(size.x, size.z) + 1.2f, 0.9f);

                ClimbWall& wall = root.Add<ClimbWall>();
                wall.refClimbWall = wall;
                // The trigger below is a unit cube from 0 to 1 in height and depth, and this scale
                // stretches it to the wall.
                wall.model = root.CreateChild("Block").SetLocalScale(size);
                wall.CalculateSurfaceLocal();
                // The trigger has a ClimbWall of its own that points to the main one, which points
                // to itself, so either leads to the same wall.
                AddTrigger(*wall.model, vec::One, {0, 0, 0.5f}, "ClimbWall")
                    .Owner()
                    .SetTag("ClimbWall")
                    .Add<ClimbWall>()
                    .refClimbWall = wall;
            }};
}

}  // namespace

std::vector<Template<>> WallTemplates() {
    return {WallTemplate("Wall", {4, 3.3f, 2.4f}), WallTemplate("WallShort", {4, 2.1f, 2}),
            WallTemplate("WallWide", {RoadWidth, 2.7f, 2.2f})};
}

}  // namespace content::parts
