/*
 * Models five guns and a bullet from simple shapes and wires them to the shooter components. A
 * hand gets all five guns at once, as inactive children of one grip. They share a single muzzle
 * point and a single flash there, so each barrel has to end at the same spot. The bullet comes as
 * a template, whose builder takes damage, speed and radius from the human tuning.
 */
#include "content/humans/Weapons.h"

#include "content/Palette.h"
#include "content/effects/Effects.h"
#include "content/humans/HumanTuning.h"
#include "game/shooters/HumanShooterBullet.h"
#include "game/shooters/HumanShooterWeapon.h"
#include "platform/render/GroundShadow.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"

namespace content {
namespace {

constexpr Color Gunmetal = Color::Hex(0x454B63), Wood = Color::Hex(0xB9682F), Sand = Color::Hex(0xD9B677);
constexpr Color Green = Color::Hex(0x5F8038), Silver = Color::Hex(0xB8C2D4), Orange = Color::Hex(0xFF8A2B);
/// Guns are modelled with the grip at the origin, pointing along +z, and all end here.
constexpr Vec3 Muzzle{0, 0.11f, 0.78f};

// The tilt comes before the move, so the block turns in place and y and z still say where it
// stands. x stays 0, on the gun's middle plane.
MeshPart Block(MeshBuilder& mesh, Vec3 size, float y, float z, float pitch = 0) {
    return mesh.Box(size).Rotate(pitch, 0, 0).Move(0, y, z);
}

// The parts that the guns have in common. The barrel starts at z 0.3, inside the body, which ends
// at 0.14 + 0.23 = 0.37, so no gap shows between them. The tip is 1.4 times as wide as the barrel:
// a bore of 0.035 gives 0.049.
void Frame(MeshBuilder& mesh, Color body, Color stock, float bore) {
    mesh.Box({0.13f, 0.17f, 0.46f}, 0.03f).Move(0, Muzzle.y, 0.14f).Paint(body);
    Block(mesh, {0.09f, 0.17f, 0.22f}, 0.08f, -0.18f, -10).Paint(stock);
    mesh.Cylinder({0, Muzzle.y, 0.3f}, Muzzle, bore, bore, 6).Paint(Gunmetal);
    mesh.Cylinder(Muzzle - Vec3(0, 0, 0.08f), Muzzle + Vec3(0, 0, 0.01f), bore * 1.4f, bore * 1.4f, 6).Paint(Orange);
}

void Bullpup(MeshBuilder& mesh) {
    Frame(mesh, Green, Green, 0.035f);
    Block(mesh, {0.06f, 0.05f, 0.46f}, 0.31f, 0.2f).Paint(Gunmetal);
    // The posts reach from y 0.18 to 0.3, which sinks them into both the body, whose top is at
    // 0.195, and the rail, whose underside is at 0.285.
    for (float z : {0.f, 0.4f}) Block(mesh, {0.06f, 0.12f, 0.06f}, 0.24f, z).Paint(Gunmetal);
    Block(mesh, {0.07f, 0.18f, 0.1f}, -0.06f, -0.16f).Paint(Gunmetal);
}

void WoodenRifle(MeshBuilder& mesh) {
    Frame(mesh, Gunmetal, Wood, 0.035f);
    Block(mesh, {0.12f, 0.13f, 0.22f}, Muzzle.y, 0.47f).Paint(Wood);
    Block(mesh, {0.07f, 0.28f, 0.11f}, -0.08f, 0.28f, -28).Paint(Orange);
}

void DesertRifle(MeshBuilder& mesh) {
    Frame(mesh, Sand, Gunmetal, 0.04f);
    Block(mesh, {0.07f, 0.24f, 0.12f}, -0.07f, 0.25f, -10).Paint(Gunmetal);
    Block(mesh, {0.04f, 0.12f, 0.05f}, 0.2f, 0.62f).Paint(Gunmetal);
}

void ScopedCarbine(MeshBuilder& mesh) {
    Frame(mesh, Gunmetal, Gunmetal, 0.045f);
    mesh.Cylinder({0, 0.25f, 0.02f}, {0, 0.25f, 0.32f}, 0.045f, 0.065f, 6).Paint(Silver);
    Block(mesh, {0.07f, 0.2f, 0.11f}, -0.06f, 0.24f).Paint(Silver);
}

void Shotgun(MeshBuilder& mesh) {
    Frame(mesh, Silver, Wood, 0.065f);
    mesh.Cylinder({0, 0.01f, 0.34f}, {0, 0.01f, 0.62f}, 0.07f, 0.07f, 6).Paint(Wood);
}

/// In the order of `WeaponType`.
constexpr std::pair<const char*, void (*)(MeshBuilder&)> Guns[] = {
    {"Famas", Bullpup}, {"Ak47", WoodenRifle}, {"Galil", DesertRifle}, {"M4A1", ScopedCarbine}, {"Benelli", Shotgun}};

/// Large and bright, since the player has to see it coming.
void BulletMesh(MeshBuilder& mesh) {
    constexpr int Fins = 3;
    // The casing and the nose are built along y, and the quarter turn about x lays them along z.
    // The casing runs 0.05 past the nose's base, so the two overlap.
    mesh.Lathe({{0, -0.4f}, {0.27f, -0.4f}, {0.27f, 0.05f}}, 10).Rotate(90, 0, 0).Paint(palette::Money).Glow(0.4f);
    mesh.Dome(0.3f, 10).Scale(1, 1.5f, 1).Rotate(90, 0, 0).Paint(palette::Warning).Glow(0.6f).Gloss(0.9f);
    // Each fin moves out from the axis first and then turns about it, to 0, 120 and 240 degrees.
    // Turning first would leave the fins side by side.
    for (int i = 0; i < Fins; ++i)
        mesh.Box({0.05f, 0.2f, 0.28f}).Move(0, 0.33f, -0.32f).Rotate(0, 0, 360.f * i / Fins).Paint(palette::Warning).Glow(0.5f);
}

}  // namespace

HumanShooterWeaponSystem& AddWeapons(GameObject& hand) {
    // The quarter turn takes the models' +z onto the hand's y axis.
    GameObject& grip = hand.CreateChild("Weapons").SetLocalEuler({90, 0, 0});
    GameObject& tip = grip.CreateChild("Muzzle", Muzzle);
    // The flash hangs on the tip and not on a gun, so it does not depend on which gun is active.
    ParticleSystem& flash = AddImpact(tip, palette::Money, 0.8f);

    auto& system = grip.Add<HumanShooterWeaponSystem>();
    // The guns are pushed in the order of the table, so a gun's place in the system's list is also
    // its `WeaponType`. A new gun needs the same place in both.
    for (auto [name, model] : Guns) {
        GameObject& gun = grip.CreateChild(name).SetActive(false);
        AddMesh(gun, CachedMesh(std::string("Gun/") + name, model));
        auto& weapon = gun.Add<HumanShooterWeapon>();
        weapon.shootTip = tip;
        weapon.bulletFireEffect = flash;
        system.weapons.push_back(weapon);
    }
    return system;
}

Template<HumanShooterBullet> BulletTemplate() {
    // The tuning is fetched once, when the template is made, but its fields are read each time the
    // builder runs.
    return {"Bullet", [tuning = HumanTuning::Get()](GameObject& root) {
                auto& bullet = root.Add<HumanShooterBullet>();
                bullet.damage = tuning->bulletDamage;
                bullet.projectileSpeed = tuning->bulletSpeed;
                bullet.projectileRadius = tuning->bulletRadius;
                bullet.hitMask = {"Player"};
                // Only the mesh hangs on the spinner. The shadow and the trail belong to the root,
                // so turning the spinner does not turn them.
                bullet.rotateRoot = root.CreateChild("Spinner");
                AddMesh(*bullet.rotateRoot, CachedMesh("Bullet", BulletMesh));
                AddShadow(root, {0.8f, 1.2f});
                bullet.trailRenderers = {AddTrail(root, palette::Warning, 0.55f, 0.35f)};
            }};
}

}  // namespace content
