/*
 * Makes the road pads that change speed, as templates to be built later. PadTemplate sets a rim
 * around the middle of the pad, lays an arrowed face on it and, for slime, goo, then gives the
 * face's renderer to the Booster on the root. The green and red materials take another path:
 * AddBoosterMaterials puts them on a handler object in the scene.
 */
#include "content/parts/PartKit.h"
#include "content/parts/PartTuning.h"
#include "game/boosters/Booster.h"
#include "game/boosters/BoosterMaterialHandler.h"
#include "game/road/AdaptiveLevelItem.h"
#include "platform/core/Assets.h"
#include "platform/core/Random.h"
#include "platform/render/Texture.h"
#include "platform/scene/Scene.h"

namespace content::parts {
namespace {

/// A pad runs forward from its origin.
constexpr Vec2 PadSize{2.8f, 9};
constexpr float ArrowsOnPad = 4;

std::shared_ptr<Material> PadMaterial(Color color) {
    const auto material = Material::Unlit(color);
    material->SetTexture(
        BoosterMaterialHandler::detailTexName, Texture::Generate(64, 64, [](Vec2 uv) {
            const float side = std::abs(uv.x - 0.5f);
            // The side term bends a straight band into an arrow. In the middle the band centres on
            // v 0.5, and at side 0.4 on 0.5 - 0.36 = 0.14, so the tip points to higher v. Repeat
            // carries the pattern across the edge of a tile.
            const float fromArrow = std::abs(Repeat(uv.y + side * 0.9f, 1) - 0.5f);
            return Color::White.WithAlpha(0.85f * InverseLerp(0.19f, 0.16f, fromArrow) * InverseLerp(0.4f, 0.38f, side));
        }));
    material->SetTextureScale(BoosterMaterialHandler::detailTexName, {1, ArrowsOnPad});
    return material;
}

void BuildRim(MeshBuilder& m) { m.Box({PadSize.x + 0.3f, 0.12f, PadSize.y + 0.3f}, 0.05f).Paint(Chalk); }

/// Goo that has run all over the pad, so that nobody takes it for a fast one.
void BuildGoo(MeshBuilder& m) {
    constexpr Color Goo = Color::Hex(0x9B4BD8);
    constexpr int Puddles = 11;
    // The fixed seed gives the same puddles at each build. The draws share one sequence, so adding
    // or moving one changes the shapes after it.
    RandomGenerator random(3);
    for (int i = 0; i < Puddles; ++i) {
        // Puddles alternate between the two sides while z runs from -4 for the first to 4 for the
        // last, half a unit short of either end.
        const Vec3 place{i % 2 ? 0.55f : -0.55f, 0, (float(i) / (Puddles - 1) - 0.5f) * (PadSize.y - 1)};
        const float radius = random.Range(0.95f, 1.25f);
        m.Dome(radius, 18).Scale(1, 0.22f, 1.1f).Move(place).Gradient(Goo.Shaded(0.75f), Goo);
        const Vec2 aside = random.InsideUnitCircle() * 0.6f;
        m.Dome(random.Range(0.15f, 0.3f), 8).Move(place + Vec3(aside.x, 0.17f, aside.y)).Paint(palette::Slime).Glow(0.3f);
    }
    m.All().Gloss(1);
}

// Type and factor are copied into the closure, so the factor is the one passed when the template
// was made.
Template<> PadTemplate(std::string label, Booster::BoosterType type, float factor) {
    return {std::move(label), [=](GameObject& root) {
                const Vec3 middle{0, 0, PadSize.y / 2};
                AddBody(root, "Booster");
                AddTrigger(root, {PadSize.x - 0.4f, 1.2f, PadSize.y}, middle);
                root.Add<AdaptiveLevelItem>().isAdaptiveBooster = true;

                GameObject& rim = AddModel(root, "PadRim", BuildRim, middle);
                GameObject& face = AddModel(rim, "PadFace", [](MeshBuilder& m) { m.Plane(PadSize); }, {0, 0.08f, 0});
                // Half a turn makes the arrows point back along the pad.
                if (type != Booster::BoosterType::SpeedUp) face.SetLocalEuler({0, 180, 0});
                if (type == Booster::BoosterType::Slime) AddModel(rim, "PadGoo", BuildGoo, {0, 0.02f, 0});

                Booster& booster = root.Add<Booster>();
                booster.BoosterTypes = type;
                booster.speedMultiplier = factor;
                booster.rend = face.GetComponent<MeshRenderer>();
            }};
}

}  // namespace

std::vector<Template<>> BoosterTemplates() {
    using enum Booster::BoosterType;
    const PartTuning& tuning = PartTuning::Get();
    return {
        PadTemplate("BoosterSpeedUp", SpeedUp, tuning.speedUpFactor),
        PadTemplate("BoosterSpeedDown", SpeedDown, tuning.speedDownFactor),
        PadTemplate("BoosterSlow", SpeedDown, tuning.speedDownFactor),
        PadTemplate("BoosterSlime", Slime, tuning.slimeFactor),
    };
}

void AddBoosterMaterials(Scene& scene) {
    BoosterMaterialHandler& handler = scene.CreateObject("BoosterMaterialHandler").Add<BoosterMaterialHandler>();
    handler.scrollSpeed = 1.5f;
    handler.greenMaterial = Assets::Cached<Material>("GreenPad", [] { return PadMaterial(Color::Hex(0x35C759)); });
    handler.redMaterial = Assets::Cached<Material>("RedPad", [] { return PadMaterial(Danger); });
}

}  // namespace content::parts
