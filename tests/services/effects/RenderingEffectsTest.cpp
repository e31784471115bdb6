/*
 * Checks water, liquid wobble, gradient textures and tubes in one scene that the fixture loads
 * afresh for each test. The water is judged by the pixels of a rendered picture, the others by the
 * material value, texture or mesh that they produce.
 */
#include "content/effects/RenderingEffectsScene.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Picture.h"
#include "services/effects/GradientTexture.h"
#include "services/effects/TWLiquidWobble.h"
#include "services/effects/TWTubeRenderer.h"
#include "services/effects/TWWater.h"
#include "support/EngineTest.h"

namespace {

class RenderingEffects : public EngineTest {
protected:
    RenderingEffects() {
        Scenes::Register("Effects", content::BuildRenderingEffectsScene);
        Scenes::Load("Effects");
        RunFrames(10);
    }
};

TEST_F(RenderingEffects, WaterIsDeepInTheMiddleAndFoamsAtTheShore) {
    Texture picture = picture::Take();
    // Projects a world point through the main camera and reads the pixel there, so a check can
    // name places in the scene.
    auto colorAt = [&](Vec3 point) {
        Vec3 pixel = Camera::Main()->WorldToScreenPoint(point);
        return picture.Pixel(int(pixel.x), int(pixel.y));
    };
    // The darker of two points counts, so one bright spot in the middle does not fail the test.
    EXPECT_LT(std::min(colorAt({0, 0, -1}).r, colorAt({0, 0, -1.4f}).r), 0.3f);
    EXPECT_GT(colorAt({0, 0, -5.15f}).b, 0.95f);
}

TEST_F(RenderingEffects, APauseLeavesTheWobbleAsItIs) {
    auto wobble = [] { return FindComponent<TWLiquidWobble>()->meshRenderer->SharedMaterial()->GetFloat("_WobbleX"); };
    float before = wobble();
    EXPECT_NE(before, 0);
    Time::SetScale(0);
    RunFrames(3);
    EXPECT_EQ(wobble(), before);
    Time::SetScale(1);
    RunFrames(2);
    // NaN compares unequal to everything, so the next check alone would accept a wobble ruined by
    // a division by a zero time step.
    EXPECT_TRUE(std::isfinite(wobble()));
    EXPECT_NE(wobble(), before);
}

// Black and white give grey shades, so the red channel is enough. A rate of -1 spreads the change
// evenly in steps of 0.25, 0.5 narrows it to the middle texel, and 1 makes a hard edge. The
// portrait shades begin with white because row 0 is the bottom one.
TEST_F(RenderingEffects, GradientsRunFromTheTopOrTheLeft) {
    using Orientation = GradientTexture::Orientation;
    struct Case {
        Orientation orientation;
        float widthRate;
        std::array<float, 5> shades;
    };
    GradientTexture& gradient = *FindComponent<GradientTexture>();
    gradient.dimensions = {5, 5};
    gradient.Color1 = Color::Black;
    gradient.Color2 = Color::White;
    for (const Case& c :
         {Case{Orientation::Landscape, -1, {0, 0.25f, 0.5f, 0.75f, 1}}, Case{Orientation::Portrait, 0.5f, {1, 1, 0.5f, 0, 0}},
          Case{Orientation::Landscape, 1, {0, 0, 0, 1, 1}}}) {
        gradient.orientation = c.orientation;
        gradient.gradientWidthRate = c.widthRate;
        gradient.RegenerateTexture();
        for (int i = 0; i < 5; ++i) {
            Color texel = gradient.material->MainTexture()->Pixel(c.orientation == Orientation::Landscape ? i : 0,
                                                                  c.orientation == Orientation::Portrait ? i : 0);
            EXPECT_NEAR(texel.r, c.shades[i], 0.01f) << c.widthRate << " at " << i;
        }
    }
}

TEST_F(RenderingEffects, ATubeFollowsItsPointsAsTheyComeAndGo) {
    TWTubeRenderer& tube = *FindComponent<TWTubeRenderer>();
    TWTubeController& controller = *FindComponent<TWTubeController>();
    EXPECT_LT(Distance(tube.endCap->Position(), controller.points.back()->Position()), 0.02f);

    controller.UpdateRope(false);
    EXPECT_FALSE(tube.MeshRenderer()->IsEnabled());
    tube.Owner().SetPosition({0, 7, 0});
    tube.sides = 4;
    tube.radiusOne = 1;
    tube.radiusTwo = 0;
    tube.SetPositions({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    const Mesh& mesh = *tube.MeshRenderer()->mesh;
    // Six indices for each quad, with four sides on each of three rings, make 72.
    ASSERT_EQ(mesh.Indices().size(), 6u * 4 * 3);
    // Indices 18 to 23 are the fourth quad of the first ring. It closes the tube by joining the
    // last vertices, 3 and 7, to the first ones, 0 and 4.
    EXPECT_EQ(std::vector(mesh.Indices().begin() + 18, mesh.Indices().begin() + 24), (std::vector<uint32_t>{3, 4, 7, 0, 4, 3}));
    Vec3 side = Normalized(Cross(vec::Right, {0.123564f, 0.34675f, 0.756892f}));
    const Vertex& middle = mesh.Vertices()[4];
    // Vertex 4 opens the middle ring. Its world point (1, 0, 0) becomes (1, -7, 0) in a mesh whose
    // owner stands at height 7, and the radius halfway between 1 and 0 is 0.5.
    EXPECT_LT(Distance(middle.position, Vec3(1, -7, 0) + side * 0.5f), 1e-4f);
    EXPECT_GT(Dot(middle.normal, side), 0.5f);
    EXPECT_EQ(middle.uv, Vec2(0, 0.5f));

    // With no points left, the end cap keeps its last place.
    tube.SetPositions({});
    EXPECT_EQ(tube.endCap->Position(), Vec3(2, 0, 0));
}

}  // namespace
