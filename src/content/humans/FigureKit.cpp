/*
 * Models a figure's body, face, hair and clothes as parts of one mesh, each tied to the joint that
 * carries it. Sizes come from the `Physique`, so clothes fit any build as long as they use the
 * same radii and heights as the trunk. Parts of the head are modelled about its centre and then
 * brought into place by `OnHead`; features of the face first go through `OnFace`. For a coarse
 * figure the limbs become sticks, the face is left out and round parts get fewer sides.
 */
#include "content/humans/FigureKit.h"

namespace content {
namespace {

constexpr Color Ink = Color::Hex(0x23203A);
constexpr Color MouthRed = Color::Hex(0x8A2437);
constexpr float WaistHeight = 0.62f;
constexpr float ChestHeight = 0.86f;
/// The trunk is this much flatter from front to back.
constexpr float TrunkDepth = 0.86f;
/// Headwear sits this far above the centre of the head.
constexpr float HatLine = 0.09f;

/// Lays a part that faces +z on the head, `right` and `up` degrees from the middle of the face.
MeshPart OnFace(MeshPart part, float right, float up, float lift = 0) {
    // Pushes the part out to just under the skin, so its rim leaves no gap, and then turns it
    // about the head's centre. `up` is negated because a positive turn about x tips +z downwards.
    return part.Move(0, 0, HeadRadius - 0.012f + lift).Rotate(-up, right, 0);
}

/// A slightly domed oval that faces +z.
MeshPart Spot(MeshBuilder& mesh, Vec2 radii, float height = 0.025f) {
    // The dome is made upright with a radius of 1, so it is scaled first and then laid over to
    // face +z. That turns `radii.y` into the height on the face.
    return mesh.Lathe({{1, 0}, {0.7f, 0.7f}, {0, 1}}, 8, 90).Scale(radii.x, height, radii.y).Rotate(90, 0, 0);
}

}  // namespace

void FigureKit::Body(const Outfit& outfit) {
    Trunk(outfit);
    for (int side : BothSides) {
        if (isCoarse)
            StickLimbs(outfit, side);
        else
            Limbs(outfit, side);
    }
}

void FigureKit::Trunk(const Outfit& outfit) {
    const float belly = physique.belly;
    const float chest = physique.chest;
    mesh.Lathe({{0, 0.42f}, {belly * 0.78f, 0.48f}, {belly * 0.9f, WaistHeight}}, Sides(10), 90)
        .Scale(1, 1, TrunkDepth)
        .Paint(outfit.bottom)
        .Bone(joint::Hips);
    // The top begins 0.03 below the waist and is wider there than the trousers, so the two overlap
    // without a gap.
    mesh.Lathe({{belly, WaistHeight - 0.03f}, {belly * 1.04f, 0.73f}, {chest * 1.04f, 0.92f}, {chest * 0.78f, 1.05f}, {0, 1.12f}},
               Sides(10), 90)
        .Scale(1, 1, TrunkDepth)
        .Gradient(outfit.top.Shaded(0.88f), outfit.top)
        .Weigh([](Vec3 position) {
            // Blends the top from the hips to the spine so that it bends at the waist. At the
            // waist, 0.62, the spine has (0.62 - 0.55) / 0.25 = 0.28 of the weight; from 0.8 up it
            // has all of it.
            return BoneWeight{joint::Hips, joint::Spine, InverseLerp(0.55f, 0.8f, position.y)};
        });
}

// The joints of a limb are numbered in a row, so `bone + 1` is where a segment ends and `+ 2` is
// the hand or foot.
void FigureKit::Limbs(const Outfit& outfit, int side) {
    const auto segment = [&](int bone, float fromRadius, float toRadius, Color color) {
        mesh.Capsule(physique.JointPosition(bone), physique.JointPosition(bone + 1), fromRadius, toRadius, 6)
            .Paint(color)
            .Bone(bone);
    };
    // A plain tube is enough below the elbow and the knee: it starts narrower than the capsule
    // above it ends, so its open end is hidden inside.
    const auto sleeve = [&](int bone, float fromRadius, float toRadius, Color color) {
        mesh.Cylinder(physique.JointPosition(bone), physique.JointPosition(bone + 1), fromRadius, toRadius, 6)
            .Paint(color)
            .Bone(bone);
    };
    const int arm = joint::Arm(side);
    segment(arm, physique.arm * 1.2f, physique.arm * 1.05f, outfit.upperArm);
    sleeve(arm + 1, physique.arm * 0.92f, physique.arm * 0.82f, outfit.forearm);
    mesh.Sphere(physique.arm * 1.25f, 6).Move(physique.JointPosition(arm + 2)).Paint(outfit.hands).Bone(arm + 2);

    const int leg = joint::Thigh(side);
    segment(leg, physique.leg * 1.2f, physique.leg * 1.05f, outfit.thigh);
    sleeve(leg + 1, physique.leg * 0.95f, physique.leg * 0.85f, outfit.shin);
    // Half of an ellipsoid standing on the ground. The shift of 0.05 puts more of it before the
    // ankle: the toe reaches 0.24, the heel -0.14.
    mesh.Dome(1, 8)
        .Scale(physique.leg * 1.3f, 0.16f, 0.19f)
        .Move(physique.JointPosition(leg + 2).x, 0, 0.05f)
        .Paint(outfit.shoes)
        .Bone(leg + 2);
    // Closes the shoe from below, where the dome is open. It is flipped to face down, as soles
    // show when the figure runs.
    mesh.Disc(1, 8)
        .Flip()
        .Scale(physique.leg * 1.3f, 1, 0.19f)
        .Move(physique.JointPosition(leg + 2).x, 0, 0.05f)
        .Paint(outfit.shoes.Shaded(0.7f))
        .Bone(leg + 2);
}

void FigureKit::StickLimbs(const Outfit& outfit, int side) {
    const auto stick = [&](int bone, float radius, Color color) {
        const Vec3 top = physique.JointPosition(bone);
        // The stick runs on past its lower joint by one radius to overlap the next. With 4 sides
        // its flats lie at about 0.71 of the radius, and the factor of 1.3 brings them back to
        // 0.92.
        mesh.Cylinder(top, physique.JointPosition(bone + 1) + vec::Down * radius, radius * 1.3f, radius * 1.3f, 4)
            .Paint(color)
            .Bone(bone);
    };
    stick(joint::Arm(side), physique.arm, outfit.upperArm);
    stick(joint::Arm(side) + 1, physique.arm, outfit.forearm);
    stick(joint::Thigh(side), physique.leg, outfit.thigh);
    stick(joint::Thigh(side) + 1, physique.leg, outfit.shin);
}

void FigureKit::Head(Color skin, Expression expression) {
    // `Sides` cuts a coarse head from 14 sides to 14 * 2 / 3 = 9.
    OnHead(mesh.Sphere(HeadRadius, Sides(14)).Paint(skin));
    if (isCoarse) return;
    // The nose takes the skin's colour with less green and blue, so it comes out redder on any
    // skin.
    OnHead(OnFace(Spot(mesh, {0.045f, 0.036f}, 0.06f), 0, -10).Paint(skin * Color{1, 0.84f, 0.8f}));
    Eyes(expression);
    // A gasp is an almost round mouth, the other expressions have a flat line.
    const Vec2 mouth = expression == Expression::Gasp ? Vec2(0.07f, 0.06f) : Vec2(0.1f, 0.025f);
    OnHead(OnFace(Spot(mesh, mouth), 0, -29).Paint(MouthRed));
}

void FigureKit::Eyes(Expression expression) {
    if (expression == Expression::Shades) {
        // One lens is modelled and `MirrorX` adds the other. The lenses stand in for the eyes, so
        // nothing more is drawn.
        OnHead(OnFace(Spot(mesh, {0.135f, 0.095f}, 0.04f), 20, 4, 0.004f).MirrorX().Paint(Ink).Gloss(1));
        return;
    }
    OnHead(OnFace(Spot(mesh, {0.092f, 0.108f}, 0.035f), 20, 4).MirrorX().Paint(Color::White).Glow(0.35f));
    // Lifted by 0.028 to stand out from the white, and set 2 degrees nearer the middle, which
    // draws the gaze together.
    OnHead(OnFace(Spot(mesh, {0.048f, 0.058f}), 18, 5, 0.028f).MirrorX().Paint(Ink).Gloss(0.9f));
    // The brow is tilted before it is mirrored, so the two slant in opposite directions.
    if (expression == Expression::Scowl)
        OnHead(OnFace(mesh.Box({0.2f, 0.06f, 0.05f}).Rotate(0, 0, 22), 19, 17, 0.025f).MirrorX().Paint(Ink));
}

void FigureKit::Hair(Color color) {
    OnHead(
        mesh.Lathe({{0.35f, -0.06f}, {0.405f, -0.02f}, {0.39f, 0.15f}, {0.29f, 0.3f}, {0.14f, 0.39f}, {0, 0.41f}}, Sides(12), 90)
            .Rotate(-40, 0, 0)
            .Gradient(color.Shaded(0.8f), color)
            .Gloss(0.35f));
}

void FigureKit::Beard(Color color) {
    OnHead(mesh.Ellipsoid({0.3f, 0.24f, 0.2f}, 8).Move(0, -0.32f, 0.2f).Gradient(color.Shaded(0.8f), color));
    Moustache(color);
}

void FigureKit::Moustache(Color color) {
    OnHead(OnFace(Spot(mesh, {0.12f, 0.048f}, 0.07f).Rotate(0, 0, -18), 15, -21, 0.005f).MirrorX().Paint(color));
}

void FigureKit::Skirt(Color color) {
    // The outline starts on the axis, so the skirt is closed underneath. Its hem stands out 0.15
    // beyond the belly to leave the thighs room.
    mesh.Lathe({{0, 0.42f}, {physique.belly + 0.15f, 0.38f}, {physique.belly + 0.09f, 0.53f}, {physique.belly * 0.98f, 0.68f}},
               10)
        .Scale(1, 1, 0.93f)
        .Paint(color)
        .Bone(joint::Hips);
}

void FigureKit::Belt(Color color, Color buckle, float height) {
    const float radius = physique.belly * 1.07f;
    mesh.Cylinder(radius, height, 10).Scale(1, 1, TrunkDepth).Move(0, WaistHeight, 0).Paint(color).Bone(joint::Hips);
    // The belt's front is at its radius times the trunk's depth; the buckle is sunk 0.01 into it.
    Spot(mesh, {height * 0.95f, height * 0.7f}, 0.04f)
        .Move(0, WaistHeight, radius * TrunkDepth - 0.01f)
        .Paint(buckle)
        .Gloss(0.9f)
        .Bone(joint::Hips);
}

void FigureKit::ShoulderPads(Color color, float radius) {
    // Modelled on the right and mirrored. The pads hang on the spine, so they stay put when the
    // arms swing.
    const Vec3 shoulder = physique.JointPosition(joint::ArmR);
    mesh.Dome(radius, 8)
        .Rotate(0, 0, -22)
        .Move(shoulder + Vec3(0.03f, 0, 0))
        .MirrorX()
        .Paint(color)
        .Gloss(0.6f)
        .Bone(joint::Spine);
}

MeshPart FigureKit::Plate(Vec3 size, float facing, Vec2 offset) {
    // Measures from the bulkier of chest and belly, so the slab clears both. A slab 0.1 thick has
    // its centre 0.03 outside that surface and its inner face 0.02 inside it.
    const float surface = std::max(physique.chest, physique.belly * 0.92f) * TrunkDepth + size.z * 0.3f;
    // Less than half of the thinnest side, so bevels from opposite edges cannot meet.
    const float bevel = std::min({size.x, size.y, size.z}) * 0.3f;
    return mesh.Box(size, bevel).Move(offset.x, ChestHeight + offset.y, Sign(facing) * surface).Bone(joint::Spine);
}

void FigureKit::Cape(Color color) {
    const float back = std::max(physique.chest, physique.belly) * TrunkDepth;
    const float top = physique.chest * 0.9f;
    // The outline hangs down from y = 0, so the turn swings the hem backwards, clear of the legs,
    // while the top edge stays at the shoulders. Turning after the move would shift the whole
    // cape.
    mesh.Extrude({{-top, 0}, {-top - 0.2f, -0.72f}, {0, -0.8f}, {top + 0.2f, -0.72f}, {top, 0}}, 0.06f, 0.02f)
        .Rotate(18, 0, 0)
        .Move(0, 1.07f, 0.04f - back)
        .Gradient(color.Shaded(0.8f), color)
        .Bone(joint::Spine);
}

namespace headwear {

// Comes back unpainted and still about the head's centre, so the result suits both `OnHead` and a
// loose helmet that is hung on the head joint.
MeshPart Shell(MeshBuilder& mesh, float thickness, float tilt) {
    return mesh.Dome(HeadRadius + thickness, 12).Scale(1, 0.88f, 1).Move(0, HatLine, 0).Rotate(-tilt, 0, 0);
}

MeshPart Brim(MeshBuilder& mesh, Vec2 radii, float forward, float tilt) {
    // Raised and tilted in the same way as `Shell`: give both the same `tilt`, or the brim comes
    // away from the crown.
    return mesh.Lathe({{0, -0.015f}, {1, 0}, {0, 0.06f}}, 12)
        .Scale(radii.x, 1, radii.y)
        .Move(0, HatLine, forward)
        .Rotate(-tilt, 0, 0);
}

}  // namespace headwear

}  // namespace content
