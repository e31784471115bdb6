/*
 * Models the alien's jelly body in code and assembles it from three pieces: trunk, head and tail.
 * AddBodyModel makes the trunk and head of one stretch level as separate objects, so that the
 * trunk can change length without distorting the head, and AddBodyTail makes a tail that fits all
 * levels. The pieces meet because they share the trunk's radius and a colouring by height. Meshes
 * are cached under names built from what they depend on, the skin and for trunk and head also the
 * level, so a new input to a shape must go into its name as well.
 */
#include "content/alien/BodyModels.h"

#include "content/Palette.h"
#include "content/alien/LimbPlaces.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "player/body/AlienEyes.h"
#include "player/body/BodyController.h"
#include "player/body/BodyModel.h"

namespace content {
namespace {

// Trunk and tail are turned with the same number of sides and the same start angle, so that their
// edges line up at the joint.
constexpr int Sides = 20;
constexpr float TrunkRadius = 0.68f;
constexpr Vec3 HeadRadii{0.9f, 0.82f, 0.86f};
constexpr float HeadLift = 0.12f;
/// The right eye, from the middle of the head.
constexpr Vec3 EyePosition{0.44f, 1.16f, 0.12f};
constexpr float EyeRadius = 0.37f;

struct Colors {
    Color back;
    Color belly;
    Color spots;
    Color iris;
};

Colors ColorsOf(BodySkin skin) {
    if (skin == BodySkin::Mini) return {Color::Hex(0xFF8FC7), Color::Hex(0xE8579F), Color::Hex(0xFFE3F1), Color::Hex(0x38A1F3)};
    return {Color::Hex(0xB46BFF), Color::Hex(0x7A3BE0), Color::Hex(0xEBD2FF), Color::Hex(0x5BD13F)};
}

/// Lighter on the back and faintly lit from within. It goes by height, so that the pieces of a body match where they meet.
void Jelly(MeshPart part, const Colors& colors) {
    // Blends from the belly colour at a height of -0.4 to the back colour at 0.6, with an even mix
    // at 0.1.
    part.Paint([&](const Vertex& vertex) { return Lerp(colors.belly, colors.back, InverseLerp(-0.4f, 0.6f, vertex.position.y)); })
        .Gloss(1)
        .Glow(0.18f);
}

/// A pale blister on the skin at `point`, which faces `outwards`.
MeshPart Spot(MeshBuilder& m, Vec3 point, Vec3 outwards, float radius, const Colors& colors) {
    // Flattening has to come before aiming, while the dome's axis is still y; afterwards it would
    // squash the spot in the wrong direction. The last shift sinks it by 14% of its radius, so
    // that the rim does not stand off the curved skin.
    return m.Dome(radius, 10)
        .Scale(1, 0.4f, 1)
        .Aim(outwards)
        .Move(point - outwards * (radius * 0.14f))
        .Paint(colors.spots)
        .Gloss(1)
        .Glow(0.3f);
}

void BuildMouth(MeshBuilder& m) {
    // The mouth is a dark ellipsoid sunk into the head, not a hole. Its middle is at z 0.66 and
    // its half depth 0.24, so it reaches 0.9, just proud of the head's 0.86.
    const Vec3 middle(0, -0.1f, HeadRadii.z - 0.2f);
    m.Ellipsoid({0.5f, 0.3f, 0.24f}).Move(middle).Paint(Color::Hex(0x4A1450));
    m.Ellipsoid({0.26f, 0.12f, 0.14f}, 8).Move(middle + Vec3(0, -0.15f, 0.11f)).Paint(Color::Hex(0xFF7A9C));
    m.Cone(0.09f, 0.2f, 6).Aim(vec::Down).Move(middle + Vec3(0.2f, 0.2f, 0.18f)).Paint(Color::White).MirrorX();
}

void BuildHead(MeshBuilder& m, int stretchLevel, const Colors& colors) {
    Jelly(m.Ellipsoid(HeadRadii, Sides), colors);
    // The stalk ends at EyePosition, where AddEyes puts the eyeball, so the two move together when
    // that constant changes.
    const std::vector<Vec3> stalk = outline::Spline({{0.26f, 0.5f, 0.1f}, {0.33f, 0.8f, 0.1f}, EyePosition}, 3);
    Jelly(m.Tube(
               stalk, [](float along) { return Lerp(0.3f, 0.13f, along * 1.7f); }, 10)
              .MirrorX(),
          colors);
    BuildMouth(m);

    for (const auto& [direction, radius] : {std::pair{Vec3(0, 0.75f, -0.66f), 0.17f},
                                            {Vec3(0.6f, 0.6f, -0.5f), 0.12f},
                                            {Vec3(-0.66f, 0.58f, -0.42f), 0.14f},
                                            {Vec3(0.86f, 0.48f, 0), 0.09f}})
        Spot(m, Normalized(direction) * HeadRadii, Normalized(direction), radius, colors);

    // Each longer body has one more pair of horns.
    for (int horn = 0; horn < stretchLevel; ++horn) {
        // Later pairs sit farther back: at level 3 the z values before normalising are 0.45, 0.03
        // and -0.39. Level 0 has no horns.
        const Vec3 direction = Normalized(Vec3(0.85f, 0.55f, 0.45f - 0.42f * float(horn)));
        // A unit direction times the radii is a point on the head's surface; the factor 0.94
        // buries the foot of the horn a little.
        m.Cone(0.13f, 0.4f, 8).Aim(direction).Move(direction * HeadRadii * 0.94f).Paint(colors.spots).Gloss(0.8f).MirrorX();
    }
}

/// A trunk of plump segments, modelled at the length that it has in the merge area and then squeezed to a depth scale of 1.
void BuildTrunk(MeshBuilder& m, int stretchLevel, const Colors& colors) {
    constexpr int RingsPerSegment = 6;
    constexpr float Bulge = 0.075f;
    const int segments = stretchLevel + 2;
    // A body whose merge area length is shorter than its length on the run is modelled at the
    // latter.
    const float length = std::max(BodyLength(stretchLevel), BodyController::RunScale * BodyModel::LengthPerScale);

    std::vector<Vec2> profile;
    for (int ring = 0; ring <= segments * RingsPerSegment; ++ring) {
        const float along = float(ring) / RingsPerSegment;
        // Gives one bulge to a segment: the radius is 0.755 in its middle and falls back to 0.68
        // at its borders. Both ends of the trunk are borders, so they have the plain radius with
        // which the tail begins.
        profile.emplace_back(TrunkRadius + Bulge * std::abs(std::sin(along * Pi)), along / float(segments) * length);
    }
    Jelly(m.Lathe(profile, Sides, 180).Aim(vec::Forward), colors);

    for (int segment = 0; segment < segments; ++segment) {
        const Vec3 middle = vec::Forward * ((float(segment) + 0.5f) / float(segments) * length);
        const float side = segment % 2 == 0 ? 1 : -1;
        for (const auto& [lean, radius] : {std::pair{14.f, 0.17f}, {-30.f, 0.11f}}) {
            const Vec3 outwards = AngleAxis(lean * side, vec::Forward) * vec::Up;
            // Spots sit in the middle of a segment, where the bulge is at its fullest, hence the
            // full radius here.
            Spot(m, middle + outwards * (TrunkRadius + Bulge), outwards, radius, colors);
        }
    }
    // Brings all levels to the same length, so that a depth scale means the same for each. It must
    // stay last, as the steps above work in real lengths.
    m.All().Scale(1, 1, BodyModel::LengthPerScale / length);
}

void BuildTail(MeshBuilder& m, const Colors& colors) {
    // Starts 0.05 inside the trunk, so that no gap shows at the joint, and closes at radius 0.
    const std::vector<Vec2> profile =
        outline::Spline2D({{TrunkRadius, -0.05f}, {TrunkRadius, 0.2f}, {0.52f, 0.52f}, {0.26f, 0.76f}, {0, 0.86f}}, 2);
    Jelly(m.Lathe(profile, Sides, 180).Aim(vec::Back), colors);
    // Three fins, to tell the tail from the head at a glance.
    for (float spread : {-38.f, 0.f, 38.f})
        m.Capsule({0, 0.15f, -0.55f}, {0, 0.5f, -1.02f}, 0.2f, 0.07f)
            .Gradient(colors.back, colors.spots, vec::Back)
            .Gloss(1)
            .Glow(0.18f)
            .Rotate(0, spread, 0);
    Spot(m, {0.1f, 0.585f, -0.4f}, Normalized(Vec3(0.15f, 0.88f, -0.45f)), 0.13f, colors);
}

void BuildEyeball(MeshBuilder& m, const Colors& colors) {
    m.Sphere(EyeRadius, 16).Gloss(1).Glow(0.45f);
    // `height` is how far the lens's front tip lies from the eye's centre: the ellipsoid's half
    // depth is taken off to find its middle.
    const auto lens = [&](float radius, float height, Color color, Vec2 offset = {}) {
        m.Ellipsoid({radius, radius, radius * 0.5f}, 12)
            .Move(Vec3(offset, height - radius * 0.5f))
            .Paint(color)
            .Gloss(0.6f)
            .Glow(0.4f);
    };
    // Each layer's tip lies a little farther out than the last, at 0.39, 0.415 and 0.425, so that
    // the iris, pupil and glint do not hide one another.
    lens(0.25f, EyeRadius + 0.02f, colors.iris);
    lens(0.175f, EyeRadius + 0.045f, palette::Ink);
    lens(0.055f, EyeRadius + 0.055f, Color::White, {0.07f, 0.07f});
}

void AddEyes(GameObject& head, GameObject& mover, BodySkin skin) {
    const Colors colors = ColorsOf(skin);
    const auto eyeball = CachedMesh(fmt::format("Alien eye {}", int(skin)), [&](MeshBuilder& m) { BuildEyeball(m, colors); });
    // The lid cups the eye from below and in front, out of the viewer's way, and rolls over the top.
    const auto lid = CachedMesh(fmt::format("Alien lid {}", int(skin)), [&](MeshBuilder& m) {
        // The lid's radius is 0.06 more than the eyeball's, which clears the iris and pupil, as
        // they stand out by 0.02 and 0.045.
        m.Dome(EyeRadius + 0.06f, 16).Aim({0, -1, 0.55f}).Paint(colors.back).Gloss(1).Glow(0.18f);
    });

    AlienEyes& eyes = head.Add<AlienEyes>();
    eyes.body = mover;
    eyes.lidTravel = -180;
    // The right eye comes first in both lists, and an eyeball and its lid share an index.
    for (float side : {1.f, -1.f}) {
        const Vec3 position = EyePosition * Vec3(side, 1, 1);
        eyes.eyeballs.push_back(AddMesh(head.CreateChild("Eye", position), eyeball).Owner());
        eyes.lids.push_back(AddMesh(head.CreateChild("Lid", position), lid).Owner());
    }
}

}  // namespace

// Gives 0.8, 1, 1.2 and 1.4 for levels 0 to 3. AddBody divides by it, so its scale values for the
// merge area must keep using this same function.
float BodyGrowth(int stretchLevel) { return 0.8f + 0.2f * float(stretchLevel); }

BodyModel& AddBodyModel(GameObject& parent, GameObject& mover, int stretchLevel, BodySkin skin) {
    const Colors colors = ColorsOf(skin);
    const std::string name = fmt::format("Alien body {} {}", stretchLevel, int(skin));
    const float growth = BodyGrowth(stretchLevel);

    BodyModel& model = parent.CreateChild("Model", vec::Up * BodyHeight).Add<BodyModel>();
    model.startPos = model.Owner().CreateChild("Middle", vec::Forward * (BodyLength(stretchLevel) / 2));
    // The growth stretches all that hangs below the visual. Just level 0 is shown at first.
    model.visual = model.Owner().CreateChild("Visual").SetLocalScale({1, 1, growth}).SetActive(stretchLevel == 0);
    model.midModel = model.visual->CreateChild("Trunk").SetLocalScale({1, 1, BodyController::RunScale});
    // The trunk's mesh is LengthPerScale long, so this is the trunk's front end at the run scale.
    // A change of midModel's depth scale has to move the head too.
    model.headModel = model.visual->CreateChild("Head", {0, HeadLift, BodyController::RunScale * BodyModel::LengthPerScale});
    // Undoes the visual's stretch, so that the head keeps its round shape at each level.
    model.headModel->SetLocalScale({1, 1, 1 / growth});
    model.renderers = {
        AddMesh(*model.midModel, CachedMesh(name + " trunk", [&](MeshBuilder& m) { BuildTrunk(m, stretchLevel, colors); })),
        AddMesh(*model.headModel, CachedMesh(name + " head", [&](MeshBuilder& m) { BuildHead(m, stretchLevel, colors); })),
    };
    AddEyes(*model.headModel, mover, skin);
    return model;
}

GameObject& AddBodyTail(GameObject& parent, BodySkin skin) {
    // The tail has no part in the visual's growth, so it keeps its shape whichever model is shown.
    GameObject& tail = parent.CreateChild("Tail", vec::Up * BodyHeight);
    AddMesh(tail, CachedMesh(fmt::format("Alien tail {}", int(skin)), [&](MeshBuilder& m) { BuildTail(m, ColorsOf(skin)); }));
    return tail;
}

}  // namespace content
