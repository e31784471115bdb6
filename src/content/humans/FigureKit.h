#pragma once

#include "content/humans/Skeleton.h"
#include "platform/render/MeshBuilder.h"

namespace content {

/// The colours of a figure's body.
struct Outfit {
    Color skin;
    Color top;
    Color bottom;
    Color shoes;
    Color upperArm = top;
    Color forearm = skin;
    Color hands = skin;
    Color thigh = bottom;
    Color shin = bottom;
};

enum class Expression { Gasp, Scowl, Shades };

/// Puts a skinned human figure together from body parts and clothes.
class FigureKit {
public:
    /// A coarse figure is for the distance: it has stick limbs and no face.
    FigureKit(MeshBuilder& mesh, const Physique& physique, bool isCoarse) : mesh(mesh), physique(physique), isCoarse(isCoarse) {}

    MeshBuilder& mesh;
    const Physique& physique;

    /// All below the neck.
    void Body(const Outfit& outfit);
    void Head(Color skin, Expression expression);
    /// The crown and the back of the head.
    void Hair(Color color);
    void Beard(Color color);
    void Moustache(Color color);
    void Skirt(Color color);
    void Belt(Color color, Color buckle, float height = 0.08f);
    void ShoulderPads(Color color, float radius);
    /// A slab on the chest, or for a negative `facing` on the back.
    MeshPart Plate(Vec3 size, float facing, Vec2 offset = {});
    void Cape(Color color);

    /// Fixes a part that was modelled about the centre of the head to the head.
    static MeshPart OnHead(MeshPart part) { return part.Move(HeadCentre).Bone(joint::Head); }

private:
    void Trunk(const Outfit& outfit);
    void Limbs(const Outfit& outfit, int side);
    void StickLimbs(const Outfit& outfit, int side);
    void Eyes(Expression expression);
    int Sides(int wanted) const { return isCoarse ? wanted * 2 / 3 : wanted; }

    const bool isCoarse;
};

/// Headwear, modelled about the centre of the head.
namespace headwear {

/// A shell over the crown, tipped back to clear the eyes.
MeshPart Shell(MeshBuilder& mesh, float thickness, float tilt = 16);
/// A flat oval that is tipped like a shell: a peak when it is pushed forward, otherwise a brim.
MeshPart Brim(MeshBuilder& mesh, Vec2 radii, float forward = 0, float tilt = 16);

}  // namespace headwear

}  // namespace content
