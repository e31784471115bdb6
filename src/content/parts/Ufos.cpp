/*
 * Builds the road sections in which a saucer lifts the alien: a hop over a tanker, and a flight to
 * a bonus deck and back. A portal is a pair of saucers with beams, one at the take-off and one at
 * the landing, and its landing is given relative to the portal itself. The tanker section uses one
 * portal. A bonus section uses two, one from the road to the deck and one from the deck's far end
 * back to the road, with the deck's contents in between.
 */
#include "content/effects/Effects.h"
#include "content/humans/Humans.h"
#include "content/parts/PartKit.h"
#include "content/parts/PartTuning.h"
#include "content/parts/Tanker.h"
#include "game/humans/HumanGroup.h"
#include "game/obstacles/Obstacle.h"
#include "game/road/FixedLane.h"
#include "game/ufo/TruckPortalController.h"
#include "game/ufo/UfoBonus.h"
#include "game/ufo/UfoPortal.h"

// These templates choose their own lanes. Their roots have no body, or clearing a landing place would take the whole section.
namespace content::parts {
namespace {

constexpr float HoverHeight = 4.6f;
constexpr float HoverYaw = -20;
constexpr float BeamRadius = 1.5f;
/// From the saucer that lifts to the one that sets down.
constexpr float FlightLength = 14;

// Centre of a side deck. With the road 10 wide, the deck's floor runs from 9 to 19 and leaves a
// gap of 4 beside the road.
constexpr float SideDeckX = 14;
constexpr float UpperDeckY = 17;
constexpr float DeckStart = 6;
constexpr float DeckEnd = 80;
constexpr float TransformationZ = 24;
constexpr float WayOutZ = 74;

struct PortalPlan {
    Vec3 position;
    /// From the portal.
    Vec3 landing;
    float beamRadius = BeamRadius;
    float saucerSize = 1;
};

// Creates the portal under the parent and fills in its parts, apart from the obstacle, which
// callers add afterwards. The trigger for the pull is as wide as the beam, so a larger beam radius
// also makes the portal harder to miss.
UfoPortal& AddPortal(GameObject& parent, const PortalPlan& plan) {
    constexpr Vec3 Hover{0, HoverHeight, 0};
    GameObject& root = parent.CreateChild("Portal", plan.position);
    UfoPortal& portal = root.Add<UfoPortal>();
    AddBody(root, "UfoPortal");

    // The flight is level, so it must start above a higher landing, or the alien would come up through its floor.
    const Vec3 takeOff = Hover + vec::Up * std::max(plan.landing.y, 0.f);
    // For a deck 17 up the start is at 4.6 + 17 = 21.6, the same height as the second saucer over
    // the landing. For a landing below, the height difference is ignored and the start stays at
    // 4.6.
    portal.startPos = root.CreateChild("Start", takeOff);
    portal.firstUfo = AddSaucer(root, Hover, plan.saucerSize).SetLocalEuler({0, HoverYaw, 0});
    portal.ascendingParticle = AddBeam(root, {}, plan.beamRadius, HoverHeight, true);
    // The pull goes out with the beam when the portal is cancelled.
    AddTrigger(portal.ascendingParticle->Owner(), {2 * plan.beamRadius, 3, 2});
    portal.vacuumParticle = AddSparkleBurst(root.CreateChild("Vacuum", Hover / 3), Beam, 2);

    ParticleSystem& trail = AddParticles(root, "Trail");
    trail.Owner().SetLocalPosition(takeOff);
    trail.loop = true;
    // Motes are shed by distance, three per unit, so a flight of 14 leaves about 42 however fast
    // it goes.
    trail.emissionOverDistance = 3;
    trail.lifetime = 0.5f;
    trail.startSize = {0.5f, 1.1f};
    trail.startColor = Beam;
    trail.sizeOverLife = Curve::Linear({{0, 1}, {1, 0}});
    trail.picture = ParticlePicture::Sparkle;
    portal.trailParticle = trail;

    // Everything on the landing side hangs on this child, so it follows the landing point.
    GameObject& end = root.CreateChild("End", plan.landing);
    portal.endPos = end;
    portal.secondUfo = AddSaucer(end, Hover, 0.8f).SetLocalEuler({0, HoverYaw, 0});
    portal.descendingParticle = AddBeam(end, {}, BeamRadius * 0.8f, HoverHeight, false);
    portal.landingParticle = AddPuff(end, Beam, 2);
    return portal;
}

// The offset is relative to the portal, not to the section. The portal holds one obstacle, so a
// second call would replace the first.
GameObject& AddPortalObstacle(UfoPortal& portal, Vec3 offset) {
    GameObject& root = portal.Owner().CreateChild("Obstacle", offset);
    AddBody(root, "Obstacle");
    portal.obstacle = root.Add<Obstacle>();
    return root;
}

void BuildBollard(MeshBuilder& m) {
    constexpr int Bands = 4;
    constexpr float BandHeight = 0.36f;
    m.Cone(0.42f, 0.2f, 10, 0.34f).Paint(Iron);
    for (int band = 0; band < Bands; ++band)
        m.Cone(0.25f, BandHeight, 10, 0.25f).Move(0, 0.2f + BandHeight * float(band), 0).Paint(band % 2 ? Chalk : Danger);
    m.Dome(0.25f, 10).Move(0, 0.2f + BandHeight * Bands, 0).Paint(Danger).Glow();
}

/// They stand a step behind the pull, so an alien that touches both is lifted first.
void AddBollards(UfoPortal& portal) {
    GameObject& root = AddPortalObstacle(portal, {0, 0, 0.8f});
    // The pull reaches 1.5 to either side and the bollards' triggers begin at 1.75, so they frame
    // the beam without overlapping it.
    for (float x : {-2.f, 2.f}) {
        GameObject& bollard = AddModel(root, "Bollard", BuildBollard, {x, 0, 0});
        AddTrigger(bollard, {0.5f, 1.8f, 0.5f});
        AddShadow(bollard, Vec2(1.2f));
    }
}

void BuildTankerJump(GameObject& root, float laneX) {
    constexpr float TankerZ = 7;
    root.Add<FixedLane>();
    UfoPortal& portal = AddPortal(root, {{laneX, 0, 0}, {0, 0, FlightLength}});
    // Taking the portal's lane off again centres the obstacle on the road. At 7 ahead it is
    // halfway along the flight of 14, and its trigger spans the full road, so no lane leads round
    // it.
    GameObject& tanker = AddPortalObstacle(portal, {-laneX, 0, TankerZ});
    AddTrigger(tanker, {RoadWidth, 3, 2});
    portal.suprise = true;
    portal.truckController = AddTanker(root.CreateChild("Tanker", {0, 0, TankerZ}));
}

void BuildDeck(MeshBuilder& m) {
    constexpr float Length = DeckEnd - DeckStart, Middle = DeckStart + Length / 2, Tile = 2.5f;
    // The length of 74 holds int(29.6) = 29 rows. Each row is then stretched to 74 / 29 = 2.55, so
    // the tiles end exactly at the deck's edge.
    constexpr int Columns = int(RoadWidth / Tile), Rows = int(Length / Tile);
    m.Box({RoadWidth + 1, 1.2f, Length + 1}, 0.4f, 2)
        .Move(0, -0.63f, Middle)
        .Gradient(Color::Hex(0x8B72EE), Color::Hex(0x3B2A80))
        .Glow(0.6f);
    m.Box({0.5f, 0.2f, Length - 2}).Move(LaneX, -1.25f, Middle).MirrorX().Paint(Beam).Glow();
    for (int i = 0; i < Columns * Rows; ++i) {
        const int column = i % Columns, row = i / Columns;
        m.Plane({Tile - 0.1f, Length / Rows - 0.1f})
            .Move((float(column) + 0.5f) * Tile - RoadWidth / 2, 0, DeckStart + (float(row) + 0.5f) * Length / Rows)
            .Paint(Color::Hex((column + row) % 2 ? 0x8B72EE : 0x7A60E2));
    }
    m.Capsule({RoadWidth / 2 + 0.2f, 0.1f, DeckStart}, {RoadWidth / 2 + 0.2f, 0.1f, DeckEnd}, 0.18f, 0.18f)
        .MirrorX()
        .Paint(Beam)
        .Glow();
    // The step is 9.25, which a float holds exactly, so the ninth post lands on 80 and passes the
    // test. A length whose eighth is not exact could lose the last post.
    for (float z = DeckStart; z <= DeckEnd; z += Length / 8) {
        m.Cone(0.3f, 0.9f, 8, 0.12f).Move(RoadWidth / 2 + 0.2f, 0, z).MirrorX().Paint(Chalk);
        m.Sphere(0.28f, 8).Move(RoadWidth / 2 + 0.2f, 1.05f, z).MirrorX().Paint(palette::Money).Glow();
    }
}

// Needs the section's item parent to be set already. Positions are local to the deck, so the same
// layout serves all three decks, and everything lies between the landing at 14 and the way out at
// 74.
void FillDeck(UfoBonus& section) {
    struct Crowd {
        float x, z;
    };
    constexpr Crowd Crowds[] = {{-2.5f, 36}, {2.5f, 42}, {0, 50}, {-2.5f, 57}, {2.5f, 60}};
    constexpr Vec2 RunSpeeds{1.5f, 2.5f};
    GameObject& deck = *section.levelItemsParent;
    AddMesh(deck, CachedMesh("UfoDeck", BuildDeck), Material::StandardMatte());
    BuildTransformationGate(deck.CreateChild("TransformationGate", {0, 0, TransformationZ}));
    for (const Crowd& crowd : Crowds) {
        const Ref<HumanGroup> group = Instantiate(HumanGroupTemplate(), deck);
        group->Owner().SetLocalPosition({crowd.x, 0, crowd.z});
        group->SetHumans(RunSpeeds, {HumanType::Normal, HumanType::Normal, HumanType::Fat, HumanType::Normal});
        section.humanGroups.push_back(group);
    }
    for (float z : {30.f, 66.f, 69.f}) AddMoneyPile(deck.CreateChild("Money", {0, 0, z}), PartTuning::Get().roadMoney);
    // Has to come last, since it reaches the shadows that are under the deck by now. They are
    // drawn at the deck's height: 17 for the upper deck, 0 for the side ones.
    for (Ref<GroundShadow> shadow : deck.GetComponentsInChildren<GroundShadow>(true)) shadow->groundY = deck.LocalPosition().y;
}

// Left and right put the deck beside the road at road level and the way in on the lane nearest to
// it. None puts the deck overhead, with the way in on the middle lane.
void BuildSection(GameObject& root, UfoDirectionType direction) {
    const float side = direction == UfoDirectionType::Left ? -1 : direction == UfoDirectionType::Right ? 1 : 0;
    const Vec3 deck{side * SideDeckX, side == 0 ? UpperDeckY : 0, 0};
    const Vec3 wayIn{side * LaneX, 0, 0};
    root.Add<FixedLane>();

    UfoBonus& section = root.Add<UfoBonus>();
    section.directionType = direction;
    // For the left deck this gives -19 to -9, for the upper one -5 to 5.
    section.xRange = {deck.x - RoadWidth / 2, deck.x + RoadWidth / 2};
    section.levelItemsParent = root.CreateChild("Deck", deck);
    FillDeck(section);

    const Vec3 flight{0, 0, FlightLength};
    // Subtracting the way in turns a point of the section into an offset from the portal. On the
    // left that is -14 + 3 = -11 across and 14 ahead, which is the middle of the deck.
    section.ufoPortalIn = AddPortal(root, {wayIn, deck - wayIn + flight});
    AddBollards(*section.ufoPortalIn);
    // Subtracting the deck brings the alien back to the middle of the road, at 74 + 14 = 88,
    // beyond the deck's end at 80. The beam is 9.6 wide on a floor of 10, so the alien can't run
    // past it.
    section.ufoPortalOut = AddPortal(root, {deck + vec::Forward * WayOutZ, flight - deck, RoadWidth / 2 - 0.2f, 2});
}

}  // namespace

std::vector<Template<>> UfoTemplates() {
    return {
        {"UfoTankerL", [](GameObject& root) { BuildTankerJump(root, -LaneX); }},
        {"UfoTankerR", [](GameObject& root) { BuildTankerJump(root, LaneX); }},
        {"UfoBonusL", [](GameObject& root) { BuildSection(root, UfoDirectionType::Left); }},
        {"UfoBonusR", [](GameObject& root) { BuildSection(root, UfoDirectionType::Right); }},
        {"UfoBonusU", [](GameObject& root) { BuildSection(root, UfoDirectionType::None); }},
    };
}

}  // namespace content::parts
