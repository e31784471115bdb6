/*
 * Fills a scene with a pond, bobbing objects, a hose, a moving flask and two gradient boards, in
 * front of its own camera. Each helper creates its objects straight in the scene. Shapes come from
 * named cached meshes, while the water and liquid materials are made anew for each build. Floating
 * things share one bobbing helper, which hands back the object so that a mesh or the hose can be
 * tied to it.
 */
#include "content/effects/RenderingEffectsScene.h"

#include "content/Palette.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tween.h"
#include "services/effects/GradientTexture.h"
#include "services/effects/TWLiquidWobble.h"
#include "services/effects/TWTubeRenderer.h"
#include "services/effects/TWWater.h"

namespace content {
namespace {

constexpr Color Sand = Color::Hex(0xF0D394);

void AddCamera(Scene& scene) {
    GameObject& eye = scene.CreateObject("Camera", {0, 9, -13}).LookAt({0, 1.5f, 1});
    // Above any other camera that is loaded.
    eye.Add<Camera>().depth = 10;
    eye.Add<TWWaterCameraDepthTextureMode>().depthTextureMode = DepthTextureMode::Depth;
    eye.Add<TWWaterNormalsReplacementShader>().normalsShader = "normals";
}

void AddPond(Scene& scene) {
    auto basin = CachedMesh("PondBasin", [](MeshBuilder& m) {
        // Points are radius and height, from the outer plain at 0.4 down to the middle at -2. The
        // stretch by 1.25 makes the pond longer along z, so the rim of radius 5.4 measures 10.8 by
        // 13.5.
        m.Lathe({{80, 0.4f}, {5.4f, 0.4f}, {4.2f, 0}, {2.8f, -1.3f}, {0, -2}}, 32, 180).Scale(1, 1, 1.25f).Paint(Sand);
        m.Sphere(1.2f, 6).Faceted().Move(-1.4f, -0.4f, 2.4f).Paint(Color::Hex(0xA9A6B8));
    });
    AddMesh(scene.CreateObject("Basin"), basin, Material::StandardMatte());

    auto water = std::make_shared<Material>("water");
    water->SetBlend(Blend::Alpha);
    water->SetColor("_ShallowColor", Color::Hex(0x6FE6E0, 0.6f));
    water->SetColor("_DeepColor", Color::Hex(0x1C86DE, 0.92f));
    water->SetFloat("_DeepDistance", 2.5f);
    water->SetFloat("_FoamDistance", 0.3f);
    // At 11 by 14 the sheet reaches just past the rim, so its edges lie hidden under sand that is
    // 0.4 higher.
    AddMesh(scene.CreateObject("Water"), CachedMesh("PondWater", [](MeshBuilder& m) { m.Plane({11, 14}); }), water);
}

GameObject& AddBobbing(Scene& scene, const char* name, Vec3 position, float height) {
    GameObject& object = scene.CreateObject(name, position);
    auto& bob = object.Add<TWWaterBob>();
    bob.height = height;
    bob.period = 2.2f;
    return object;
}

/// A hose that floats on a row of bobbing points.
void AddHose(Scene& scene) {
    GameObject& hose = scene.CreateObject("Hose");
    auto& tube = hose.Add<TWTubeRenderer>();
    tube.useTwoRadius = tube.useCaps = true;
    tube.radiusOne = 0.28f;
    tube.radiusTwo = 0.12f;
    tube.meshRenderer = AddMesh(hose, nullptr, Material::Lit(palette::Offer, 0.8f));
    auto cap = CachedMesh("HoseCap", [](MeshBuilder& m) { m.Sphere(0.6f).Paint(palette::Money); });
    tube.startCap = AddMesh(hose.CreateChild("Start cap"), cap).Owner();
    tube.endCap = AddMesh(hose.CreateChild("End cap"), cap).Owner();

    auto& controller = hose.Add<TWTubeController>();
    controller.tubeRenderer = tube;
    controller.updateRope = true;
    // The points are objects in the scene, not children of the hose, and their order is the hose's
    // course. Since they keep bobbing, `updateRope` is on so that the hose follows.
    for (Vec3 point : outline::Spline({{-2.6f, 0.2f, -2}, {-1, 0.5f, -3.4f}, {1, 0.4f, -2.6f}, {2.6f, 0.2f, -3}}, 3))
        controller.points.push_back(AddBobbing(scene, "Hose point", point, 0.07f));
}

void AddFlask(Scene& scene) {
    GameObject& flask = scene.CreateObject("Flask", {-2, 3.6f, 1});
    auto glass = CachedMesh("Flask", [](MeshBuilder& m) {
        m.Sphere(1.1f, 20);
        // The neck starts at radius 0.35 and height 1.03, about 1.09 from the centre, so its lower
        // edge sits just inside the sphere of 1.1 and leaves no gap.
        m.Lathe({{0.35f, 1.03f}, {0.32f, 1.7f}, {0.42f, 1.8f}});
    });
    AddMesh(flask, glass, Material::Glass(Color::White.WithAlpha(0.2f)));

    auto liquid = std::make_shared<Material>("liquid");
    liquid->doubleSided = true;
    liquid->renderType.clear();
    liquid->SetMainColor(palette::Slime);
    liquid->SetColor("_TopColor", Lerp(palette::Slime, Color::White, 0.45f));
    liquid->SetFloat("_Level", 0.1f);
    auto& wobble = flask.Add<TWLiquidWobble>();
    // Radius 1 inside glass of 1.1 keeps the two surfaces apart. Both meshes are added to the
    // flask, so they move together, and the wobble gets the liquid's renderer alone.
    wobble.meshRenderer = AddMesh(flask, CachedMesh("Liquid", [](MeshBuilder& m) { m.Sphere(1, 20); }), liquid);
    // Goes from -2 to 2 and back in 3.2 seconds, without end, which keeps the liquid stirred.
    tween::MoveX(flask, 2, 1.6f).SetEase(Ease::InOutSine).SetLoops(Tween::Forever, Loop::Yoyo);
}

void AddGradientBoard(Scene& scene, float x, GradientTexture::Orientation orientation, GradientTexture::ColorLerp lerp) {
    GameObject& board = scene.CreateObject("Gradient", {x, 3.4f, 9});
    auto& gradient = board.Add<GradientTexture>();
    gradient.dimensions = {64, 64};
    gradient.material = Material::Unlit();
    gradient.orientation = orientation;
    gradient.colorLerp = lerp;
    gradient.Color1 = palette::Money;
    gradient.Color2 = palette::Ad;
    // The board has to draw with the very material given to the gradient. Both boards ask for the
    // same mesh name, so the builder mustn't depend on this method's arguments.
    AddMesh(board, CachedMesh("GradientBoard", [](MeshBuilder& m) { m.Quad({4.5f, 6}); }), gradient.material);
}

}  // namespace

void BuildRenderingEffectsScene(Scene& scene) {
    AddCamera(scene);
    AddPond(scene);
    AddMesh(AddBobbing(scene, "Ring", {1.6f, 0.05f, 0.5f}, 0.12f),
            CachedMesh("PondRing", [](MeshBuilder& m) { m.Torus(0.8f, 0.32f, 20, 10).Paint(palette::Warning).Gloss(0.8f); }));
    AddMesh(AddBobbing(scene, "Ball", {-1.4f, 0.1f, -0.6f}, 0.18f),
            CachedMesh("PondBall", [](MeshBuilder& m) { m.Sphere(0.55f, 16).Paint(palette::Money).Gloss(0.8f); }));
    AddHose(scene);
    AddFlask(scene);
    // Boards 4.5 wide, centred 2.6 to either side, leave a gap of 0.7 in the middle.
    AddGradientBoard(scene, -2.6f, GradientTexture::Orientation::Portrait, GradientTexture::ColorLerp::RGBLerp);
    AddGradientBoard(scene, 2.6f, GradientTexture::Orientation::Landscape, GradientTexture::ColorLerp::HSVLerp);
}

}  // namespace content
