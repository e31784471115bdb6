/*
 * Turns the description of a place into an environment template. MakeEnvironment wraps Build,
 * which fills the template's root with two sides, a middle ground and a horizon. Each side gets
 * its ground, one strip of tiles per version and, where the place asks for them, loose props.
 * Ground and tiles are laid out for the right of the road and mirrored by a side of -1. A place
 * needs at least one ground stop on either side.
 */
#include "content/environment/Place.h"

#include "content/environment/Props.h"
#include "game/environment/RoadsideProps.h"
#include "game/environment/Scenery.h"
#include "game/road/RoadFeatures.h"
#include "platform/core/Assets.h"
#include "platform/render/GroundShadow.h"
#include "platform/render/MeshRenderer.h"

namespace content::scenery {
namespace {

/// The underside of the road's slab.
constexpr float GroundY = -0.6f;
/// Takes the roadside past the outer edge of a UFO deck.
constexpr float UfoRoom = 13;
constexpr int VersionCount = 2;
// Plot seeds its random numbers with 100 per version and 10 per tile, so an eleventh tile of one
// version would repeat the numbers of the next version's first.
constexpr int TilesPerStrip = 2;
/// Loose props stand along this stretch, which covers the longest road.
constexpr float FirstPropZ = 14, LastPropZ = 1300;

/// The plain ground is drawn after all that stands on it, and shadows before all else that is blended.
enum SortingOrder { ShadowOrder = -110, SideGroundOrder = 1, MiddleGroundOrder, HorizonOrder };

void AddBackdrop(GameObject& object, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, int order) {
    auto& backdrop = object.Add<Backdrop>();
    backdrop.mesh = std::move(mesh);
    backdrop.SetSharedMaterial(std::move(material));
    backdrop.sortingOrder = order;
}

// Each pair of neighbouring stops makes one band that blends from colour to colour across x, in
// three pieces along z, so a single stop gives no ground at all.
void AddGround(GameObject& parent, const std::string& name, const std::vector<GroundStop>& stops, float side, int order) {
    auto mesh = CachedMesh(name, [&](MeshBuilder& m) {
        constexpr float Behind = -60;
        // Short pieces near the camera keep the depth exact there.
        constexpr float Cuts[] = {Behind, 60, 240, Horizon::Distance};
        for (size_t i = 0; i + 1 < stops.size(); ++i) {
            float inner = stops[i].x, outer = stops[i + 1].x;
            for (size_t cut = 0; cut + 1 < std::size(Cuts); ++cut)
                m.Quad({inner, 0, Cuts[cut]}, {inner, 0, Cuts[cut + 1]}, {outer, 0, Cuts[cut + 1]}, {outer, 0, Cuts[cut]})
                    .Gradient(stops[i].color, stops[i + 1].color, vec::Right);
        }
        m.All().Scale(side, 1, 1);
    });
    // The middle ground reaches 14 units under the ground of each side, so it is sunk by 0.05 to
    // keep the two from flickering in one plane.
    float sink = order == MiddleGroundOrder ? 0.05f : 0;
    AddBackdrop(parent.CreateChild("Ground", {0, GroundY - sink, 0}), mesh, Material::StandardMatte(), order);
}

void AddHorizon(GameObject& root, const Place& place) {
    auto mesh = CachedMesh(place.name + "/Horizon", [&](MeshBuilder& m) {
        Horizon horizon(m, place.haze);
        place.paintHorizon(horizon);
    });
    auto material = Material::Unlit();
    // The cut-outs stand some 900 units off and already fade into the haze by their own colours,
    // so fog would tint them twice.
    material->fog = false;
    AddBackdrop(root.CreateChild("Horizon"), mesh, material, HorizonOrder);
}

std::shared_ptr<Material> ShadowMaterial() {
    return Assets::Cached<Material>("SceneryShadows", [] {
        auto material = Material::Unlit(Color::White, Blend::Alpha);
        material->decal = true;
        material->doubleSided = true;
        material->sortingOrder = ShadowOrder;
        return material;
    });
}

GameObject& AddStrip(GameObject& parent, const Place& place, float side, int version) {
    GameObject& object = parent.CreateChild(fmt::format("Version {}", version), {0, GroundY, 0});
    auto& strip = object.Add<SceneryStrip>();
    strip.tileLength = Plot::Length;
    // The order matches the sub-meshes that Plot fills: 0 holds the props, 1 their baked shadows.
    strip.SetSharedMaterials({Material::StandardMatte(), ShadowMaterial()});
    for (int tile = 0; tile < TilesPerStrip; ++tile) {
        strip.tiles.push_back(CachedMesh(fmt::format("{}/{}/{}/{}", place.name, side, version, tile), [&](MeshBuilder& m) {
            Plot plot(m, side, version, tile);
            place.decorate(plot);
        }));
    }
    return object;
}

GameObject& AddSide(Environment& environment, const Place& place, float side) {
    GameObject& parent = environment.Owner().CreateChild(side < 0 ? "Left" : "Right");
    std::vector<GroundStop> stops = side < 0 ? place.leftGround : place.rightGround;
    // Carries the last colour on to the horizon: the left of the resort stays sand from 22.2 to
    // 900.
    stops.push_back({Horizon::Distance, stops.back().color});
    AddGround(parent, place.name + "/" + parent.Name(), stops, side, SideGroundOrder);
    for (int version = 0; version < VersionCount; ++version)
        environment.environmentVersions[size_t(version)].objects.push_back(AddStrip(parent, place, side, version));
    if (place.addProps) place.addProps(parent, side);
    return parent;
}

void Build(GameObject& root, const Place& place) {
    auto& environment = root.Add<Environment>();
    environment.type = place.type;
    environment.backgroundColor = place.haze;
    // Channel by channel, the factor that turns the haze into the zenith colour, so no channel of
    // the haze may be zero.
    environment.zenithTint = {place.zenith.r / place.haze.r, place.zenith.g / place.haze.g, place.zenith.b / place.haze.b};
    environment.ufoXPos = UfoRoom;
    environment.roadMaterial = Material::Matte(place.road);
    // AddSide writes into these slots by index, so they must exist before the sides are added.
    environment.environmentVersions.resize(VersionCount);
    environment.leftParent = AddSide(environment, place, -1);
    environment.rightParent = AddSide(environment, place, 1);

    GroundStop left = place.leftGround.front(), right = place.rightGround.front();
    // Covers the gap when the sides stand 13 further out: with a first stop at 6.5 the middle
    // reaches 20.5, one unit past the side's new edge at 19.5.
    float margin = UfoRoom + 1;
    AddGround(root, place.name + "/Middle", {{-left.x - margin, left.color}, {right.x + margin, right.color}}, 1,
              MiddleGroundOrder);
    AddHorizon(root, place);
}

void AddPropShadow(GameObject& prop, float size) {
    GroundShadow& shadow = AddShadow(prop, Vec2(size));
    shadow.groundY = GroundY;
    shadow.strength = 0.28f;
}

}  // namespace

EnvironmentTemplate MakeEnvironment(Place place) {
    // The lambda keeps its own copy of the place, since a reference to the parameter would dangle
    // once this returns.
    return {place.type, Template<Environment>(place.name, [place](GameObject& root) { Build(root, place); })};
}

// Takes a signed x, unlike AddScatteredProps, as nothing here mirrors the row. The palm is set at
// y = 0 and its trunk starts one unit lower, so it passes through the mound into the ground at
// -0.6.
void AddPalms(GameObject& parent, float x, float spacing, Color base) {
    auto tree = CachedMesh("Palm", [](MeshBuilder& m) { Palm(m, 9); });
    auto mound = CachedMesh(fmt::format("PalmBase/{}", base.r), [&](MeshBuilder& m) {
        m.Dome(1, 7).Scale(1, 0.75f, 1).Move(0, GroundY, 0).Gradient(base.Shaded(0.85f), base);
    });
    // A spacing of 40 gives 33 palms, from 14 to 1294; zero or less would never end.
    for (float z = FirstPropZ; z < LastPropZ; z += spacing) {
        GameObject& palm = parent.CreateChild("Palm", {x, 0, z});
        GameObject& under = palm.CreateChild("Base");
        AddMesh(palm, tree, Material::StandardMatte());
        AddMesh(under, mound, Material::StandardMatte());
        AddPropShadow(under, 4);
        palm.Add<EnvPalmController>().palmUnder = under;
    }
}

void AddScatteredProps(GameObject& parent, float side, const std::shared_ptr<Mesh>& mesh, float shadowSize) {
    constexpr float Spacing = 14;
    GameObject& group = parent.CreateChild("Roadside props");
    auto& scatter = group.Add<RoadEnvironment>();
    scatter.canRandom = true;
    scatter.roadTypes = {RoadTypes::Main, RoadTypes::End};
    for (float z = FirstPropZ; z < LastPropZ; z += Spacing) {
        // The prop is set down at ground height, so its mesh has to stand on y = 0.
        GameObject& prop = group.CreateChild("Prop", {side * (Plot::Verge + 0.8f), GroundY, z});
        AddMesh(prop, mesh, Material::StandardMatte());
        AddPropShadow(prop, shadowSize);
        scatter.environmentItems.push_back(prop);
    }
}

}  // namespace content::scenery
