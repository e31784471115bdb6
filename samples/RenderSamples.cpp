/*
 * Registers three samples of the renderer: a display of mesh recipes, a display of materials with
 * swaying stalks, and a tour of virtual cameras. AddStand gives the exhibits their places, and
 * Swinger, driven by the clock alone, supplies the motion in all three. The camera sample builds
 * the shapes scene first and then adds its cameras to it, so a change to BuildShapes shows in
 * both.
 */
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/GroundShadow.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Projector.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/render/VirtualCamera.h"
#include "samples/Sample.h"

namespace {

constexpr Color Lime = Color::Hex(0x7BD84A), Teal = Color::Hex(0x2FD0B5), Blue = Color::Hex(0x38A1F3);
constexpr Color Violet = Color::Hex(0xA45CF2), Coral = Color::Hex(0xFF5A5F), Gold = Color::Hex(0xFFC629);

/// Swings its object about an axis.
class Swinger : public Component {
public:
    Vec3 axis = vec::Forward;
    float degrees = 20;
    // In radians. Objects with different phases sway out of step.
    float phase = 0;

private:
    // One swing to and fro takes pi seconds, about 3.1. The local rotation is replaced in every
    // frame, so a rotation set elsewhere on the same object is lost.
    void Update() override { Owner().SetLocalRotation(AngleAxis(degrees * std::sin(float(Time::Now()) * 2 + phase), axis)); }
};

/// Makes each of its virtual cameras live in turn.
class CameraTour : public Component {
public:
    // Must hold at least one camera by the first Update, because the turn is a remainder by their
    // number.
    std::vector<Ref<VirtualCamera>> cameras;

private:
    void Update() override {
        constexpr double SecondsEach = 3;
        // With three cameras, 7.5 seconds give 2.5, cut to 2, the third camera; at 10 seconds the
        // quotient 3 wraps to 0, the first.
        size_t turn = size_t(Time::Now() / SecondsEach) % cameras.size();
        for (size_t i = 0; i < cameras.size(); ++i) cameras[i]->SetEnabled(i == turn);
    }
};

/// The place of an exhibit, three to a row.
GameObject& AddStand(Scene& scene, int index) {
    // Index 5 is column 2 of row 1, so it stands at x = 2.3, z = 2.9. The lift of 0.8 suits shapes
    // that are modelled around their own origin.
    GameObject& stand = scene.CreateObject("Exhibit", Vec3(index % 3 - 1, 0, index / 3) * Vec3(2.3f, 0, 2.9f) + vec::Up * 0.8f);
    AddShadow(stand, {1.6f, 1.6f});
    return stand;
}

void BuildShapes(Scene& scene) {
    const std::function<void(MeshBuilder&)> shapes[] = {
        [](MeshBuilder& m) { m.Box(Vec3(1.4f), 0.25f, 2).Paint(Coral).Gloss(0.5f); },
        [](MeshBuilder& m) { m.Sphere(0.8f, 20).Paint(Violet).Gloss(1); },
        [](MeshBuilder& m) {
            m.Capsule({-0.4f, -0.3f, 0}, {0.5f, 0.6f, 0}, 0.5f, 0.25f, 12).Paint(Lime).Gloss(0.7f);
        },
        [](MeshBuilder& m) { m.Cylinder(0.7f, 1.4f, 16, 0.12f).Gradient(Blue, Teal); },
        [](MeshBuilder& m) { m.Cone(0.75f, 1.7f, 16).Move(0, -0.8f, 0).Paint(Gold); },
        [](MeshBuilder& m) { m.Torus(0.6f, 0.25f, 20, 10).Rotate(-40, 0, 0).Paint(Coral).Gloss(0.9f); },
        [](MeshBuilder& m) { m.Extrude(outline::Star(5, 0.95f, 0.5f), 0.4f, 0.1f).Paint(Gold).Gloss(0.8f); },
        [](MeshBuilder& m) {
            // The outline starts and ends at x = 0, on the axis it is turned about, which closes
            // the shape at both ends.
            m.Lathe(outline::Spline2D({{0, -0.8f}, {0.7f, -0.5f}, {0.25f, 0.4f}, {0.4f, 0.8f}, {0, 0.7f}}), 16).Paint(Teal);
        },
        [](MeshBuilder& m) {
            // The points lie on the positive side of x only; MirrorX supplies the other side.
            m.Tube(outline::Spline({{0.2f, -0.6f, 0}, {0.7f, 0, 0}, {0.3f, 0.5f, 0}, {0.6f, 1.1f, 0}}), 0.25f, 0.06f)
                .Gradient(Violet, Coral)
                .MirrorX();
        },
        [](MeshBuilder& m) { m.Sphere(0.8f, 6).Faceted().Paint(Blue); },
        [](MeshBuilder& m) { m.Box(Vec3(1.3f)).Paint(Lime); },
        [](MeshBuilder& m) { m.Dome(0.8f).Deform([](Vec3 p) { return p + vec::Right * p.y * p.y; }).Paint(Gold).Glow(0.6f); },
    };
    AddSampleCamera(scene, {0, 9, -8}, {0, 0, 4});
    AddSampleGround(scene);
    for (int i = 0; const auto& shape : shapes) {
        GameObject& stand = AddStand(scene, i);
        // The number in the name keeps the recipes apart in the cache. The counter steps here,
        // after AddStand has used it.
        AddMesh(stand, CachedMesh(fmt::format("SampleShape{}", i++), shape));
        stand.Add<Swinger>().axis = vec::Up;
    }
}

// Builds a chain of bones, each a child of the one before, and a tube skinned to them. Every bone
// swings one radian of phase behind its parent, so a wave runs up the stalk, and since a child
// inherits its parent's rotation, the sway adds up towards the tip.
void AddSwayingStalk(GameObject& root, float phase) {
    constexpr int BoneCount = 6;
    constexpr Vec3 Tip{0, 3, 0};
    std::vector<Ref<GameObject>> bones;
    for (int i = 0; i < BoneCount; ++i) {
        // Six bones leave five gaps, so each step is 3 / 5 = 0.6 and the last bone sits at the
        // tip.
        bones.push_back(i == 0 ? root.CreateChild("Bone") : bones.back()->CreateChild("Bone", Tip / (BoneCount - 1)));
        bones.back()->Add<Swinger>().phase = phase - float(i);
    }
    auto& skin = root.Add<SkinnedMeshRenderer>();
    // The stalks share this mesh by name, so its recipe must not use the phase. The tube runs
    // straight from the root to Tip, just as the bones are laid out before they swing.
    skin.mesh = CachedMesh("SampleStalk", [&](MeshBuilder& m) {
        m.Tube(outline::Line({}, Tip, 15), 0.4f, 0.08f, 10).Gradient(Teal, Lime).Gloss(0.9f).BoneChain(0, BoneCount, {}, Tip);
    });
    skin.SetSharedMaterial(Material::Standard());
    // The order matters: the list runs from root to tip, as BoneChain numbers its bones from 0.
    skin.SetBones(bones);
}

void BuildMaterials(Scene& scene) {
    // Five pairs of bands up the texture: uv.y = 0.05 gives 0.25 and is white, 0.15 gives 0.75 and
    // is coral with no alpha.
    auto stripes =
        Texture::Generate(64, 64, [](Vec2 uv) { return Repeat(uv.y * 5, 1) < 0.5f ? Color::White : Coral.WithAlpha(0); });
    // The lines below pick materials by index, so a new one belongs at the end.
    MaterialList materials{Material::Matte(Violet), Material::Lit(Violet, 1), Material::Unlit(Violet),
                           Material::Lit(),         Material::Lit(Gold),      Material::Glass(Blue.WithAlpha(0.3f))};
    materials[3]->SetMainTexture(stripes);
    materials[4]->SetMainTexture(stripes);
    // The coral bands have an alpha of 0, below this cutoff, and become holes. The inside of the
    // ball can be seen through them, hence both sides are drawn.
    materials[4]->SetFloat("_Cutoff", 0.5f);
    materials[4]->doubleSided = true;

    AddSampleCamera(scene, {0, 6, -10}, {0, 1, 4});
    AddSampleGround(scene);
    RenderSettings::Get().fogStart = 20;
    // The camera stands at z = -10 and the ground ends at z = 32, so the fog is complete 42 units
    // away, where the floor stops.
    RenderSettings::Get().fogEnd = 42;
    auto ball = CachedMesh("SampleBall", [](MeshBuilder& m) { m.Sphere(0.8f, 20); });
    for (int i = 0; const auto& material : materials) AddMesh(AddStand(scene, i++), ball, material);
    // The index also serves as the phase, so the five stalks sway out of step.
    for (int i = 0; i < 5; ++i) AddSwayingStalk(scene.CreateObject("Stalk", Vec3(2 * i - 4, 0, 9)), float(i));
    auto& ring = scene.CreateObject("Ring").Add<Projector>();
    ring.orthographicSize = 1.4f;
    ring.tint = Blue;
}

void BuildCameras(Scene& scene) {
    BuildShapes(scene);
    // Relies on the camera being the first object that BuildShapes creates. Anything created
    // before it would receive the brain instead.
    GameObject& rig = scene.Roots().front()->Add<CameraBrain>().Owner();
    GameObject& pivot = scene.CreateObject("Pivot");
    pivot.Add<Swinger>().axis = vec::Up;
    // Six units out on a pivot that swings 20 degrees either way, the target sweeps about 2 units
    // to each side.
    GameObject& target = pivot.CreateChild("Target", {0, 3, 6});
    AddMesh(target, CachedMesh("SampleTarget", [](MeshBuilder& m) { m.Sphere(0.4f).Paint(Coral).Glow(); }));

    auto& tour = rig.Add<CameraTour>();
    for (Vec3 angles : {Vec3(25, 0, 0), Vec3(70, 0, 0), Vec3(15, 150, 0)}) {
        GameObject& object = scene.CreateObject("Virtual camera").SetLocalEuler(angles);
        object.Add<CameraFraming>().damping = vec::One;
        // The camera joins the list only on the next line, so a size of 1 means the second camera:
        // that one alone shakes.
        object.Add<CameraNoise>().amplitude = tour.cameras.size() == 1 ? 0.3f : 0;
        tour.cameras.push_back(object.Add<VirtualCamera>());
        tour.cameras.back()->follow = target;
    }
}

const Sample shapes("shapes", "The mesh kit", BuildShapes);
const Sample materials("materials", "Materials, skinning, fog, shadows and the projector", BuildMaterials);
const Sample cameras("cameras", "Virtual cameras that follow, blend and shake", BuildCameras);

}  // namespace
