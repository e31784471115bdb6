/*
 * Builds four of the developer scenes: the game tools, the framework examples, the pool test and
 * the touch markers. Each one gathers its test components on a root object named "Tools", the name
 * that DevScenes.cpp looks for when it fills the inspector. BuildGameTools makes no stage, because
 * it is loaded beside the running game and uses that game's camera and input, while the other
 * three begin with AddStage. The helpers above them read the save presets and prepare the pooled
 * blocks, the running figure and the animated hand.
 */
#include "content/Palette.h"
#include "content/devscenes/DevScenes.h"
#include "content/humans/Figure.h"
#include "content/ui/Kit.h"
#include "devtools/examples/FrameworkExamples.h"
#include "devtools/examples/RobberBehaviour.h"
#include "devtools/record/CaptureSettings.h"
#include "devtools/record/TouchGestureController.h"
#include "devtools/testing/PlacementMarks.h"
#include "devtools/testing/SaveDataAdjuster.h"
#include "devtools/testing/TestButtons.h"
#include "devtools/testing/TestDisplays.h"
#include "framework/pool/ObjectPooler.h"
#include "platform/animation/Animator.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/core/DataFile.h"
#include "platform/core/Random.h"
#include "platform/device/Screen.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/render/GroundShadow.h"

namespace content {
namespace {

/// Above the game's own interface.
constexpr int ToolCanvasOrder = 50;

GameObject& AddToolCanvas(Scene& scene) { return Canvas::AddScreen(scene.CreateObject("Tool canvas"), ToolCanvasOrder).Owner(); }

void AddHint(GameObject& canvas, std::string text) { kit::Label(canvas, std::move(text), kit::Strip(1, -110, 90, 40), 56); }

/// A game that the tools can save: its money, its game level and its upgrade levels.
constexpr FieldRange Ranges[] = {{"Money", 0, 1e9f},       {"CurrentLevel", 0, 10000}, {"ArmSpeedLevel", 1, 10000},
                                 {"RangeLevel", 1, 10000}, {"SlotLevel", 1, 10000},    {"LegCount", 1, 10000}};

std::vector<SaveDataAdjuster::PlayerData> ReadPresets() {
    std::vector<SaveDataAdjuster::PlayerData> presets;
    for (const DataValue& entry : DataValue::Load("tuning/SavePresets.json").Items(1)) {
        // The values are matched by position, so their order must follow the fields of PlayerData.
        // Each is read under a name that also picks its row in Ranges, so a new field needs a row
        // there too.
        presets.push_back({entry.Float("Money", Ranges), entry.Int("CurrentLevel", Ranges), entry.Int("ArmSpeedLevel", Ranges),
                           entry.Int("RangeLevel", Ranges), entry.Int("SlotLevel", Ranges), entry.Int("LegCount", Ranges)});
        // Limb levels have their own bounds, 0 to MaxLimbLevel, and are added to the preset that
        // was pushed just above.
        for (const DataValue& limb : entry["LegData"].Items())
            presets.back().LegData.push_back(LimbTypes(limb.Int(0, MaxLimbLevel)));
    }
    return presets;
}

Template<TestPoolable> PoolableBlock(const char* name, float x, Color color) {
    return {name, [=](GameObject& root) {
                root.Add<TestPoolable>();
                // The random place is drawn when the template builds an object, so blocks from one
                // template differ. With x = 2 they land between 1 and 3, with x = -2 between -3
                // and -1, so the two colours stay on separate sides. The offset is on the child,
                // and the root keeps its own position.
                AddBlock(root, "Block", {x + Random::Range(-1.f, 1.f), 0.4f, Random::Range(2.f, 9.f)}, Vec3(0.8f), color);
            }};
}

/// Keeps a figure in its run, at the pace of the agent that carries it.
class Jogger : public Component {
    // The agent is looked up in Start and not on creation, because BuildFrameworkExamples adds the
    // NavMeshAgent to the parent after this component. The Animator must be on the same object.
    // The speed is read once, so a later change to the agent does not reach the figure.
    void Start() override {
        Animator& figure = *GetComponent<Animator>();
        figure.SetFloat("RunSpeed", GetComponentInParent<NavMeshAgent>()->speed);
        figure.SetTrigger("Run");
    }
};

/// The hand dips when pressed, and its clip ends the press.
void AnimateHand(GameObject& marker) {
    auto controller = std::make_shared<AnimatorController>();
    // Has to match the name of the marker's child, which BuildTouchMarkers renames to "Picture"
    // for this. It is the clip's pose[0].
    controller->joints = {"Picture"};
    controller->parameters = {{"isPressed", AnimatorParameterKind::Bool}};
    // The scale follows half a sine wave: 1 at the start, 0.75 at t = 0.5 and 1 again at the end,
    // so returning to rest shows no jump. The event comes at 0.9 of the clip, shortly before that
    // end.
    AnimationClip dip{
        0.25f, false, [](Pose pose, float t) { pose[0].scale = Vec3(1 - 0.25f * std::sin(t * Pi)); }, {{0.9f, "HandStop"}}};
    controller->states = {{.name = "Rest"}, {.name = "Pressed", .clips = {dip}}};
    // No fade on the way in, so the dip starts at once. The way back waits until isPressed is
    // false, so the hand stays in "Pressed" until the press is ended.
    controller->transitions = {{.from = "Rest", .to = "Pressed", .parameter = "isPressed", .fade = 0},
                               {.from = "Pressed", .to = "Rest", .parameter = "isPressed", .value = 0}};

    TouchGestureHandController& hand = marker.Add<TouchGestureHandController>();
    Animator& animator = marker.Add<Animator>();
    animator.controller = controller;
    // The event's name is ignored, which holds as long as "HandStop" is the one event in the
    // controller's clips. A second event would need a check here.
    animator.OnEvent.Add(hand, [&hand](const std::string&) { hand.HandStop(); });
}

}  // namespace

void BuildGameTools(Scene& scene) {
    GameObject& canvas = AddToolCanvas(scene);
    GameObject& middle = kit::Node(canvas, "Middle", kit::At(0, 0));
    middle.Add<CanvasToWorldAbsoluteZTest>();

    GameObject& tools = scene.CreateObject("Tools");
    tools.Add<TestGameStates>();
    tools.Add<SaveDataAdjuster>().playerDatas = ReadPresets();
    tools.Add<TestLevel>();
    // The flying coins start from the centre of the tool canvas, so this node has to exist before
    // the tools are added.
    tools.Add<TestCurency>().coinStartPosition = middle;
    tools.Add<TestCameraShake>();
    TestFloatingText& floating = tools.Add<TestFloatingText>();
    floating.testPoint = tools.CreateChild("Text point", {0, 2, 0});
    floating.text = "Hello";
    tools.Add<TestPerfectText>();
    tools.Add<TestScore>();
    tools.Add<TestFpsDisplay>();
    tools.Add<UiTestTimer>().timeText = kit::Label(canvas, "0", kit::Pin(anchor::Right, {-30, 0}, {160, 90}), 72);
    tools.Add<AdManager>();
}

void BuildFrameworkExamples(Scene& scene) {
    AddStage(scene, {0, 22, -12}, {0, 0, -1.5f});
    GameObject& tools = scene.CreateObject("Tools");
    tools.Add<TarvoStateMachineExample>();
    tools.Add<TarvoWaitExample>().isUpdate = false;
    AddBlock(tools, "Block", {4, 0.5f, 0.5f}, vec::One, palette::Offer).Add<StartCubeRotate>();

    GameObject& town = scene.CreateObject("Town");
    // One list serves both for the visible blocks and for the obstacles of the navigation mesh, so
    // what is seen and what is walked around agree. The first four walls close a ring from x -3 to
    // 3 and z 4 to 10. The fifth stands free, across the straight line from the robber's start to
    // the front door.
    const std::vector<Bounds> walls = {{{-3, 0, 4}, {3, 1.5f, 4.4f}},
                                       {{-3, 0, 9.6f}, {3, 1.5f, 10}},
                                       {{-3, 0, 4}, {-2.6f, 1.5f, 10}},
                                       {{2.6f, 0, 4}, {3, 1.5f, 10}},
                                       {{-4, 0, 0.5f}, {1, 1, 1}}};
    for (const Bounds& wall : walls) AddBlock(town, "Wall", wall.Center(), wall.Size(), palette::Card);

    GameObject& thief = scene.CreateObject("Robber", {-2, 0, -0.5f});
    AddFigure(thief, EarthLooks().front()).Owner().Add<Jogger>();
    AddShadow(thief, Vec2(1.2f));
    // The walkable area reaches beyond the house on all sides and includes the van at x = -5.
    // Doors, diamond and van are not in the list of walls, so the mesh does not treat them as
    // obstacles.
    thief.Add<NavMeshAgent>().mesh = std::make_shared<NavMesh>(Bounds{{-8, 0, -6}, {8, 0, 14}}, walls);
    RobberBehaviour& robber = thief.Add<RobberBehaviour>();
    robber.frontDoor = AddBlock(town, "Front door", {0, 0.8f, 3.9f}, {1.4f, 1.6f, 0.3f}, palette::Warning);
    robber.backDoor = AddBlock(town, "Back door", {0, 0.8f, 10.1f}, {1.4f, 1.6f, 0.3f}, palette::Warning);
    robber.diamond = AddBlock(town, "Diamond", {0, 0.7f, 7}, Vec3(0.7f), palette::LimbGlow).SetLocalEuler({45, 0, 45});
    robber.van = AddBlock(town, "Van", {-5, 0.7f, 7}, {1.5f, 1.4f, 3}, palette::Ink);
}

void BuildPoolTest(Scene& scene) {
    AddStage(scene, {0, 10, -8}, {0, 0, 1});
    AddHint(AddToolCanvas(scene), "K and H take a block, L and J give one back");
    scene.CreateObject("ObjectPooler").Add<ObjectPooler>().ItemsToPool = {PoolableBlock("TestPoolable1", 2, palette::Go),
                                                                          PoolableBlock("TestPoolable2", -2, palette::Ad)};
    GameObject& tools = scene.CreateObject("Tools");
    tools.Add<PoolableTestComponent>();
    tools.Add<SecondaryPlacementManager>();
    tools.Add<LevelElementPlacer>();
}

void BuildTouchMarkers(Scene& scene) {
    AddStage(scene, {0, 10, -8}, {0, 0, 1});
    AddHint(AddToolCanvas(scene), "Touch anywhere");

    // The tools object is itself a canvas here, one order above the hint's, so that the markers
    // are drawn over the text.
    GameObject& tools = Canvas::AddScreen(scene.CreateObject("Tools"), ToolCanvasOrder + 1).Owner();
    Ref<CanvasScaler> scaler = tools.GetComponent<CanvasScaler>();
    // With no minimum width and the screen's own size as reference, one canvas unit equals one
    // pixel, so touch positions can be used without conversion. The size is read once, when the
    // scene is built.
    scaler->minWidth = 0;
    scaler->SetReferenceResolution(Screen::Size());
    tools.Add<Tarvo::Record::TarvoCaptureScreen>();

    auto addMarker = [&](std::string_view sprite, kit::Place place, Color color) -> GameObject& {
        // The marker itself has no offset, and the place goes to the picture inside it. Moving the
        // marker to a touch therefore keeps the picture's offset, such as (14, -50) for the hand.
        // It starts inactive, so nothing shows before the first touch.
        GameObject& marker = kit::Node(tools, "Marker", kit::At(0, 0)).SetActive(false);
        kit::Picture(marker, sprite, place, color).Owner().SetName("Picture");
        return marker;
    };
    TouchGestureController& markers = tools.Add<TouchGestureController>();
    // Dots and hands grow in step: index 0 holds the black dot and its hand, index 1 the white
    // one. The colour applies to the dots, and both hands are white.
    for (Color color : {Color::Black, Color::White}) {
        markers.dots.push_back(addMarker("ui/circle", kit::At(0, 0, 56, 56), color.WithAlpha(0.7f)));
        markers.hands.push_back(addMarker("tutorial/hand", kit::At(14, -50, 110, 120), Color::White));
        AnimateHand(*markers.hands.back());
    }
}

}  // namespace content
