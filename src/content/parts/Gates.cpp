/*
 * Builds the gates that stand across a lane, with their frames, materials and two kinds of armour.
 * AddGate makes what any gate needs and returns it; BuildStatGate then adds texts, planks and
 * slime blobs. The frame mesh has three submeshes, and the material handler holds a positive and a
 * negative set of materials in the same order. Texts hang from the frame and so follow its scale,
 * while the armour hangs from the root and does not.
 */
#include "content/effects/Effects.h"
#include "content/parts/PartKit.h"
#include "content/parts/PartTuning.h"
#include "content/ui/Kit.h"
#include "game/gates/Gate.h"
#include "game/gates/GateArmor.h"
#include "game/gates/GateMaterialHandler.h"
#include "platform/core/Assets.h"

namespace content::parts {
namespace {

constexpr float PostRadius = 0.2f;
constexpr float HeaderHeight = 0.95f;
constexpr float ArmorWidth = 4.3f;
constexpr float ArmorZ = -0.75f;

// The order is that of the list in FrameMaterials, where an index picks the material. Change both
// together.
enum GateSubMesh { Painted, Trim, Pane };

void BuildFrame(MeshBuilder& m, float width) {
    // The posts are set in by their radius, so their outer sides are flush with the header: at
    // width 4 they stand at 1.8 and reach 2. The pane ends at the header's lower edge.
    const float postX = width / 2 - PostRadius, paneTop = GateHeaderY - HeaderHeight / 2;
    m.Cylinder({postX, 0, 0}, {postX, paneTop, 0}, PostRadius, PostRadius, 10).MirrorX().Gloss(0.6f).SubMesh(Painted);
    m.Box({width, HeaderHeight, 0.55f}, 0.18f, 2).Move(0, GateHeaderY, 0).Gloss(0.6f).Glow(0.25f).SubMesh(Painted);
    m.Box({0.46f, 0.35f, 0.8f}, 0.1f).Move(postX, 0.17f, 0).MirrorX().Paint(Chalk).SubMesh(Trim);
    m.Cylinder(PostRadius + 0.05f, 0.2f, 10).Move(postX, paneTop - 0.08f, 0).MirrorX().Paint(Chalk).SubMesh(Trim);
    m.Quad({2 * postX, paneTop})
        .Move(0, paneTop / 2, 0)
        .Gradient(Color::White.WithAlpha(0.85f), Color::White.WithAlpha(0.4f))
        .SubMesh(Pane);
}

// Materials are cached under the look's name, and so is the mesh in AddGate. A name must therefore
// stand for one colour, paleness and width.
MaterialList FrameMaterials(const GateLook& look) {
    return *Assets::Cached<MaterialList>("Gate" + look.name, [&] {
        const auto pane = Material::Unlit(Lerp(look.color, Color::White, look.paleness), Blend::Alpha);
        pane->sortingOrder = -1;  // under the pictures in front of it
        return MaterialList{Material::Lit(look.color), Material::Standard(), pane};
    });
}

/// Inactive until the gate raises it.
template <class Armor> Armor& AddArmor(GameObject& gate, std::string name) {
    GameObject& root = gate.CreateChild(std::move(name), {0, 0, ArmorZ}).SetActive(false);
    AddBody(root, "GateArmor");
    AddTrigger(root, {ArmorWidth, 3, 0.5f}, {}, "Gate");
    Armor& armor = root.Add<Armor>();
    armor.armorText = kit::WorldLabel(root, "", {0, 0.75f, -0.7f}, 1.15f, 2.6f, palette::Money);
    return armor;
}

void BuildPlank(MeshBuilder& m) {
    m.Box({ArmorWidth, 0.42f, 0.16f}, 0.05f).Gradient(Wood.Shaded(0.8f), Wood);
    m.Sphere(0.07f, 6).Move(ArmorWidth / 2 - 0.3f, 0, -0.08f).MirrorX().Paint(Iron);
}

GateArmor& AddPlanks(GameObject& gate) {
    struct Plank {
        float y, z, tilt;
    };
    // Three planks lie nearly level and two cross them. The crossing ones stand 0.17 and 0.34
    // further forward, a little more than the plank's thickness of 0.16, so that they do not cut
    // into each other.
    constexpr Plank Planks[] = {{0.26f, 0, 0}, {0.72f, 0, -1.5f}, {1.18f, 0, 2}, {0.75f, -0.17f, 13}, {0.75f, -0.34f, -13}};
    GateArmor& armor = AddArmor<GateArmor>(gate, "Planks");
    for (const Plank& plank : Planks) {
        // Each plank has a rigid body of its own, which lets it move apart from the rest.
        Rigidbody& body = AddLoosePiece(armor.Owner(), "GatePlank", BuildPlank, {0, plank.y, plank.z});
        body.Owner().SetLocalEuler({0, 0, plank.tilt});
        armor.gateBarriers.push_back(body);
    }
    return armor;
}

void BuildBlob(MeshBuilder& m) {
    m.Ellipsoid({1, 0.9f, 0.65f}, 12).Gradient(palette::Slime.Shaded(0.7f), palette::Slime).Gloss(1).Glow(0.15f);
    m.Sphere(0.24f, 6).Move(-0.45f, 0.6f, -0.3f).Paint(Lerp(palette::Slime, Color::White, 0.45f)).Gloss(1);
}

GateSlimeArmor& AddBlobs(GameObject& gate) {
    struct Blob {
        float x, y, size;
    };
    // One big blob and a pair beside it cover the foot. Higher up the blobs shrink and keep to the
    // sides, at x 1.85 and beyond, which leaves the number in the middle readable.
    constexpr Blob Blobs[] = {{0, 0.55f, 0.95f},     {-1.25f, 0.45f, 0.8f}, {1.25f, 0.45f, 0.8f}, {-1.85f, 1.2f, 0.5f},
                              {1.85f, 1.25f, 0.52f}, {-1.95f, 1.9f, 0.36f}, {1.95f, 1.95f, 0.34f}};
    GateSlimeArmor& armor = AddArmor<GateSlimeArmor>(gate, "Slime");
    for (const Blob& blob : Blobs)
        armor.slimeRoots.push_back(AddModel(armor.Owner(), "GateBlob", BuildBlob, {blob.x, blob.y, 0}).SetLocalScale(blob.size));
    return armor;
}

/// What each unit of damage adds, beside an arrow that points up.
Text& AddIncreaseTag(GameObject& frame) {
    constexpr float Y = 0.55f;
    AddModel(frame, "GateArrow",
             [](MeshBuilder& m) {
                 for (float y : {-0.12f, 0.1f}) m.Extrude(Chevron(0.5f, 0.14f), 0.06f).Move(0, y, 0).Paint(Chalk).Glow(0.7f);
             },
             {-0.3f, Y, -0.1f});
    Text& label = kit::WorldLabel(frame, "", {0.1f, Y, -0.1f}, 0.65f);
    // Left alignment makes a longer number grow away from the arrow.
    label.alignment = anchor::Left;
    return label;
}

}  // namespace

Gate& AddGate(GameObject& root, const GateLook& look) {
    Gate& gate = root.Add<Gate>();
    AddBody(root, "Gate");
    // Narrower than the frame, so that brushing a post does not take the gate next door.
    gate.gateCollider = AddTrigger(root, {look.width - 0.6f, GateHeaderY, 0.6f}, {}, "Gate");
    gate.visualRoot = root.CreateChild("Visual");
    // Both names refer to one object. The shadow below is put on its parent, so scaling the frame
    // does not scale the shadow.
    gate.scaleAnimationRoot = gate.gateMainPart = gate.visualRoot->CreateChild("Frame");
    gate.targetRoot = root.CreateChild("Target", {0, 1.5f, 0});
    gate.collectParticles = AddSparkleBurst(*gate.targetRoot, look.color, 2.2f);
    AddShadow(*gate.visualRoot, {look.width + 0.6f, 1.6f}, 0.8f).strength = 0.25f;

    GateMaterialHandler& materials = root.Add<GateMaterialHandler>();
    materials.positiveMaterials = FrameMaterials(look);
    // Only the materials of this look are used, so it needs no width; the mesh keeps that of the
    // gate's own look.
    materials.negativeMaterials = FrameMaterials({"Negative", Danger});
    materials.meshRenderer =
        AddMesh(*gate.scaleAnimationRoot, CachedMesh("Gate" + look.name, [&](MeshBuilder& m) { BuildFrame(m, look.width); }));
    // A gate starts out positive, with the handler holding both sets for a later change.
    materials.meshRenderer->SetSharedMaterials(materials.positiveMaterials);
    materials.particle = gate.collectParticles;
    gate.materialHandler = materials;
    return gate;
}

void BuildStatGate(GameObject& root) {
    Gate& gate = AddGate(root, {"Stat", palette::Ad});
    GameObject& frame = *gate.scaleAnimationRoot;
    gate.slideSpeed = PartTuning::Get().gateSlideSpeed;
    gate.titleText = kit::WorldLabel(frame, "", {0, GateHeaderY + 0.08f, GateFaceZ}, 0.74f, 4);
    gate.valueText = kit::WorldLabel(frame, "", {0, 2, -0.1f}, 1.8f, 3.6f);
    gate.shootIncreaseText = AddIncreaseTag(frame);
    // Both armours are built for each stat gate and start inactive.
    gate.gateNormalArmor = AddPlanks(root);
    gate.gateSlimeArmor = AddBlobs(root);
}

}  // namespace content::parts
