/*
 * Runs tweens through simulated engine time and checks where their targets stand afterwards. A
 * test starts tweens on the shared object or on one of its own, advances time with RunSeconds or
 * RunFrames, then reads position, scale or rotation back. Because motion happens while time
 * advances, the order of starting, disturbing and advancing is what each test is about. The later
 * tests turn from motion to lifetime: who gets called, released or stopped when a tween, its
 * target or a callback's owner goes away.
 */
#include "platform/core/Curve.h"
#include "platform/tween/Tween.h"
#include "support/EngineTest.h"

namespace {

class TweenTest : public EngineTest {
protected:
    float X() const { return object->Position().x; }

    Ref<GameObject> object = GameObject::Create("Mover");
};

// Counts the awaits that have come back, so a test can tell a released coroutine from one still
// suspended.
class Waiter : public Component {
public:
    int done = 0;

    Routine Await(Tween tween) {
        // The routine stays suspended here until the tween ends, whether by completing or by being
        // killed, so the count rises once per ended tween.
        co_await tween;
        ++done;
    }
};

TEST_F(TweenTest, OptionsShapeTheWay) {
    // A case sets up the tween, lets it run for "after" seconds, and expects the given x and
    // whether the tween is still alive by then.
    struct Case {
        const char* name;
        std::function<void(Tween)> configure;
        float after, x;
        bool active;
    };
    // With a linear ease the expected x can be worked out by hand. Restart after 7.2 s is 0.2 into
    // a loop: 2 + 4 * 0.2 = 2.8. Yoyo after 1.2 s is 0.2 into the way back: 6 - 0.8 = 5.2.
    // Speed-based reads the 1 as units per second, so 3 s gives 2 + 3 = 5.
    const auto linear = [](Tween tween) { return tween.SetEase(Ease::Linear); };
    // Each goes from 2 to 6, with a duration of 1.
    const Case cases[] = {
        {"default ease", [](Tween) {}, 0.5f, 5, true},
        {"ends on time", [](Tween) {}, 1, 6, false},
        {"expo lands exactly", [](Tween t) { t.SetEase(Ease::OutExpo); }, 1, 6, false},
        {"curve",
         [](Tween t) {
             // The curve's value is 2 at half time and isn't clamped to the end value: 2 + 4 * 2 =
             // 10.
             t.SetEase(Curve::Linear({{0, 0}, {0.5f, 2}, {1, 1}}));
         },
         0.5f, 10, true},
        {"relative", [](Tween t) { t.SetRelative(); }, 1, 8, false},
        {"speed", [&](Tween t) { linear(t).SetSpeedBased(); }, 3, 5, true},
        {"delay", [&](Tween t) { linear(t).SetDelay(1); }, 1.5f, 4, true},
        {"restart", [&](Tween t) { linear(t).SetLoops(Tween::Forever); }, 7.2f, 2.8f, true},
        {"yoyo", [&](Tween t) { linear(t).SetLoops(2, Loop::Yoyo); }, 1.2f, 5.2f, true},
        {"yoyo comes home", [](Tween t) { t.SetLoops(2, Loop::Yoyo); }, 3, 2, false},
        {"incremental", [](Tween t) { t.SetLoops(3, Loop::Incremental); }, 4, 14, false},
        {"physics step", [&](Tween t) { linear(t).SetOnPhysicsStep(); }, 1.1f, 6, false},
    };
    for (const Case& test : cases) {
        // Earlier cases leave the object elsewhere, and the tween takes its start from where the
        // object stands.
        object->SetPosition({2, 0, 0});
        const Tween tween = tween::MoveX(object, 6, 1);
        test.configure(tween);
        RunSeconds(test.after);
        EXPECT_NEAR(X(), test.x, 1e-3f) << test.name;
        EXPECT_EQ(tween.IsActive(), test.active) << test.name;
        // Some cases are still running here, one of them looping forever, and would fight the next
        // case over the same object.
        tween.Kill();
    }
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayEvenOnAnInactiveObject) {
    tween::MoveX(object, 1, 0.5f).SetRelative().SetDelay(0.5f);
    object->SetActive(false);
    RunSeconds(0.3);
    // At 0.3 s the delay of 0.5 s is still running, so this move must count as the start: 10 + 1 =
    // 11.
    object->SetPosition({10, 0, 0});
    RunSeconds(1);
    EXPECT_FLOAT_EQ(X(), 11);
}

TEST_F(TweenTest, OnlyUnscaledTweensMoveWhilePaused) {
    Time::SetScale(0);
    tween::MoveX(object, 1, 0.2f);
    tween::MoveY(object, 1, 0.2f).SetUnscaled();
    RunSeconds(1);
    EXPECT_EQ(object->Position(), vec::Up);
}

TEST_F(TweenTest, AdditiveTweensPileUpAndLeaveNothingBehind) {
    // Both tweens peak together at 0.5 s, giving 1 + 2 * 0.2 = 1.4, and both have taken their
    // share back after 1 s.
    for (int i = 0; i < 2; ++i) tween::Scale(object, 0.2f, 0.5f).SetAdditive().SetLoops(2, Loop::Yoyo);
    RunSeconds(0.5);
    EXPECT_NEAR(object->LocalScale().x, 1.4f, 1e-3f);
    RunSeconds(1);
    EXPECT_NEAR(object->LocalScale().x, 1, 1e-4f);
}

TEST_F(TweenTest, TurnsTakeTheShortWayUnlessToldOtherwise) {
    // From 0 to 350 the short way is 10 degrees backwards, so half time reads 355 rather than 175.
    tween::LocalRotate(object, {0, 0, 350}, 1).SetEase(Ease::Linear);
    const Ref<GameObject> spinner = GameObject::Create("Spinner");
    tween::LocalRotate(spinner, {0, 0, 360}, 2, RotateMode::Beyond360).SetEase(Ease::Linear);
    RunSeconds(0.5);
    EXPECT_NEAR(object->LocalEuler().z, 355, 0.1f);
    EXPECT_NEAR(spinner->LocalEuler().z, 90, 0.1f);
}

TEST_F(TweenTest, PunchesAndShakesStrayAndComeHome) {
    object->SetPosition({3, 0, 0});
    tween::PunchPosition(object, {2, 0, 0}, 1, 0, 0);
    tween::ShakeScale(object, 1, Vec3(0.5f));
    RunFrames(10);
    EXPECT_NEAR(X(), 5, 1e-3f);
    EXPECT_NE(object->LocalScale(), vec::One);
    RunSeconds(1);
    // The return is compared exactly: an offset left over by rounding would fail here.
    EXPECT_EQ(X(), 3);
    EXPECT_EQ(object->LocalScale(), vec::One);
}

TEST_F(TweenTest, APathPassesThroughItsPoints) {
    // The two legs mirror each other and so are equally long, which puts the middle point at
    // exactly half time.
    tween::Path(object, {vec::Zero, {2, 3, 0}, {4, 0, 0}}, 1).SetEase(Ease::Linear);
    RunSeconds(0.5);
    EXPECT_LT(Distance(object->Position(), {2, 3, 0}), 0.01f);
    RunSeconds(0.5);
    EXPECT_EQ(object->Position(), Vec3(4, 0, 0));
}

TEST_F(TweenTest, ASequenceLoopsAndDiesAsAWhole) {
    // One round lasts 2 s because the joined move runs beside the second append. After 1.5 s, x is
    // halfway from 1 to 3 and y halfway to 2. After 2.5 s the second round is half a second in, at
    // x 0.5 and y 0.
    TweenSequence(object)
        .Append(tween::MoveX(object, 1, 1).SetEase(Ease::Linear))
        .Append(tween::MoveX(object, 3, 1).SetEase(Ease::Linear))
        .Join(tween::MoveY(object, 2, 1).SetEase(Ease::Linear))
        .SetLoops(Tween::Forever)
        .SetId("spared");
    // The id sits on the sequence alone, yet its inner tweens must survive this call too.
    tween::KillAllExcept("spared");
    RunSeconds(1.5);
    EXPECT_LT(Distance(object->Position(), {2, 1, 0}), 1e-3f);
    RunSeconds(1);
    tween::KillId("spared");
    RunSeconds(1);
    EXPECT_LT(Distance(object->Position(), {0.5f, 0, 0}), 1e-3f);
    EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(TweenTest, AKilledTweenCallsNothingButFreesItsWaiter) {
    Waiter& waiter = GameObject::Create("Waiter").Add<Waiter>();
    const Ref<GameObject> doomed = GameObject::Create("Doomed");
    // One tween will be killed directly and the other loses its target. Neither may report
    // completion, but both must release their waiter.
    for (Ref<GameObject> target : {object, doomed})
        waiter.StartRoutine(waiter.Await(tween::MoveX(target, 1, 1).OnComplete(owner, [] { ADD_FAILURE(); })));
    RunSeconds(0.5);
    EXPECT_EQ(waiter.done, 0);
    tween::Kill(object);
    Destroy(doomed);
    RunSeconds(1);
    EXPECT_EQ(waiter.done, 2);
    // Starting a tween on a destroyed object yields an inactive handle that still accepts chained
    // settings.
    EXPECT_FALSE(tween::MoveX(doomed, 1, 1).SetDelay(1).IsActive());
}

TEST_F(TweenTest, CallbacksMayDestroyKillAndStartAnything) {
    const Ref<GameObject> listener = GameObject::Create("Listener");
    tween::MoveX(object, 1, 0.1f).OnComplete(owner, [&] {
        DestroyNow(listener);
        // Starts many tweens from inside a callback, while the tweens are being updated. They
        // would last until 5.1 s, so the 6 s run below would catch any that outlived the object.
        for (int i = 0; i < 100; ++i) tween::MoveZ(object, 1, 5).OnComplete(owner, [] { ADD_FAILURE(); });
    });
    // Due at the same moment as the tween above, whose callback destroys this one's listener
    // first.
    tween::MoveY(object, 1, 0.1f).OnComplete(listener, [] { ADD_FAILURE(); });
    tween::Scale(object, 2, 0.3f)
        .OnUpdate(owner,
                  [&] {
                      // Destroys the target in the very update that reaches the end value, so the
                      // completion that would follow must be dropped.
                      if (object->LocalScale().x == 2) DestroyNow(object);
                  })
        .OnComplete(owner, [] { ADD_FAILURE(); });
    RunSeconds(6);
    EXPECT_FALSE(object);
    EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(TweenTest, ASetterThatThrowsEndsItsTweenAlone) {
    // The reference is empty, so the setter throws on its first call. A single logged error shows
    // that the tween ended there instead of throwing again every frame.
    tween::Value(owner, 0, 1, 1, [gone = Ref<GameObject>()](float value) { gone->SetLocalScale(value); });
    tween::MoveX(object, 1, 0.5f);
    RunSeconds(1);
    EXPECT_EQ(TakeError("Exception in a tween"), 1);
    EXPECT_EQ(X(), 1);
}

}  // namespace
