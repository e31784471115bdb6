/*
 * Builds the things on the road that an alien must avoid or break: barriers, cones, spikes, pins,
 * saws and a capsule. ObstacleTemplates pairs each label with a build function, and several labels
 * share one function with other arguments. Most builders start with MakeObstacle and then add
 * triggers, shadow and model. Spikes and pins stand on one grid, where CellAt turns an index into
 * a place, so plate, models and pin states must keep to the same row-by-row order.
 */
#include "content/parts/PartKit.h"
#include "content/parts/PartTuning.h"
#include "game/obstacles/InOutObstacle.h"
#include "game/obstacles/Obstacle.h"
#include "game/obstacles/ObstacleRoadBlock.h"
#include "game/obstacles/SawObstacle.h"
#include "platform/audio/AudioSource.h"
#include "services/sound/SoundManager.h"

// Every obstacle keeps to its lane. Triggers are a little smaller than what is seen, so a near miss is a miss.
namespace content::parts {
namespace {

/// Between spikes, and between pins.
constexpr float Pitch = 0.9f;
constexpr int Columns = 3;

void MakeObstacle(GameObject& root) {
    AddBody(root, "Obstacle");
    root.Add<Obstacle>();
}

void BuildBarrier(GameObject& root) {
    MakeObstacle(root);
    // Narrower than the base, which is 2.9 wide, by a quarter of a unit on either side.
    AddTrigger(root, {2.4f, 1.5f, 0.7f});
    AddShadow(root, {3.5f, 1.8f}, 0.7f);
    AddModel(root, "Barrier", [](MeshBuilder& m) {
        m.Box({2.9f, 0.4f, 1}, 0.12f).Move(0, 0.2f, 0).Paint(Iron);
        StripedBoard(m, {2.8f, 1, 0.5f}, Danger, Chalk).Move(0, 0.88f, 0);
        m.Cylinder(0.2f, 0.14f, 8).Move(1.05f, 1.45f, 0).MirrorX().Paint(Iron);
        m.Sphere(0.2f, 8).Move(1.05f, 1.64f, 0).MirrorX().Paint(Color::Hex(0xFF9F1C)).Glow();
    });
}

void BuildCone(GameObject& root) {
    MakeObstacle(root);
    AddTrigger(root, {1, 1.8f, 1});
    AddShadow(root, Vec2(2.3f), 0.5f);
    AddModel(root, "TrafficCone", [](MeshBuilder& m) {
        constexpr Color Body = Color::Hex(0xFF4D2E);
        constexpr int Bands = 5;
        // Gives radius and height at a band's lower edge. Band 1 starts at radius 0.526 and height
        // 0.514. Neighbours share an edge, so the cone has no gaps, and the value at Bands places
        // the dome on top.
        const auto at = [](int band) { return Lerp(Vec2(0.62f, 0.18f), Vec2(0.15f, 1.85f), float(band) / Bands); };
        m.Box({1.55f, 0.2f, 1.55f}, 0.08f).Move(0, 0.1f, 0).Paint(Body.Shaded(0.8f));
        for (int band = 0; band < Bands; ++band) m.Lathe({at(band), at(band + 1)}, 14).Paint(band % 2 ? Chalk : Body).Gloss(0.5f);
        m.Dome(at(Bands).x, 14).Move(0, at(Bands).y, 0).Paint(Body).Gloss(0.5f);
    });
}

Vec3 CellAt(int index, int rows) {
    // Centres the grid on the origin. With two rows, index 4 is column 1 of row 1 and lands at x 0
    // and z 0.45. The row relies on whole-number division, so the cast has to come after it.
    return {float(index % Columns - 1) * Pitch, 0, (float(index / Columns) - float(rows - 1) / 2) * Pitch};
}

/// A dark plate with a red rim and a socket for each cell.
void BuildPlate(MeshBuilder& m, int rows) {
    const Vec2 size = Vec2(Columns, rows) * Pitch;
    m.Box({size.x + 0.35f, 0.14f, size.y + 0.35f}, 0.06f).Move(0, 0.03f, 0).Paint(Danger);
    m.Box({size.x, 0.14f, size.y}, 0.04f).Move(0, 0.06f, 0).Paint(Iron);
    // The sockets lie slightly above the iron so that they are not hidden in it.
    for (int i = 0; i < rows * Columns; ++i) m.Disc(0.39f, 10).Move(CellAt(i, rows) + vec::Up * 0.145f).Paint(palette::Ink);
}

void BuildSpikes(GameObject& root, int rows) {
    MakeObstacle(root);
    AddTrigger(root, {2.3f, 1.2f, float(rows) * Pitch - 0.3f});
    AddShadow(root, Vec2(Columns, rows) * Pitch + 0.9f, 0.8f);
    // The row count is part of the name because the mesh depends on it; sizes must not share one
    // name.
    AddModel(root, fmt::format("Spikes{}", rows), [rows](MeshBuilder& m) {
        BuildPlate(m, rows);
        for (int i = 0; i < rows * Columns; ++i) {
            m.Group([&] {
                 m.Lathe({{0.35f, 0.1f}, {0.19f, 0.7f}}, 10).Paint(Steel);
                 m.Lathe({{0.19f, 0.7f}, {0, 1.4f}}, 10).Paint(Danger);
             })
                .Move(CellAt(i, rows))
                .Gloss(0.8f);
        }
    });
}

void BuildPin(MeshBuilder& m) {
    // Three pieces, because the paint changes at 0.4 and 0.6. Each begins where the last one ends.
    m.Lathe({{0.32f, 0}, {0.32f, 0.4f}}, 10).Paint(Steel);
    m.Lathe({{0.32f, 0.4f}, {0.32f, 0.6f}}, 10).Paint(Chalk);
    m.Lathe({{0.32f, 0.6f}, {0.32f, 0.9f}, {0, 1.35f}}, 10, 30).Paint(Danger);
    m.All().Gloss(0.7f);
}

/// Each step of the pattern says which rows stand, and for how long.
struct PinStep {
    std::vector<bool> rows;
    float seconds;
};

void BuildPins(GameObject& root, const std::vector<PinStep>& pattern) {
    // The first step sets the size of the field, so the pattern must not be empty, and the other
    // steps must list as many rows.
    const int rows = int(pattern.front().rows.size());
    MakeObstacle(root);
    AddShadow(root, Vec2(Columns, rows) * Pitch + 0.9f, 0.8f);
    AddModel(root, fmt::format("PinPlate{}", rows), [rows](MeshBuilder& m) { BuildPlate(m, rows); });

    InOutObstacle& field = root.Add<InOutObstacle>();
    for (int i = 0; i < rows * Columns; ++i) {
        field.obstacles.push_back(AddModel(root, "Pin", BuildPin, CellAt(i, rows)));
        // The trigger sits on the pin and not on the root, so it goes up and down with it.
        AddTrigger(*field.obstacles.back(), {0.5f, 1.1f, 0.5f});
    }
    for (const PinStep& step : pattern) {
        InOutObstacle::State& state = field.states.emplace_back(InOutObstacle::State{.Duration = step.seconds});
        // One flag per row becomes one per pin, in the order of the obstacles list. Rows {true,
        // false} give three raised pins and then three lowered ones.
        for (bool up : step.rows) state.Pins.insert(state.Pins.end(), Columns, up);
    }
}

/// Lies flat, one unit in radius.
void BuildBlade(MeshBuilder& m) {
    constexpr int Teeth = 12;
    std::vector<Vec2> edge;
    for (int i = 0; i < Teeth; ++i) {
        const float angle = 2 * Pi * float(i) / Teeth;
        // Each tooth has a root at 0.76 and a tip at 1, only 0.06 radians further on. The next
        // root is about 0.46 radians beyond the tip, so one flank is steep and the other long, as
        // on a saw.
        for (const auto& [turn, radius] : {std::pair{0.f, 0.76f}, {0.06f, 1.f}})
            edge.push_back(Vec2(std::cos(angle + turn), std::sin(angle + turn)) * radius);
    }
    // The outline is drawn upright, and the quarter turn lays it flat. BuildSaw turns it again for
    // the upright saw.
    m.Extrude(edge, 0.1f).Rotate(90, 0, 0).Paint(Steel).Gloss(0.9f).Glow(0.25f);
    m.Cylinder(0.52f, 0.16f, 14).Paint(Danger).Gloss(0.6f);
    m.Box({0.8f, 0.2f, 0.16f}, 0.03f).Paint(Chalk);
    m.Cylinder(0.16f, 0.3f, 8, 0.04f).Paint(Iron);
}

AudioSource& AddSawSound(GameObject& root) {
    AudioSource& source = root.Add<AudioSource>();
    source.loop = true;
    // The sound manager must exist before a saw is built. If several definitions match, the last
    // one wins; if none does, no clip is set. A matching definition needs at least one clip.
    for (const SoundManager::SoundDefinition& sound : SoundManager::Instance()->allSounds) {
        if (sound.Type != SoundManager::Sounds::ObstacleSaw) continue;
        source.clip = sound.Clips.at(0);
        source.output = sound.Mixer;
    }
    return source;
}

void BuildSaw(GameObject& root, bool upright) {
    // The blade's centre travels 0.9 to either side and its edge 1.1 further, so the rail is 4
    // long. Both must stay constexpr for the lambda below, which captures nothing, to read them.
    constexpr float Travel = 0.9f, BladeRadius = 1.1f;
    MakeObstacle(root);
    AddModel(root, "SawRail", [](MeshBuilder& m) {
        m.Box({2 * (Travel + BladeRadius), 0.2f, 0.85f}, 0.08f).Move(0, 0.05f, 0).Paint(Danger);
        m.Box({2 * (Travel + BladeRadius) - 0.3f, 0.04f, 0.32f}).Move(0, 0.15f, 0).Paint(palette::Ink);
    });

    SawObstacle& saw = root.Add<SawObstacle>();
    saw.moveSpeed = 1.8f;
    saw.rotateSpeed = 1.3f;
    saw.leftLimit = root.CreateChild("LeftLimit", {-Travel, 0, 0});
    saw.rightLimit = root.CreateChild("RightLimit", {Travel, 0, 0});
    // An upright blade reaches 0.25 below the ground, at 0.85 - 1.1, and so seems to run in the
    // slot of the rail. A flat one stays level above it.
    saw.sawBlade = AddModel(root, "SawBlade", BuildBlade, {0, upright ? 0.85f : 0.65f, 0})
                       .SetLocalScale(BladeRadius)
                       .SetLocalEuler({upright ? 90 : 0, 0, 0});
    saw.sawCollider = AddTrigger(root, {1.5f, 1.5f, upright ? 0.5f : 1.5f}).Owner();
    saw.sawAudioSource = AddSawSound(root);
    // Shadow and axle hang from the collider's object and follow it wherever it goes.
    AddShadow(*saw.sawCollider, {2.6f, upright ? 1.5f : 2.6f});
    if (!upright) AddModel(*saw.sawCollider, "SawAxle", [](MeshBuilder& m) { m.Cone(0.3f, 0.6f, 8, 0.18f).Paint(Iron); });
}

void BuildHumanPod(GameObject& root) {
    ObstacleRoadBlock& capsule = root.Add<ObstacleRoadBlock>();
    // Added directly and not through MakeObstacle, because DressCapsule already adds the body with
    // its tag.
    capsule.obstacle = root.Add<Obstacle>();
    DressCapsule(capsule, "Obstacle", palette::Warning, 1.9f, PartTuning::Get().capsuleMoney);
}

}  // namespace

std::vector<Template<>> ObstacleTemplates() {
    return {
        {"Barrier", BuildBarrier},
        {"Cone", BuildCone},
        {"HumanPod", BuildHumanPod},
        {"CircularSawHorizontal", [](GameObject& root) { BuildSaw(root, false); }},
        {"CircularSawVertical", [](GameObject& root) { BuildSaw(root, true); }},
        {"Inout1",
         [](GameObject& root) {
             // Both rows stand for 0.9 seconds and are down for 0.7.
             BuildPins(root, {{{true, true}, 0.9f}, {{false, false}, 0.7f}});
         }},
        {"Inout2",
         [](GameObject& root) {
             // Odd and even rows take turns, so at either step two of the four rows are down.
             BuildPins(root, {{{true, false, true, false}, 0.4f}, {{false, true, false, true}, 0.4f}});
         }},
        {"Spike3", [](GameObject& root) { BuildSpikes(root, 1); }},
        {"Spike6", [](GameObject& root) { BuildSpikes(root, 2); }},
        {"Spike9", [](GameObject& root) { BuildSpikes(root, 3); }},
    };
}

}  // namespace content::parts
