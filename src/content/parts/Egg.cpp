/*
 * Makes the collectable egg: a spotted shell with a shadow, a slime splash and a round trigger on
 * a rigid body. The CollectedPiece on the root holds the speed, the visual and the particle.
 */
#include "content/effects/Effects.h"
#include "content/parts/PartKit.h"
#include "content/parts/PartTuning.h"
#include "content/parts/Parts.h"
#include "game/eggs/CollectedPiece.h"

namespace content {
namespace {

constexpr float Radius = 0.36f;

void BuildShell(MeshBuilder& m) {
    m.Group([&] {
         m.Sphere(Radius, 10).Gradient(Color::Hex(0xDDF7B0), parts::Chalk);
         for (int i = 0; i < 6; ++i) {
             // Spots step 62 degrees round the shell and alternate between two pitches, so they do
             // not line up in a ring.
             const Vec3 outwards = Euler(i % 2 ? -42 : 2, float(i) * 62, 0) * vec::Forward;
             m.Dome(0.11f, 6).Scale(1, 0.35f, 1).Move(0, Radius - 0.025f, 0).Aim(outwards).Paint(palette::Slime);
         }
     })
        .Deform([](Vec3 p) { return Vec3(p.x, p.y > 0 ? p.y * 1.5f : p.y * 0.9f, p.z); })
        .Gloss(0.8f)
        .Glow(0.2f);
}

}  // namespace

Template<CollectedPiece> EggTemplate() {
    return {"Egg", [](GameObject& root) {
                CollectedPiece& egg = root.Add<CollectedPiece>();
                egg.speedAtConveyor = PartTuning::Get().eggSpeed;
                egg.collectedPieceVisual = parts::AddModel(root, "Egg", BuildShell).Add<CollectedPieceVisual>();
                egg.particle = AddSlimeSplash(root, palette::Slime, 0.5f);
                AddShadow(egg.collectedPieceVisual->Owner(), Vec2(0.9f)).groundY = 0.05f;
                root.Add<Rigidbody>();
                SphereCollider& shell = root.Add<SphereCollider>();
                shell.isTrigger = true;
                shell.radius = Radius;
            }};
}

}  // namespace content
