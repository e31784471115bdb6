/*
 * Builds the saucer and the cone of light that the portals are made of. The hull and the light are
 * cached meshes, so every saucer and beam shares them and differs by scale alone. A beam is a
 * particle system that carries its light as a child, so moving or switching off the particle
 * object takes both along.
 */
#include "content/effects/Effects.h"
#include "content/parts/PartKit.h"
#include "game/ufo/Ufo.h"
#include "platform/core/Assets.h"

namespace content::parts {
namespace {

void BuildSaucer(MeshBuilder& m) {
    constexpr int Sides = 24, Lamps = 10;
    m.Lathe({{0.7f, -0.45f}, {1.4f, -0.32f}, {1.9f, -0.1f}}, Sides).Paint(Iron);
    m.Lathe({{1.9f, -0.1f}, {2.02f, 0}, {1.9f, 0.12f}}, Sides, 90).Paint(palette::Offer);
    m.Lathe({{1.9f, 0.12f}, {1.45f, 0.36f}, {0.9f, 0.5f}}, Sides).Paint(Color::Hex(0xE6E9FA));
    m.Torus(0.92f, 0.1f, Sides, 5).Move(0, 0.5f, 0).Paint(palette::Offer);
    m.Dome(0.88f, 16).Move(0, 0.5f, 0).Gradient(Color::Hex(0x1FB5C9), Color::Hex(0xB8FFF4)).Glow(0.4f);
    m.Lathe({{0, -0.62f}, {0.5f, -0.56f}, {0.7f, -0.45f}}, Sides).Paint(Beam).Glow();
    // Each lamp is moved out to the hull first and then turned about the axis, 36 degrees per
    // step. At a radius of 1.58 the upper hull is 0.29 high, which is where the lamps are centred.
    // The count has to stay even, or two neighbours would share a colour where the ring closes.
    for (int i = 0; i < Lamps; ++i)
        m.Sphere(0.15f, 6)
            .Move(0, 0.29f, 1.58f)
            .Rotate(0, 360.f * float(i) / Lamps, 0)
            .Paint(i % 2 ? palette::Money : palette::Go)
            .Glow();
    m.All().Gloss(0.85f);
}

/// One unit high and in radius.
void BuildLight(MeshBuilder& m) {
    m.Lathe({{1, 0}, {0.36f, 1}}, 24).Gradient(Beam.WithAlpha(0.22f), Beam.WithAlpha(0.6f));
    // The caller stretches these heights with the beam: at 4.6 high the disc lies 0.037 above the
    // foot and the ring 0.046, which keeps the layers apart.
    m.Disc(1, 24).Move(0, 0.008f, 0).Paint(Beam.WithAlpha(0.45f));
    m.Lathe({{1.04f, 0.01f}, {0.92f, 0.01f}}, 24).Paint(Color::White.WithAlpha(0.9f));
}

}  // namespace

GameObject& AddSaucer(GameObject& parent, Vec3 position, float size) {
    GameObject& craft = parent.CreateChild("Ufo", position);
    // Size and spin belong to the inner model, so a caller can turn the returned object without
    // touching either.
    AddModel(craft, "Saucer", BuildSaucer).SetLocalScale(size).Add<Ufo>();
    return craft;
}

ParticleSystem& AddBeam(GameObject& parent, Vec3 foot, float radius, float height, bool rising) {
    constexpr float Seconds = 1.3f;
    ParticleSystem& motes = AddParticles(parent, "Beam");
    motes.Owner().SetLocalPosition(foot);
    motes.loop = motes.playOnEnable = motes.localSpace = true;
    motes.emissionRate = 8 * radius;
    motes.shape = rising ? EmitterShape::Cone(0, radius * 0.6f) : EmitterShape::Box({radius, height, radius});
    motes.lifetime = Seconds;
    // A rising mote covers the full height in its lifetime, 4.6 / 1.3 = 3.5 a second; a falling
    // one covers half of it.
    motes.startSpeed = (rising ? height : -height / 2) / Seconds;
    motes.startSize = {0.25f, 0.55f};
    motes.sizeOverLife = Curve::Linear({{0, 0}, {0.2f, 1}, {1, 0.3f}});
    motes.picture = ParticlePicture::Sparkle;

    const auto light = Assets::Cached<Material>("BeamLight", [] { return Material::Unlit(Color::White, Blend::Alpha); });
    AddMesh(motes.Owner().CreateChild("Light").SetLocalScale({radius, height, radius}), CachedMesh("BeamLight", BuildLight),
            light);
    return motes;
}

}  // namespace content::parts
