/*
 * Builds a level's road: a launch pad followed by the main road, both run by one road manager. A
 * road part holds lane points, parents for its blocks and items, and a template from which its
 * blocks are made; the blocks come in three looks, chosen by road type. Block meshes start at z =
 * 0 and run forward by one block length, so blocks can be laid end to end. The level template ties
 * it together by linking the parts to each other and to the manager.
 */
#include "content/road/Road.h"

#include "content/parts/PartKit.h"
#include "game/eggs/CollectedPiece.h"
#include "game/levels/Level.h"
#include "game/road/ConveyorBelt.h"
#include "game/road/RoadBlock.h"
#include "game/road/RoadManager.h"
#include "game/road/RoadPartHandler.h"
#include "platform/core/Assets.h"
#include "platform/render/Texture.h"

namespace content {
namespace {

using namespace parts;

constexpr float BlockLength = RoadBlock::roadLength;
constexpr float Middle = BlockLength / 2;
constexpr float HalfWidth = RoadWidth / 2;
// Closer in than the item lanes. A gate of the usual width of 4.5 then covers 0.15 to 4.65, so a
// pair neither overlaps nor leaves the road, whereas at 3 it would reach 5.25.
constexpr float GateLaneX = 2.4f;
constexpr float SlabDepth = 0.6f;
/// Paint lies this far above what it is painted on.
constexpr float PaintHeight = 0.012f;

constexpr float PadHalfWidth = 7;
constexpr int PadBlocks = 4;
/// Where the pad ends and the main road begins.
constexpr float PadEndZ = 10;

constexpr float BeltWidth = 1.1f;
/// The length of belt that one arrow takes.
constexpr float ArrowLength = 2.5f;

constexpr Color PadFloor = Color::Hex(0xD9D2F7);
constexpr Color PadSeam = Color::Hex(0xC3B9EE);
constexpr Color PadRim = Color::Hex(0x7A5CF5);
constexpr Color FinaleFloor = Color::Hex(0xF1ECFF);

void Stripe(MeshBuilder& m, Vec2 center, Vec2 size, Color color) {
    m.Plane(size).Move(center.x, PaintHeight, center.y).Paint(color);
}

/// A kerb in two colours that take turns.
void Kerb(MeshBuilder& m, float x, Color first, Color second) {
    // Has to stay even, or two stones of one colour would meet where blocks join.
    constexpr int Stones = 4;
    constexpr float Length = BlockLength / Stones;
    for (int i = 0; i < Stones; ++i)
        m.Box({0.36f, SlabDepth + 0.16f, Length})
            .Move(x, 0.08f - SlabDepth / 2, Length * (float(i) + 0.5f))
            .Paint(i % 2 ? second : first);
}

void BuildMainTrim(MeshBuilder& m) {
    for (float side : {-1.f, 1.f}) {
        Kerb(m, side * (HalfWidth + 0.15f), Chalk, Steel);
        // The dashes are 5 apart. That rhythm carries on over a joint only while a block is 10
        // long.
        for (float z : {2.5f, 7.5f}) Stripe(m, {side * LaneX / 2, z}, {0.16f, 2.2f}, Chalk);
        m.Box({0.16f, SlabDepth + 0.2f, BlockLength})
            .Move(CollectedPiece::ConveyorX + side * (BeltWidth / 2 + 0.06f), 0.1f - SlabDepth / 2, Middle)
            .Paint(PadRim);
    }
}

void BuildFinaleTrim(MeshBuilder& m) {
    for (float side : {-1.f, 1.f}) Kerb(m, side * (HalfWidth + 0.15f), palette::Money, Chalk);
    Stripe(m, {0, Middle / 2}, {RoadWidth, Middle}, PadFloor);
}

void BuildPadTrim(MeshBuilder& m) {
    constexpr float Tile = 2;
    // Seams start half a tile in, so the two halves at a joint make one full tile, provided that
    // the block length is a multiple of 2.
    for (float z = Tile / 2; z < BlockLength; z += Tile) Stripe(m, {0, z}, {2 * PadHalfWidth, 0.06f}, PadSeam);
    for (float x = Tile - PadHalfWidth; x < PadHalfWidth; x += Tile) Stripe(m, {x, Middle}, {0.06f, BlockLength}, PadSeam);
    m.Box({0.6f, SlabDepth + 0.3f, BlockLength}, 0.1f).Move(PadHalfWidth, 0.15f - SlabDepth / 2, Middle).Paint(PadRim).MirrorX();
    for (float z : {2.5f, 7.5f}) m.Dome(0.2f, 8).Move(PadHalfWidth, 0.3f, z).Paint(Beam).Glow().MirrorX();
}

/// The line that the run starts from, and the pad's front edge on either side of the road.
void BuildStartLine(MeshBuilder& m) {
    // 7 - 5 + 0.3 = 2.3, so the edge runs from the road at 5 to 7.3, flush with the outside of the
    // pad's rim.
    constexpr float Wing = PadHalfWidth - HalfWidth + 0.3f;
    m.Box({Wing, SlabDepth + 0.3f, 0.6f}, 0.1f).Move(HalfWidth + Wing / 2, 0.15f - SlabDepth / 2, 0).Paint(PadRim).MirrorX();
    // Twice the usual paint height, because the pad's seams already lie at the single height.
    m.Plane({RoadWidth, 0.6f}).Move(0, 2 * PaintHeight, 0).Paint(PadRim);
    for (float x : {-LaneX, 0.f, LaneX})
        m.Polygon(Chevron(1.6f, 0.5f)).Rotate(90, 0, 0).Move(x, 2 * PaintHeight, -1.6f).Paint(Chalk);
}

// The blocks and the belt's mover get the same cached material, so scrolling it once moves the
// arrows on every block.
std::shared_ptr<Material> BeltMaterial() {
    return Assets::Cached<Material>("Conveyor belt", [] {
        auto material = Material::Matte();
        material->SetMainTexture(Texture::Generate(32, 64, [](Vec2 uv) {
            // Distance from a bent line that is at 0.6 in the middle of the belt and falls to 0.4
            // at its edges, which draws the arrow. Up to 0.06 away it is the bright colour, from
            // 0.08 on it is iron, and the blend between them softens the edge.
            const float fromArrow = std::abs(uv.y - 0.6f + 0.4f * std::abs(uv.x - 0.5f));
            return Lerp(Beam, Iron, InverseLerp(0.06f, 0.08f, fromArrow));
        }));
        // Must come out as a whole number of arrows per block, or the pattern would break at each
        // joint.
        material->SetTextureScale("_MainTex", {1, BlockLength / ArrowLength});
        return material;
    });
}

// The cache knows the mesh by name alone. Another width or colour under a used name would not get
// a mesh of its own.
MeshRenderer& AddSurface(GameObject& parent, const std::string& name, float width, Color color) {
    auto mesh = CachedMesh(name, [&](MeshBuilder& m) { m.Plane({width, BlockLength}).Move(0, 0, Middle).Paint(color); });
    return AddMesh(parent.CreateChild(name), mesh, Material::StandardMatte());
}

void AddTrim(GameObject& parent, const std::string& name, void (*build)(MeshBuilder&)) {
    AddMesh(parent.CreateChild(name), CachedMesh(name, build), Material::StandardMatte());
}

// Types other than Main and End get the pad's look. The limits and the road width stay those of
// the road even there, although the pad's surface is 14 wide.
void BuildBlock(GameObject& root, RoadTypes type) {
    RoadBlock& block = root.Add<RoadBlock>();
    block.roadType = type;
    block.roadWidth = RoadWidth;
    block.leftLimit = root.CreateChild("Left limit", {-HalfWidth, 0, 0});
    block.rightLimit = root.CreateChild("Right limit", {HalfWidth, 0, 0});
    block.visualBase = root;

    if (type == RoadTypes::Main) {
        // White, for the environment's road material to colour.
        block.roadRenderer = AddSurface(root, "Road surface", RoadWidth, Color::White);
        AddTrim(root, "Road trim", BuildMainTrim);
        MeshRenderer& belt = AddSurface(root, "Conveyor belt", BeltWidth, Color::White);
        // Replaces the plain material from the surface helper, so that the belt shows the
        // scrolling arrows.
        belt.SetSharedMaterial(BeltMaterial());
        belt.Owner().SetLocalPosition({CollectedPiece::ConveyorX, 0.05f, 0});
    } else if (type == RoadTypes::End) {
        block.roadRenderer = AddSurface(root, "Finale surface", RoadWidth, FinaleFloor);
        AddTrim(root, "Finale trim", BuildFinaleTrim);
    } else {
        block.roadRenderer = AddSurface(root, "Pad surface", 2 * PadHalfWidth, PadFloor);
        AddTrim(root, "Pad trim", BuildPadTrim);
    }
}

/// A trigger with a body of its own, both known by `tag`.
void AddTaggedTrigger(GameObject& parent, const std::string& tag, Vec3 position, Vec3 size) {
    GameObject& object = parent.CreateChild(tag, position);
    AddBody(object, tag);
    BoxCollider& trigger = object.Add<BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = size;
}

/// The alien cannot miss it, on a wall or on a deck beside the road.
void AddBoundary(RoadPartHandler& part) { AddTaggedTrigger(*part.endPoint, "RoadPart", {}, {60, 60, 1}); }

RoadPartHandler& AddLaunchPad(GameObject& road) {
    RoadPartHandler& pad = AddRoadPart(road.CreateChild("Launch pad"), RoadTypes::Event, PadBlocks);
    pad.isStartRoad = true;
    EventRoadFeature& feature = pad.Owner().Add<EventRoadFeature>();
    // The pad's origin is at the level's z = 10, so this point falls on the level's own origin.
    feature.alienLiePoint = pad.Owner().CreateChild("Lie point", {0, 0, -PadEndZ});
    pad.roadFeature = feature;
    AddTrim(pad.Owner(), "Start line", BuildStartLine);
    // The boundary hangs on the end point and moves with it. It reaches 30 to each side and
    // upwards, past a side deck's edge at 19 and the upper deck at 17.
    AddBoundary(pad);
    return pad;
}

RoadPartHandler& AddMainRoad(GameObject& road) {
    RoadPartHandler& main = AddRoadPart(road.CreateChild("Main road"), RoadTypes::Main, 1);
    main.isAdaptiveRoad = true;
    main.roadFeature = main.Owner().Add<MainRoadFeature>();
    AddBoundary(main);
    // Covers the belt from 1 before the end point to 19 beyond it. Even at 60 a second, the
    // tuning's highest egg speed, crossing it takes a third of a second.
    AddTaggedTrigger(*main.endPoint, "CollectedPieceDestroyer", {CollectedPiece::ConveyorX, 0, 9}, {3, 3, 20});

    ConveyorBelt& belt = main.Owner().Add<ConveyorBelt>();
    belt.material = BeltMaterial();
    // Slower than the eggs: at their speed the arrows would seem to stand still or run backwards.
    belt.repeatsPerSecond = 14 / ArrowLength;
    return main;
}

}  // namespace

Template<RoadBlock> RoadBlockTemplate(RoadTypes type) {
    return {"Road block", [type](GameObject& root) { BuildBlock(root, type); }};
}

// Sets up the part's points and parents, and stores the block count and template without making
// any blocks here. The root must be free of another handler's children, as all the points are
// created fresh.
RoadPartHandler& AddRoadPart(GameObject& root, RoadTypes type, int blockCount) {
    RoadPartHandler& part = root.Add<RoadPartHandler>();
    part.roadWidth = RoadWidth;
    part.roadBlockCount = blockCount;
    part.roadBlockTemplate = RoadBlockTemplate(type);
    part.endPoint = root.CreateChild("End point");
    part.visualBase = root.CreateChild("Blocks");
    part.levelItemsRoot = root.CreateChild("Items");
    part.levelElementPointLeft = root.CreateChild("Left lane", {-LaneX, 0, 0});
    part.levelElementPointRight = root.CreateChild("Right lane", {LaneX, 0, 0});
    // Gates and other items share the middle point; only the side lanes differ between them.
    part.levelElementPointMid = part.gatePointMid = root.CreateChild("Middle lane");
    part.gatePointLeft = root.CreateChild("Left gate lane", {-GateLaneX, 0, 0});
    part.gatePointRight = root.CreateChild("Right gate lane", {GateLaneX, 0, 0});
    return part;
}

Template<Level> LevelTemplate() {
    return {"Level", [](GameObject& root) {
                RoadManager& road = root.CreateChild("Road", {0, 0, PadEndZ}).Add<RoadManager>();
                // The order matters: the next lines take entry 0 as the pad and entry 1 as the
                // road that follows it.
                road.roadParts = {AddLaunchPad(road.Owner()), AddMainRoad(road.Owner())};
                road.roadParts[0]->nextPart = road.roadParts[1];
                // Each part needs its way back to the manager, and the level gets the manager once
                // the parts are linked.
                for (Ref<RoadPartHandler> part : road.roadParts) part->roadManager = road;
                root.Add<Level>().roadManager = road;
            }};
}

}  // namespace content
