/*
 * Exercises the manager components in a simulated engine, where posted input and elapsed time take
 * effect as frames are run. Singletons are looked up by type, and the pool lends objects through
 * references that go null when the object is given back. The pool tests therefore keep plain
 * references or pointers to inspect an object afterwards. The input, time and gravity tests check
 * that overlapping changes settle as intended.
 */
#include "framework/GravityManager.h"
#include "framework/TimeManager.h"
#include "framework/input/InputManager.h"
#include "framework/pool/ObjectPooler.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Graphic.h"
#include "platform/device/Screen.h"
#include "platform/physics/Physics.h"
#include "support/EngineTest.h"

namespace {

// Counts its callbacks over the object's whole life, so the totals carry on through repeated
// lending.
struct Bullet : PoolableObject {
    int cleanUps = 0;
    int starts = 0;
    int updates = 0;

    void CleanUp() override { ++cleanUps; }
    void Start() override { ++starts; }
    void Update() override { ++updates; }
};

// Templates made here share the type Bullet, so the name is what tells Red from Blue in the pool.
Template<PoolableObject> BulletTemplate(std::string name) {
    return Template<Bullet>(name, [](GameObject& root) { root.Add<Bullet>(); });
}

template <class T> T& AddManager() { return GameObject::Create("Manager").Add<T>(); }

}  // namespace

using ManagersTest = EngineTest;

TEST_F(ManagersTest, ASingletonIsTheFirstLiveOneEvenWhenInactive) {
    EXPECT_FALSE(TimeManager::Instance());
    EXPECT_EQ(TakeError("Cannot find the instance of TimeManager"), 1);

    TimeManager& first = GameObject::Create("First").SetActive(false).Add<TimeManager>();
    EXPECT_EQ(TimeManager::Instance().Get(), &first);
    first.Owner().SetActive(true);
    // The duplicate is reported but stays alive, which lets it take over once the first is
    // destroyed.
    TimeManager& second = AddManager<TimeManager>();
    EXPECT_EQ(TakeError("Duplicate instance of TimeManager"), 1);
    EXPECT_EQ(TimeManager::Instance().Get(), &first);

    DestroyNow(first.Owner());
    EXPECT_EQ(TimeManager::Instance().Get(), &second);
}

TEST_F(ManagersTest, ThePoolReusesByKeyAndRecallsFromALeavingScene) {
    GameObject::Create("Pool").Add<ObjectPooler>([](ObjectPooler& pool) {
        pool.ItemsToPool = {BulletTemplate("Red"), BulletTemplate("Blue")};
    });
    Ref<Bullet> red = ObjectPooler::GetPooledObject<Bullet>();
    // Spaces around a key are ignored.
    Ref<Bullet> blue = ObjectPooler::GetPooledObject<Bullet>(" Blue ");
    Bullet& blueObject = *blue;
    blue->Deactivate();
    // The reference goes null although the object lives on in the pool, so a former borrower
    // cannot reach it through this reference.
    EXPECT_FALSE(blue);
    // The idle blue bullet must not be handed out for another key. Without a key, as in the next
    // request, an idle object of the type will do.
    Ref<Bullet> secondRed = ObjectPooler::GetPooledObject<Bullet>("Red");
    EXPECT_TRUE(secondRed != red && secondRed != &blueObject);
    blue = ObjectPooler::GetPooledObject<Bullet>();
    EXPECT_EQ(blue.Get(), &blueObject);
    EXPECT_FALSE(ObjectPooler::GetPooledObject<Bullet>("Green"));
    EXPECT_EQ(TakeError("Component: Bullet does not exist in PooledObject."), 1);

    Scenes::Register("Level", [](Scene& scene) { scene.CreateObject("Root"); });
    Scenes::Load("Level", LoadMode::Additive);
    RunFrames();
    // The flag exempts an object from the recall unless it sits in the scene that is leaving. So
    // red comes back, secondRed stays out, and blue, without the flag, comes back too.
    red->dontCallbackToPool = secondRed->dontCallbackToPool = true;
    // Under the scene's root, red would be destroyed by the unload if the recall did not take it
    // out first.
    red->Owner().SetParent(Scenes::Find("Level")->Roots().front());
    Bullet& redObject = *red;
    ObjectPooler::CallAllPooledObjects("Level", true);
    Scenes::Unload("Level");
    RunFrames();
    EXPECT_EQ(redObject.cleanUps, 1);
    EXPECT_FALSE(red || blue);
    EXPECT_TRUE(secondRed->IsActive());
    // A recalled object is handed out again, each time behind a fresh reference.
    EXPECT_EQ(ObjectPooler::GetPooledObject<Bullet>("Red").Get(), &redObject);
}

TEST_F(ManagersTest, ABorrowerThatClearsThePoolAsItsObjectIsRecalledLeavesNothingBehind) {
    ObjectPooler& pool =
        GameObject::Create("Pool").Add<ObjectPooler>([](ObjectPooler& pool) { pool.ItemsToPool = {BulletTemplate("Red")}; });
    std::vector<Ref<GameObject>> bullets;
    for (int i = 0; i < 3; ++i) {
        Ref<Bullet> bullet = ObjectPooler::GetPooledObject<Bullet>();
        // Refers to the game object, not the bullet: a Ref<Bullet> goes null on a mere return and
        // could not show that the object was destroyed.
        bullets.push_back(bullet->Owner());
        bullet->OnDeactivate = [&pool](PoolableObject&) { pool.ClearObjectWithType<Bullet>(); };
    }
    ObjectPooler::CallAllPooledObjects("", true);
    // Gives the destruction a frame to take effect before the references are checked.
    RunFrames();
    EXPECT_TRUE(std::ranges::none_of(bullets, [](Ref<GameObject> bullet) { return bullet.Get(); }));
    EXPECT_TRUE(pool.Owner().Children().empty());
    EXPECT_TRUE(pool.GetList(FullTypeName(typeid(Bullet)))->empty());
}

// Each that is out as the recall begins comes back once, whatever the borrowers' code does to the others meanwhile: here the
// first blue one's borrower clears all blue ones, so that the pool's list closes up under the recall, and it destroys one
// that is still due.
TEST_F(ManagersTest, ARecallBringsBackEachObjectThatWasOutOnceWhateverItsBorrowersDo) {
    ObjectPooler& pool = GameObject::Create("Pool").Add<ObjectPooler>([](ObjectPooler& pool) {
        pool.ItemsToPool = {BulletTemplate("Red"), BulletTemplate("Blue")};
    });
    std::vector<std::string> recalled;
    std::vector<Ref<Bullet>> bullets;
    for (const char* key : {"Red", "Blue", "Red", "Blue", "Red"}) {
        bullets.push_back(ObjectPooler::GetPooledObject<Bullet>(key));
        const std::string name = fmt::format("{} {}", key, bullets.size() - 1);
        bullets.back()->OnDeactivate = [&recalled, name](PoolableObject&) { recalled.push_back(name); };
    }
    // Plain pointers, because the references go null during the recall. Those to red bullets stay
    // valid, as only the blue ones are destroyed.
    std::vector<Bullet*> objects;
    for (Ref<Bullet> bullet : bullets) objects.push_back(bullet);
    // Replaces the handler set in the loop, so it has to record its own name.
    bullets[1]->OnDeactivate = [&](PoolableObject&) {
        recalled.push_back("Blue 1");
        pool.ClearObjectWithType<Bullet>("Blue");
    };

    ObjectPooler::CallAllPooledObjects("", true);
    // Blue 3 is absent because it was destroyed while still waiting for its turn.
    EXPECT_EQ(recalled, (std::vector<std::string>{"Red 0", "Blue 1", "Red 2", "Red 4"}));
    for (size_t i : {0u, 2u, 4u}) {
        EXPECT_FALSE(objects[i]->IsActive()) << i;
        EXPECT_EQ(objects[i]->cleanUps, 1) << i;
        EXPECT_EQ(objects[i]->Owner().Parent().Get(), &pool.Owner()) << i;
    }
    EXPECT_EQ(pool.GetList(FullTypeName(typeid(Bullet)))->size(), 3u);
}

TEST_F(ManagersTest, AnObjectGivenBackAndHandedOutInOneFrameStartsOnceAndTicks) {
    GameObject::Create("Pool").Add<ObjectPooler>([](ObjectPooler& pool) { pool.ItemsToPool = {BulletTemplate("Red")}; });
    // The first pass returns the bullet before any frame has run, with its start still pending.
    // The second returns it after a frame, when it must not start again.
    for (bool hasStarted : {false, true}) {
        Ref<Bullet> bullet = ObjectPooler::GetPooledObject<Bullet>();
        if (hasStarted) RunFrames();
        Bullet& object = *bullet;
        const int updates = object.updates;
        bullet->Deactivate();
        bullet = ObjectPooler::GetPooledObject<Bullet>();
        ASSERT_EQ(bullet.Get(), &object);
        RunFrames(2);
        EXPECT_EQ(object.starts, 1) << hasStarted;
        // Two frames must give exactly two updates: none lost by the quick return, none doubled by
        // a second registration.
        EXPECT_EQ(object.updates, updates + 2) << hasStarted;
        bullet->Deactivate();
    }
}

TEST_F(ManagersTest, DragsAreInCentimetresAndTheInterfaceHidesPlainTouches) {
    AddManager<InputManager>();
    Screen::SetDpi(400);
    GameObject& canvas = GameObject::Create("Canvas");
    Canvas::AddScreen(canvas);
    RectTransform::Create(canvas, "Button", {100, 100}).Owner().Add<HitArea>();

    for (bool isHandheld : {false, true}) {
        Screen::SetHandheld(isHandheld);
        Input::PostPress({50, 100});
        RunFrames();
        EXPECT_TRUE(InputManager::LeftSideTouchDown());
        EXPECT_EQ(InputManager::DragDelta(), Vec2());
        Input::PostMove({450, 100});
        RunFrames();
        // At 400 dots per inch, the 400 pixels from x = 50 to x = 450 are one inch, or 2.54 cm.
        EXPECT_NEAR(InputManager::DragTotalCm().x, 2.54f, 1e-4);
        Input::PostRelease({450, 100});
        RunFrames();
        EXPECT_TRUE(InputManager::RightFlick() && !InputManager::LeftFlick());

        Input::PostPress(Screen::Size() / 2);
        RunFrames();
        // The middle of the screen lies on the button, so the plain query hides this touch and the
        // Regardless one reports it.
        EXPECT_TRUE(InputManager::ScreenTouchDownRegardless() && !InputManager::ScreenTouchDown());
        Input::PostRelease(Screen::Size() / 2);
        RunFrames(2);
    }
}

TEST_F(ManagersTest, TimeLeavesAPauseAndEachTapRenewsTheFastForward) {
    AddManager<InputManager>();
    AddManager<TimeManager>();
    TimeManager::PauseGame();
    // The half-second change has to run on unscaled time, since a clock stopped by the pause would
    // never finish it.
    TimeManager::ChangeTimeScale(1, 0.5f);
    RunSeconds(0.6);
    EXPECT_EQ(Time::Scale(), 1);

    TimeManager::SpeedUp(true);
    // The second tap comes 1.5 seconds after the first, and the speed is still 3 another 1.5
    // seconds later. It is back to 1 by 2.1 seconds after the last tap, so without renewal the
    // second check would fail.
    for (int tap = 0; tap < 2; ++tap) {
        Tap({10, 10});
        RunSeconds(1.5);
        EXPECT_EQ(Time::Scale(), 3);
    }
    RunSeconds(0.6);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ManagersTest, AGravityResetOvertakesARunningChange) {
    const Vec3 normal = physics::Gravity();
    GravityManager& gravity = AddManager<GravityManager>();
    gravity.ChangeGravity(vec::Zero, false, 2);
    RunSeconds(0.5);
    EXPECT_GT(physics::Gravity().y, normal.y);
    gravity.ResetGravity(false, 0.5f);
    // Runs past the end of the first change, 2 seconds after its start, so that change would show
    // if it were still pulling gravity towards zero.
    RunSeconds(2);
    EXPECT_NEAR(physics::Gravity().y, normal.y, 1e-4);
}
