/*
 * Builds the tentacle meshes from simple solids, one shape for each level and limb kind. A row of
 * the style table decides the tip, trim, rings and spikes, and the builder hangs these on the skin
 * at bone positions along -z. All parts take their place from the same taper, so they stay on the
 * surface when it changes. The posed mesh is the finished straight arm with each vertex bent
 * through a curve.
 */
#include "content/alien/TentacleMesh.h"

#include "content/Palette.h"
#include "content/alien/Limbs.h"
#include "platform/render/MeshBuilder.h"
#include "player/limbs/LimbVisualController.h"

namespace content {
namespace {

// The rig divides the same length into its bone spacing, so the skin and the bones line up at
// rest.
constexpr float TentacleLength = LimbVisualController::ArmLength;
// Sixteen bones leave fifteen gaps, so bone 15 sits exactly at the end of the limb.
constexpr int TipBone = TentacleBones - 1;
constexpr Color Ivory = palette::Card;
constexpr Color Cyan = palette::LimbGlow;

enum class Tip { Point, Fork, Arrow, Claws, Mace };

/// What tells one level from the next.
struct TentacleStyle {
    Color skin;
    /// Of rings, spikes and claws.
    Color trim;
    Tip tip = Tip::Point;
    int claws = 0;
    int rings = 0;
    float spikeLength = 0;
    bool glows = false;
};

// Row 0 is level 1. A field left out keeps its default, so the first row has a plain point and
// neither rings nor spikes. Pale() recognises the last row by its skin, so no other row may share
// that colour unless it should get cyan suckers too.
constexpr std::array<TentacleStyle, MaxLimbLevel> Styles = {{
    {.skin = palette::Limb(1), .trim = Color::Hex(0xC6F57A)},
    {.skin = palette::Limb(2), .trim = Color::Hex(0xA8FFE6), .tip = Tip::Fork, .rings = 1},
    {.skin = palette::Limb(3), .trim = Color::Hex(0xC4ECFF), .tip = Tip::Arrow, .rings = 3},
    {.skin = palette::Limb(4), .trim = Color::Hex(0xE4DBFF), .tip = Tip::Claws, .claws = 2, .rings = 2, .spikeLength = 0.14f},
    {.skin = palette::Limb(5), .trim = Ivory, .tip = Tip::Claws, .claws = 3, .rings = 2, .spikeLength = 0.2f},
    {.skin = palette::Limb(6), .trim = Ivory, .tip = Tip::Mace, .rings = 3, .spikeLength = 0.24f},
    {.skin = palette::Limb(7), .trim = Color::Hex(0x7A2E1C), .tip = Tip::Claws, .claws = 3, .rings = 3, .spikeLength = 0.3f},
    {.skin = palette::Limb(8),
     .trim = Color::Hex(0xFF6A2B),
     .tip = Tip::Claws,
     .claws = 4,
     .rings = 4,
     .spikeLength = 0.33f,
     .glows = true},
    {.skin = palette::Limb(9), .trim = Cyan, .tip = Tip::Claws, .claws = 4, .rings = 4, .spikeLength = 0.38f, .glows = true},
}};

/// Builds one tentacle. Everything but the skin is fixed to a single bone, so it keeps its shape when the limb stretches.
class TentacleBuilder {
public:
    // Levels count from 1. Level 0 wraps round to a huge index, and `at` then throws instead of
    // reading outside the table.
    TentacleBuilder(MeshBuilder& mesh, LimbTypes level, LimbType kind)
        : m(mesh),
          style(Styles.at(size_t(level) - 1)),
          isArm(kind == LimbType::Arm),
          growth(float(int(level) - 1) / (MaxLimbLevel - 1)) {}

    void Build() {
        AddSkin();
        for (int bone = 3; bone < TipBone; ++bone) AddSucker(bone);
        // Rings count back from the tip in threes: four of them land on bones 13, 10, 7 and 4. A
        // sixth would ask for bone -2, so a style can have five at most.
        for (int ring = 0; ring < style.rings; ++ring) AddRing(TipBone - 2 - 3 * ring);
        // Spikes take bones 5, 8, 11 and 14, one beyond each ring position, so the two never share
        // a bone.
        if (style.spikeLength > 0)
            for (int bone = 5; bone < TipBone; bone += 3) AddSpikes(bone);
        // The tip is modelled round the origin, pointing along -z, and only then moved to the
        // limb's end as one group.
        m.Group([&] { isArm ? AddWeapon() : AddFoot(); }).Gloss(0.8f).Move(At(TipBone)).Bone(TipBone);
    }

private:
    static float Along(int bone) { return float(bone) / TipBone; }
    static Vec3 At(int bone) { return vec::Back * (TentacleLength * Along(bone)); }

    float Radius(float along) const {
        // An arm tapers from 0.22 to 0.09 at level 1, and the highest level is a fifth thicker.
        // The exponent below 1 makes it slim a little sooner: halfway along, the radius is about
        // 0.150 instead of 0.155.
        return Lerp(isArm ? 0.22f : 0.27f, 0.09f, std::pow(along, 0.9f)) * Lerp(1.f, 1.2f, growth);
    }
    Color Pale() const { return style.skin == Styles.back().skin ? Cyan : Lerp(style.skin, Ivory, 0.75f); }
    void Trim(MeshPart part) const { part.Paint(style.trim).Gloss(0.7f).Glow(style.glows ? 0.85f : 0); }

    void AddSkin() {
        m.Tube(outline::Line(At(0), At(TipBone), TipBone), [&](float along) { return Radius(along); })
            .Gradient(style.skin.Shaded(0.85f), style.skin, vec::Back)
            .Gloss(0.75f)
            .BoneChain(0, TentacleBones, At(0), At(TipBone));
    }

    /// Suckers zigzag along the upper side.
    void AddSucker(int bone) {
        // Suckers shrink with the limb: on a level 1 arm the size is about 0.1 at bone 3 and 0.05
        // at bone 14.
        const float radius = Radius(Along(bone));
        const float size = radius * 0.52f;
        const Vec3 outwards = AngleAxis(bone % 2 == 0 ? 24 : -24, vec::Forward) * vec::Up;
        const Color hollow = Lerp(Pale(), style.skin.Shaded(0.6f), 0.8f);
        // The profile climbs to a rim and drops back to a lower centre, which makes the cup. The
        // paint test finds that centre by its place on the axis, so painting has to come before
        // the part is aimed and moved.
        m.Lathe({{size, -size * 0.5f}, {size * 0.85f, size * 0.4f}, {0, size * 0.2f}}, 6, 180)
            .Paint([&](const Vertex& vertex) { return vertex.position.x == 0 && vertex.position.z == 0 ? hollow : Pale(); })
            .Glow(style.glows ? 0.7f : 0.15f)
            .Aim(outwards)
            .Move(At(bone) + outwards * (radius * 0.92f))
            .Bone(bone);
    }

    void AddRing(int bone) {
        Trim(m.Torus(Radius(Along(bone)) + 0.005f, 0.05f, 8, 4).Aim(vec::Forward).Move(At(bone)).Bone(bone));
    }

    void AddSpikes(int bone) {
        const float radius = Radius(Along(bone));
        const float length = style.spikeLength * (isArm ? 1 : 0.7f);
        const Vec3 base = vec::Right * (radius * 0.7f);
        // The base lies inside the skin at 0.7 of the radius. Adding the other 0.3 here makes the
        // spike stand out from the surface by exactly `length`, whatever the thickness at that
        // bone.
        const Vec3 point = base + Vec3(length + radius * 0.3f, 0.04f, length * 0.45f);
        Trim(m.Cylinder(base, point, 0.06f + length * 0.12f, 0, 5).Move(At(bone)).MirrorX().Bone(bone));
    }

    // Legs end in this foot at every level; the style's tip counts for arms only.
    void AddFoot() {
        m.Ellipsoid(Vec3(0.2f, 0.2f, 0.13f) * Lerp(1.f, 1.25f, growth), 8).Paint(style.skin);
        Trim(m.Torus(0.17f * Lerp(1.f, 1.25f, growth), 0.055f, 8, 4).Aim(vec::Forward).Move(0, 0, -0.07f));
    }

    void AddWeapon() {
        switch (style.tip) {
            case Tip::Point:
                m.Tube({{0, 0, 0.02f}, {0, 0.02f, -0.14f}, {0, 0.09f, -0.27f}, {0, 0.2f, -0.34f}}, Radius(1), 0.025f)
                    .Gradient(style.skin, style.trim, vec::Back);
                break;
            case Tip::Fork:
                for (float spread : {-42.f, 0.f, 42.f})
                    m.Capsule(vec::Zero, vec::Back * 0.33f, Radius(1), 0.055f, 6)
                        .Gradient(style.skin, style.trim, vec::Back)
                        .Rotate(0, spread, 0);
                break;
            case Tip::Arrow:
                // Aiming comes before scaling, so the squash flattens the arrowhead's height. The
                // other way round it would shorten the point.
                m.Lathe({{0, -0.08f}, {0.3f, -0.1f}, {0.22f, 0.15f}, {0, 0.5f}}, 8)
                    .Gradient(style.skin, style.trim)
                    .Aim(vec::Back)
                    .Scale(1, 0.55f, 1);
                break;
            case Tip::Claws: AddClaws(); break;
            case Tip::Mace: AddMace(); break;
        }
    }

    void AddClaws() {
        const float size = Lerp(0.75f, 1.3f, growth);
        m.Sphere(0.19f * size, 8).Paint(style.skin);
        if (style.glows) Trim(m.Sphere(0.11f * size, 6).Move(0, 0, -0.24f * size));
        // The talon bows out to x 0.29 and returns to 0.12, so the claws close in on the middle.
        const std::vector<Vec3> talon = {{0.1f, 0, -0.02f}, {0.27f, 0, -0.15f}, {0.29f, 0, -0.34f}, {0.12f, 0, -0.56f}};
        for (int claw = 0; claw < style.claws; ++claw) {
            // Two claws face each other at 0 and 180 degrees. Three would start sideways, so they
            // turn back by 30: -30, 90 and 210 put one on top and two below.
            const float turn = 360.f * float(claw) / float(style.claws) + (style.claws == 3 ? -30 : 0);
            Trim(m.Tube(talon, 0.09f, 0, 5).Scale(size).Rotate(0, 0, turn));
        }
    }

    void AddMace() {
        m.Sphere(0.26f, 8).Move(0, 0, -0.12f).Paint(style.skin);
        Trim(m.Cone(0.1f, 0.5f, 5).Aim(vec::Back).Move(0, 0, -0.12f));
        for (int spike = 0; spike < 6; ++spike)
            Trim(m.Cone(0.13f, 0.5f, 5).Aim({1, 0, -0.3f}).Rotate(0, 0, 60.f * float(spike)).Move(0, 0, -0.12f));
    }

    MeshBuilder& m;
    const TentacleStyle& style;
    const bool isArm;
    /// 0 at the first level, 1 at the last.
    const float growth;
};

/// Stands a straight tentacle up in an S, with its suckers towards -z.
Vec3 StandInCurl(Vec3 position) {
    constexpr int Steps = 24;
    const float distance = -position.z;
    // The lean from upright, in radians. It runs through 5.6 of a full wave's 6.28, so the limb
    // bends one way and then the other, by at most 0.75.
    const auto lean = [](float travelled) { return 0.75f * std::sin(travelled / TentacleLength * 5.6f + 0.4f); };
    Vec3 spine(0, 0.2f, 0);
    for (int step = 0; step < Steps; ++step) {
        // Sampling the middle of each step follows the curve better than sampling its start. With
        // a distance of 2.4, the steps are 0.1 long and the samples fall at 0.05, 0.15 and so on.
        const float angle = lean(distance * (float(step) + 0.5f) / Steps);
        spine += Vec3(-std::sin(angle), std::cos(angle), 0) * (distance / Steps);
    }
    const float angle = lean(distance);
    // The minus sign on x makes this a pure rotation of the cross-section. A plus would mirror the
    // mesh and turn its triangles inside out.
    return (spine - Vec3(std::cos(angle), std::sin(angle), 0) * position.x + vec::Back * position.y) * 0.8f;
}

}  // namespace

std::shared_ptr<Mesh> TentacleMesh(LimbTypes level, LimbType kind) {
    return CachedMesh(fmt::format("Tentacle {} {}", int(level), int(kind)),
                      [&](MeshBuilder& m) { TentacleBuilder(m, level, kind).Build(); });
}

std::shared_ptr<Mesh> PosedLimbMesh(LimbTypes level) {
    return CachedMesh(fmt::format("Posed tentacle {}", int(level)), [&](MeshBuilder& m) {
        // This asks for a second cached mesh while the first is still being built, so CachedMesh
        // has to allow nested calls.
        const std::shared_ptr<Mesh> straight = TentacleMesh(level, LimbType::Arm);
        m.Add(straight->Vertices(), straight->Indices()).Deform(StandInCurl);
    });
}

}  // namespace content
