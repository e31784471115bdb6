/*
 * Builds the glass capsule that both obstacles and end-road blocks wear, the coins on its lid and
 * the water that leaks from it. DressCapsule does the assembly on an existing GlassCapsule and
 * fills in its references as the pieces appear. The tube constants are shared by the casing,
 * glass, trigger and leak points, so a change to one moves them together. The cracks come last
 * because they need the finished tube renderer.
 */
#include "content/effects/Effects.h"
#include "content/parts/PartKit.h"
#include "content/parts/Parts.h"
#include "content/ui/Kit.h"
#include "game/capsules/CapsuleCrackEffect.h"
#include "game/capsules/CapsuleVictimSelector.h"
#include "game/capsules/EffectWaterLeak.h"
#include "game/capsules/GlassCapsule.h"
#include "game/endroad/MoneyPile.h"
#include "platform/core/Assets.h"
#include "platform/render/Texture.h"

namespace content::parts {
namespace {

constexpr float TubeRadius = 0.92f;
constexpr float TubeFoot = 0.55f;
constexpr float TubeTop = 2.7f;
constexpr float LidTop = 3.05f;
constexpr int Sides = 14;
constexpr Color Water = Color::Hex(0x8FE9FF);

void BuildCoins(MeshBuilder& m) {
    constexpr float Radius = 0.33f, Thickness = 0.15f;
    struct Stack {
        float x, z;
        int coins;
    };
    for (const Stack& stack : {Stack{-0.42f, 0.05f, 3}, {0.45f, 0, 2}, {0.05f, 0.35f, 5}}) {
        for (int i = 0; i < stack.coins; ++i) {
            // Coin i lies at 0.15 * i, and odd and even coins lean to opposite sides so that the
            // stack looks hand-piled.
            m.Cone(Radius, Thickness, 9, Radius)
                .Move(stack.x + (i % 2 ? 0.035f : -0.02f), Thickness * float(i), stack.z)
                .Gradient(Color::Hex(0xE08A00), palette::Money);
        }
    }
    // Coin and star are grouped so that the tilt turns them as one. Tilting them separately would
    // lift the star off the face.
    m.Group([&] {
         m.Cylinder(0.42f, 0.12f, 12).Rotate(90, 0, 0).Paint(palette::Money);
         m.Polygon(outline::Star(5, 0.28f, 0.14f)).Move(0, 0, -0.07f).Paint(Color::Hex(0xFFF2B0));
     })
        .Rotate(28, 0, 0)
        .Move(0, 0.4f, -0.38f);
    m.All().Gloss(0.8f).Glow(0.35f);
}

/// White, for the renderer's tint to colour.
void BuildCasing(MeshBuilder& m) {
    constexpr float Rim = TubeRadius + 0.13f;
    // Points are radius and height. The profile ends at radius zero, which closes the floor under
    // the glass; the lid below is closed the same way, and the span from TubeFoot to TubeTop is
    // left for the tube.
    m.Lathe({{Rim + 0.1f, 0}, {Rim + 0.1f, 0.2f}, {Rim, TubeFoot - 0.08f}, {TubeRadius, TubeFoot}, {0, TubeFoot}}, Sides)
        .Gloss(0.6f);
    m.Lathe({{TubeRadius, TubeTop}, {Rim, TubeTop + 0.05f}, {Rim, TubeTop + 0.22f}, {TubeRadius - 0.1f, LidTop}, {0, LidTop}},
            Sides)
        .Gloss(0.6f);
}

/// The edges between random cells. Their alpha falls with the distance from the front of the tube, so a falling cut-off
/// spreads them.
std::shared_ptr<Texture> CrackTexture() {
    // Roughly the tube's girth against its height, 5.8 to 2.15, so that the cells do not look
    // stretched once wrapped round the glass.
    constexpr Vec2 Stretch{2.5f, 1};
    RandomGenerator random(7);
    std::vector<Vec2> cells(46);
    for (Vec2& cell : cells) cell = Vec2{random.Value(), random.Value()} * Stretch;
    return Texture::Generate(256, 128, [=](Vec2 uv) {
        float nearest = 9, second = 9;
        for (Vec2 cell : cells) {
            const float distance = Distance(uv * Stretch, cell);
            // Second must be updated while nearest still holds its old value. With 0.2 and 0.5
            // held, a distance of 0.1 gives second 0.2 and then nearest 0.1. The other way round
            // both would become 0.1, and the point would pass for an edge.
            second = std::min(second, std::max(nearest, distance));
            nearest = std::min(nearest, distance);
        }
        const float reach = Distance(uv * Stretch, Vec2(0.5f, 0.55f) * Stretch);
        return Color::White.WithAlpha(second - nearest < 0.028f ? Lerp(1, 0.3f, reach / 0.8f) : 0);
    });
}

CapsuleCrackEffect& AddCracks(GameObject& root, Renderer& glass) {
    struct Leak {
        float percent, yaw, y;
    };
    CapsuleCrackEffect& cracks = root.Add<CapsuleCrackEffect>();
    cracks.glassRenderer = glass;
    // Alpha is 1 at the front and 0.3 at a reach of 0.8. A cut-off of 0.7 therefore leaves lines
    // within about 0.34 of the front, while 0.22 lets the fainter ones through as well.
    cracks.crackCutoffMinMax = {0.22f, 0.7f};
    cracks.crackMat = Assets::Cached<Material>("CapsuleCracks", [] {
        const auto material = Material::Unlit();
        material->SetMainTexture(CrackTexture());
        material->decal = true;
        return material;
    });
    for (const Leak& leak : {Leak{0.7f, 135, 1.9f}, {0.35f, 230, 1.4f}}) {
        const Quat outwards = Euler(0, leak.yaw, 0);
        // The yaw swings the point round the tube and leaves its height alone, and the same
        // rotation makes its forward axis face out of the glass. Points and percents are parallel
        // lists, so push to both together.
        cracks.crackPoints.push_back(root.CreateChild("Leak", outwards * Vec3(0, leak.y, TubeRadius)).SetLocalRotation(outwards));
        cracks.crackPercents.push_back(leak.percent);
    }
    return cracks;
}

}  // namespace

MoneyPile& AddMoneyPile(GameObject& root, float value) {
    MoneyPile& pile = root.Add<MoneyPile>();
    pile.value = value;
    pile.textPoint = root.CreateChild("TextPoint", {0, 2.2f, 1});
    AddBody(root, "MoneyPile");
    AddTrigger(root, {1.8f, 1.2f, 1.4f});
    AddShadow(AddModel(root, "Coins", BuildCoins).SetLocalScale(1.15f), {1.9f, 1.6f}).fadeHeight = 2;
    return pile;
}

void DressCapsule(GlassCapsule& capsule, std::string tag, Color trim, float triggerWidth, float money) {
    GameObject& root = capsule.Owner();
    AddBody(root, std::move(tag));
    capsule.mainCollider = AddTrigger(root, {triggerWidth, LidTop, 2 * TubeRadius}, {}, "EndRoadBlock");
    // The pile and the leak points hang from the root and not from the visual, so hiding or moving
    // the visual leaves them where they are.
    capsule.moneyBlock = AddMoneyPile(root.CreateChild("Money", {0, LidTop, 0}), money);

    GameObject& visual = AddModel(root, "CapsuleCasing", BuildCasing);
    // The casing mesh is white, so one mesh serves any trim.
    visual.GetComponent<MeshRenderer>()->tint = trim;
    AddShadow(visual, Vec2(3.2f));
    AddVictims(visual.CreateChild("Victim", {0, TubeFoot, 0}).Add<CapsuleVictimSelector>());
    capsule.visualRoot = visual;
    capsule.healthText = kit::WorldLabel(visual, "", {0, 0.62f, -1.25f}, 1.15f, 2.6f);

    const auto tube = CachedMesh("CapsuleTube", [](MeshBuilder& m) {
        // The turn decides where the texture's u starts, and CrackTexture counts on u 0.5 being at
        // the front.
        m.Lathe({{TubeRadius, TubeFoot}, {TubeRadius, TubeTop}}, Sides).Rotate(0, -90, 0);
    });
    const auto glass = Assets::Cached<Material>("CapsuleGlass", [] { return Material::Glass(Water.WithAlpha(0.3f)); });
    capsule.tubeRenderer = AddMesh(visual.CreateChild("Tube"), tube, glass);
    capsule.crackEffect = AddCracks(root, *capsule.tubeRenderer);
}

}  // namespace content::parts

Template<EffectWaterLeak> content::WaterLeakTemplate() {
    return {"WaterLeak", [](GameObject& root) {
                ParticleSystem& jet = AddParticles(root, "Jet");
                // The tilt is on the child, which leaves the root's own rotation free for aiming
                // the leak.
                jet.Owner().SetLocalEuler({70, 0, 0});
                jet.loop = true;
                jet.emissionRate = 28;
                jet.shape = EmitterShape::Cone(7);
                jet.lifetime = {0.5f, 0.7f};
                jet.startSpeed = {2.4f, 3};
                jet.startSize = {0.16f, 0.28f};
                jet.startColor = parts::Water;
                jet.gravityModifier = 1;
                jet.picture = ParticlePicture::Blob;
                jet.facing = ParticleFacing::Velocity;
                root.Add<EffectWaterLeak>().leakParticle = jet;
            }};
}
