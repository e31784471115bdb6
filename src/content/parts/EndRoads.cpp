/*
 * Lays out the road that ends a level: a finish line, rows of three capsules that grow harder and
 * richer, and a saucer with its beam behind the last row. AddEndRoads stores one template per
 * tuning entry, and a bonus one, on the EndRoadHandler. When a template runs, AddRows has the
 * planner place the rows before it sets their money. The distances up to the saucer are worked out
 * from the same constants and row spacing, so they have to change together.
 */
#include "content/effects/Effects.h"
#include "content/parts/PartKit.h"
#include "content/parts/PartTuning.h"
#include "content/road/Road.h"
#include "content/ui/Kit.h"
#include "game/endroad/CapsuleLabelSight.h"
#include "game/endroad/EndRoadBlock.h"
#include "game/endroad/EndRoadFeature.h"
#include "game/endroad/EndRoadHandler.h"
#include "game/endroad/EndRoadPlanner.h"
#include "game/endroad/MoneyPile.h"
#include "game/road/RoadPartHandler.h"
#include "platform/scene/Scene.h"

namespace content::parts {
namespace {

constexpr float FirstRowZ = 18;
/// Their triggers touch, so there is no slipping between them.
constexpr float CapsuleSpacing = 3.2f;
constexpr float LastRowToUfo = 16;
constexpr float UfoHeight = 8.5f;
constexpr float BeamRadius = 4.9f;

void BuildRow(GameObject& root, Color color) {
    EndRoadBlockGroup& row = root.Add<EndRoadBlockGroup>();
    for (float x : {-CapsuleSpacing, 0.f, CapsuleSpacing}) {
        EndRoadBlock& block = root.CreateChild("Capsule", {x, 0, 0}).Add<EndRoadBlock>();
        // The money starts at 0 because a row does not know its place yet; AddRows fills it in.
        DressCapsule(block, "EndRoadBlock", color, CapsuleSpacing - 0.4f, 0);
        block.targetRoot = block.Owner().CreateChild("Target", {0, 1.5f, 0});
        row.endRoadBlocks.push_back(block);
    }
}

EndRoadPlanner& AddRows(RoadPartHandler& road, const PartTuning::EndRoad& plan) {
    EndRoadPlanner& planner = road.Owner().CreateChild("Rows", {0, 0, FirstRowZ}).Add<EndRoadPlanner>();
    planner.roadPartHandler = road;
    planner.groupTemplate = {"Row", [color = plan.color](GameObject& root) { BuildRow(root, color); }};
    planner.groupCount = plan.rows;
    planner.groupSpacing = PartTuning::Get().rowSpacing;
    // Keeps 16 + 9.8 = 25.8 units behind the rows for the approach to the saucer and the full
    // width of its beam.
    planner.roadEndPadding = LastRowToUfo + 2 * BeamRadius;
    planner.orderingType = EndRoadBlockOrderingType::Exponential;
    planner.exponentialHealthStart = plan.firstHealth;
    // There are rows - 1 steps from first to last, hence the root. Going from 10 to 160 in five
    // rows gives 16 to the power 1/4, so health doubles: 10, 20, 40, 80, 160. The plan needs at
    // least two rows and a first health above zero.
    planner.exponentialHealthMultiplier = std::pow(plan.lastHealth / plan.firstHealth, 1 / float(plan.rows - 1));
    // Plan makes the rows from the fields set above, so they must be complete by now, and the loop
    // below can run only afterwards. Money grows by a fixed sum per row, unlike health.
    planner.Plan();
    for (Ref<EndRoadBlockGroup> row : planner.endRoadBlockGroups)
        for (Ref<EndRoadBlock> block : row->endRoadBlocks)
            block->moneyBlock->value = plan.firstMoney + plan.moneyPerRow * float(row->index);
    return planner;
}

void BuildFinishLine(MeshBuilder& m) {
    constexpr int Columns = 10, Rows = 3;
    for (int i = 0; i < Columns * Rows; ++i) {
        const int column = i % Columns, row = i / Columns;
        // Tile 23 is column 3 of row 2, so it lies at x -1.5 and z 2.5, and 3 + 2 is odd, which
        // makes it dark. The small lift keeps the tiles from flickering against the road.
        m.Plane({1, 1}).Move(float(column) - 4.5f, 0.03f, float(row) + 0.5f).Paint((column + row) % 2 ? palette::Ink : Chalk);
    }
}

void BuildSignpost(MeshBuilder& m) {
    m.Cylinder({0, -0.4f, 0.1f}, {0, 3.8f, 0.1f}, 0.09f, 0.09f).Paint(Chalk);
    m.Box({2.3f, 1.15f, 0.24f}, 0.11f).Move(0, 4, 0).Paint(palette::Offer).Glow(0.25f);
    m.Extrude(outline::Star(5, 0.5f, 0.25f), 0.2f, 0.04f).Move(0, 4.9f, 0).Paint(palette::Money).Gloss(0.8f).Glow(0.4f);
}

HighScoreTable& AddBoard(GameObject& parent, float size) {
    // The board starts hidden. Its size is only noted as a target scale and is not applied here.
    GameObject& board = AddModel(parent, "BestBoard", BuildSignpost).SetActive(false);
    kit::WorldLabel(board, "BEST", {0, 4, -0.16f}, 0.85f, 2);
    HighScoreTable& table = board.Add<HighScoreTable>();
    table.targetScale = Vec3(size);
    return table;
}

void AddMotherShip(EndRoadFeature& feature, float z) {
    GameObject& spot = feature.Owner().CreateChild("MotherShip", {0, 0, z});
    AddBody(spot, "EndRoad");
    // The alien takes about this far to stop, and so comes to rest in the middle of the beam.
    constexpr float BrakingDistance = 1.5f;
    // The box is 4 deep around z 0.5, so its near face is at -1.5. An alien that brakes there
    // stops at z 0, the centre of the beam.
    AddTrigger(spot, {RoadWidth + 2, 4, 4}, {0, 0, 2 - BrakingDistance});
    feature.beamUpPosition = AddSaucer(spot, {0, UfoHeight, 0}, 2.8f);
    AddBeam(spot, {}, BeamRadius, UfoHeight, true);
    feature.beamUpParticle = AddSparkleBurst(spot.CreateChild("BeamUp", {0, 1.5f, 0}), Beam, 4);
    AddConfetti(feature.beamUpParticle->Owner(), 0.3f);
}

// The plan is captured by value, so a template does not depend on the tuning entry it was made
// from.
Template<RoadPartHandler> EndRoadTemplate(const PartTuning::EndRoad& plan) {
    return {"EndRoad", [plan](GameObject& root) {
                RoadPartHandler& road = AddRoadPart(root, RoadTypes::End, 1);
                EndRoadFeature& feature = root.Add<EndRoadFeature>();
                road.roadFeature = feature;
                feature.endRoadPlanner = AddRows(road, plan);
                root.Add<CapsuleLabelSight>().planner = feature.endRoadPlanner;
                feature.highScoreTableOffset = {RoadWidth / 2 + 0.3f, 0, 0};
                feature.highScoreTables = {AddBoard(root, 1), AddBoard(root, 1), AddBoard(root, 0.85f)};
                AddModel(root, "FinishLine", BuildFinishLine);
                // The last row stands rows - 1 spacings behind the first. Six rows at a spacing of
                // 5 would put the ship at 18 + 25 + 16 = 59.
                AddMotherShip(feature, FirstRowZ + PartTuning::Get().rowSpacing * float(plan.rows - 1) + LastRowToUfo);
            }};
}

}  // namespace

void AddEndRoads(Scene& scene) {
    GameObject& root = scene.CreateObject("EndRoadHandler");
    EndRoadHandler& handler = root.Add<EndRoadHandler>();
    handler.endRoadSpawnPoint = root.CreateChild("SpawnPoint");
    for (const PartTuning::EndRoad& plan : PartTuning::Get().endRoads) handler.endRoadTemplates.push_back(EndRoadTemplate(plan));
    handler.bonusEndRoadTemplate = EndRoadTemplate(PartTuning::Get().bonusEndRoad);
}

}  // namespace content::parts
