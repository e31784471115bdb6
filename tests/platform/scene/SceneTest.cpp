/*
 * Tests the life of game objects and scenes: the order of callbacks in a frame, waking,
 * destruction, scene loading, poses, events and the reset with a new application. Probe and Ticker
 * append a line to the shared trace for the callbacks they note, and TakeTrace returns the lines
 * and empties the list, so each comparison covers what happened since the one before. Most effects
 * need RunFrames, since destruction and scene loads are carried out inside a frame.
 */
#include "platform/core/Assets.h"
#include "platform/core/Static.h"
#include "platform/scene/Template.h"
#include "support/EngineTest.h"

namespace {

using Lines = std::vector<std::string>;

// Emptied when a new application starts, as the last test checks, so lines do not pass from one
// application to the next.
Static<Lines> trace;

Lines TakeTrace() { return std::exchange(*trace, {}); }

/// Notes its lifetime callbacks, and lets a test hook into them.
class Probe : public Component {
public:
    Action onAwake, onUpdate, onDestroy;

private:
    void Note(const char* what, const Action& hook = {}) {
        trace->push_back(Owner().Name() + " " + what);
        // The hook comes after the note, so the line is there even if the hook destroys the object
        // or throws.
        if (hook) hook();
    }
    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        // Leaves no line, so the expected traces do not grow with the number of frames.
        if (onUpdate) onUpdate();
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }
};

class Ticker : public Component {
    void Start() override {
        trace->push_back("Start");
        StartRoutine(Repeat(NextFrame(), "frame routine"));
        StartRoutine(Repeat(NextPhysicsStep(), "step routine"));
    }
    void FixedUpdate() override { trace->push_back("FixedUpdate"); }
    void Update() override { trace->push_back("Update"); }
    void LateUpdate() override { trace->push_back("LateUpdate"); }

    // The name is kept as a bare pointer across the waits, which is fine for the string literals
    // passed here but not for a temporary string.
    Routine Repeat(Pause pause, const char* name) {
        while (true) {
            co_await pause;
            trace->push_back(name);
        }
    }
};

using SceneTest = EngineTest;

TEST_F(SceneTest, AFrameRunsInOrderWithAStepForEveryFiftiethOfASecond) {
    GameObject::Create("ticker").Add<Ticker>();
    RunFrames();
    // A frame of 1/30 second holds one whole step of 1/50, and the rest carries over: after two
    // frames 3.3 steps are due, so the second frame runs two. The frame routine was started in
    // this frame and first continues in the next one.
    EXPECT_EQ(TakeTrace(), (Lines{"Start", "FixedUpdate", "step routine", "Update", "LateUpdate"}));
    RunFrames();
    EXPECT_EQ(TakeTrace(),
              (Lines{"FixedUpdate", "step routine", "FixedUpdate", "step routine", "Update", "frame routine", "LateUpdate"}));

    // At scale 0 no steps come due, but updates and frame routines go on.
    Time::SetScale(0);
    RunFrames();
    EXPECT_EQ(TakeTrace(), (Lines{"Update", "frame routine", "LateUpdate"}));

    Time::SetScale(1);
    // A frame of a whole minute counts as a third of a second, which bounds the steps that one
    // slow frame can ask for.
    app->Step(60);
    EXPECT_FLOAT_EQ(Time::Delta(), 1.f / 3);
}

TEST_F(SceneTest, ATemplateWakesWhenItIsWholeAndInactivePartsWhenFirstActivated) {
    Template<Probe> tree("root", [](GameObject& root) {
        // Looks for a child that is created further down, so it holds just if waking waits until
        // the whole tree is built.
        root.Add<Probe>().onAwake = [&root] { EXPECT_TRUE(root.Find("shown")->IsActiveInHierarchy()); };
        root.CreateChild("hidden").SetActive(false).Add<Probe>();
        root.CreateChild("shown").Add<Probe>().SetEnabled(false);
        EXPECT_TRUE(trace->empty());
    });
    Ref<Probe> root = Instantiate(tree);
    // The disabled probe wakes but is not enabled, and the inactive one does not even wake.
    EXPECT_EQ(TakeTrace(), (Lines{"root Awake", "root OnEnable", "shown Awake"}));

    root->Owner().Find("hidden")->SetActive(true);
    RunFrames();
    // The hidden probe wakes on its first activation, before the frame starts it. The shown one is
    // still disabled and gets no Start.
    EXPECT_EQ(TakeTrace(), (Lines{"hidden Awake", "hidden OnEnable", "root Start", "hidden Start"}));
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndEmptiesEveryRefForGood) {
    Ref<Probe> probe = GameObject::Create("a").Add<Probe>();
    Ref<GameObject> child = probe->Owner().CreateChild("b");
    Ref<GameObject> rescued = probe->Owner().CreateChild("c");
    probe->onUpdate = [&] {
        Destroy(probe->Owner());
        // Destroy just marks the object; it stays usable until the frame ends.
        EXPECT_TRUE(probe);
    };
    // Takes this child out of the tree while its parent is being destroyed, which must save it.
    probe->onDestroy = [&] { rescued->SetParent(nullptr); };
    RunFrames();

    // New objects may take over the freed places, and the old references must stay empty all the
    // same.
    for (int i = 0; i < 8; ++i) GameObject::Create("reuses a slot");
    EXPECT_FALSE(probe);
    EXPECT_FALSE(child);
    EXPECT_THROW(child->Name(), EmptyRefError);
    EXPECT_EQ(TakeTrace(), (Lines{"a Awake", "a OnEnable", "a Start", "a OnDisable", "a OnDestroy"}));
    ASSERT_TRUE(rescued);
    EXPECT_TRUE(rescued->IsActiveInHierarchy());

    Destroy(rescued, 1);
    // The delay is one second: after 0.9 the object is still there, after 1.1 it is gone.
    RunSeconds(0.9);
    EXPECT_TRUE(rescued);
    RunSeconds(0.2);
    EXPECT_FALSE(rescued);
}

TEST_F(SceneTest, AnExceptionInOneCallbackIsLoggedAndTheFrameGoesOn) {
    int updates = 0;
    GameObject::Create("faulty").Add<Probe>().onUpdate = [] { Ref<GameObject>()->SetActive(false); };
    GameObject::Create("sound").Add<Probe>().onUpdate = [&] { ++updates; };
    RunFrames(2);
    EXPECT_EQ(updates, 2);
    // Once for each of the two frames: the faulty component is not switched off after its
    // exception.
    EXPECT_EQ(TakeError("Probe::Update on faulty: Used an empty reference to GameObject"), 2);
}

TEST_F(SceneTest, ABadAssetStopsTheFrameWithItsMessageInsteadOfBeingLogged) {
    Scenes::Register("broken", [](Scene& scene) {
        scene.CreateObject("early").Add<Probe>();
        throw AssetError("art/nothing.svg: there is no such picture");
    });
    Scenes::Load("broken");
    EXPECT_THROW(RunFrames(), AssetError);
    // The object made before the error must not wake, because the scene was not finished.
    EXPECT_EQ(TakeTrace(), Lines{});

    NewApplication();
    // From a callback, too, an AssetError leaves the frame, unlike the exception in the test
    // above, which is logged.
    GameObject::Create("late").Add<Probe>().onUpdate = [] { throw AssetError("tuning/x.json: speed: must be at most 50"); };
    EXPECT_THROW(RunFrames(), AssetError);
}

TEST_F(SceneTest, ScenesLoadOneAFrameAndAReplacedOneIsGoneBeforeTheNextWakes) {
    for (std::string name : {"one", "two", "three"})
        Scenes::Register(name, [name](Scene& scene) { scene.CreateObject(name).Add<Probe>(); });

    // Index 0 is the scene registered first, "one". Two loads are waiting now, and each frame
    // carries out one.
    Scenes::Load(0);
    SceneOperation second = Scenes::Load("two", LoadMode::Additive);
    RunFrames();
    EXPECT_FALSE(second.IsDone());
    RunFrames();
    EXPECT_TRUE(second.IsDone());
    // A scene wakes late in its frame: "one" starts in the second frame, ahead of the waking of
    // "two", whose own Start is still to come.
    EXPECT_EQ(TakeTrace(), (Lines{"one Awake", "one OnEnable", "one Start", "two Awake", "two OnEnable"}));

    // Becoming a child in "two" moves the object into that scene, and leaving the parent does not
    // take it out again, so it goes when "two" is unloaded.
    Ref<GameObject> moved = GameObject::Create("moved").SetParent(Scenes::Find("two")->Roots()[0]).SetParent(nullptr);
    Ref<GameObject> lasting = Scenes::Persistent().CreateObject("lasting");
    Scenes::Unload("two");
    RunFrames();
    EXPECT_FALSE(moved);

    // Drops the lines that "two" left behind.
    TakeTrace();
    Scenes::Load("three");
    RunFrames();
    EXPECT_EQ(TakeTrace(), (Lines{"one OnDisable", "one OnDestroy", "three Awake", "three OnEnable"}));
    EXPECT_TRUE(lasting);

    // An unknown name gives an operation that is done at once, and an error in the log.
    EXPECT_TRUE(Scenes::Load("four").IsDone());
    EXPECT_EQ(TakeError("no scene four"), 1);
}

TEST_F(SceneTest, PosesComposeAndSurviveReparenting) {
    GameObject& parent = GameObject::Create("parent").SetPosition({1, 0, 0}).SetLocalEuler({0, 90, 0}).SetLocalScale(2);
    GameObject& child = parent.CreateChild("child", {0, 0, 1});
    // The offset 0, 0, 1 is doubled to 2, turned by 90 degrees onto the x axis and added to the
    // parent's 1, which gives 3.
    EXPECT_LT(Distance(child.Position(), {3, 0, 0}), 1e-5f);

    uint32_t version = child.PoseVersion();
    parent.Translate(vec::Up);
    // A move of the parent must change the child's version too, for whoever uses it to notice
    // changes.
    EXPECT_NE(child.PoseVersion(), version);

    child.SetParent(nullptr);
    // Leaving the parent keeps the world pose, so position, direction and scale 2 turn into local
    // values.
    EXPECT_LT(Distance(child.LocalPosition(), {3, 1, 0}), 1e-5f);
    EXPECT_LT(Distance(child.Forward(), vec::Right), 1e-5f);
    EXPECT_EQ(child.LocalScale(), Vec3(2));

    // A parent that a tween has shrunk to nothing must not poison its children.
    child.SetParent(parent.SetLocalScale(0));
    parent.SetLocalScale(1);
    // The sum is finite just if no part of it became infinite or not a number, as dividing by the
    // parent's zero scale would cause.
    EXPECT_TRUE(std::isfinite(Length(child.Position()) + Length(child.WorldScale())));
}

TEST_F(SceneTest, ListenersComeAndGoDuringAnEventAndDieWithTheirOwners) {
    Event<int> event;
    Ref<GameObject> a = GameObject::Create("a"), b = GameObject::Create("b"), c = GameObject::Create("c");
    // While the first event is raised, this listener removes one that is still to come, adds one
    // that must wait for the next event, destroys its own owner and throws.
    event.Add(a, [&](int) {
        event.Remove(b);
        event.Add(c, [](int) { trace->push_back("late"); });
        DestroyNow(a);
        throw std::runtime_error("a fails");
    });
    event.Add(b, [](int) { trace->push_back("removed"); });
    event.Add(c, [](int value) { trace->push_back(std::to_string(value)); });

    event.Raise(1);
    event.Raise(2);
    // The first event reaches c with 1 and the second with 2, followed by the listener added
    // meanwhile. Neither a nor b leaves a line.
    EXPECT_EQ(TakeTrace(), (Lines{"1", "2", "late"}));
    EXPECT_EQ(TakeError("a fails"), 1);
}

TEST_F(SceneTest, NothingOutlivesTheApplication) {
    // Static, so the event itself outlives the application and just its listener can be gone.
    static Event<> staticEvent;
    Ref<GameObject> object = GameObject::Create("old");
    staticEvent.Add(object, [] { trace->push_back("stale listener"); });
    trace->push_back("stale value");
    Time::SetScale(0.5f);

    NewApplication();
    // A listener that was still attached would add a line to the trace, which is expected to be
    // empty.
    staticEvent.Raise();
    EXPECT_FALSE(object);
    EXPECT_TRUE(trace->empty());
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
