/*
 * Tests how routines wait, end and fail. The small coroutines count into a shared Counter, which
 * tells how far they got, and whose use count tells whether their frames are gone. The tests start
 * them on a component and let frames pass, 30 to the second.
 */
#include "support/EngineTest.h"

namespace {

using RoutineTest = EngineTest;
using Counter = std::shared_ptr<int>;

// The counter is taken by value, so the coroutine's frame owns a share of it until it is freed.
Routine CountAfter(Pause pause, Counter counter) {
    co_await pause;
    ++*counter;
}

TEST_F(RoutineTest, WaitsFollowTheirOwnClocks) {
    Component& host = GameObject::Create("host").Add<Component>();
    Counter scaled(new int()), real(new int()), chained(new int());
    Time::SetScale(0.5f);
    RoutineHandle first = host.StartRoutine(CountAfter(Seconds(1), scaled));
    host.StartRoutine(CountAfter(RealSeconds(1), real));
    // Waits for the first routine by way of its handle, and is expected to go on in the same frame
    // in which that one ends.
    host.StartRoutine(CountAfter(first.operator co_await(), chained));
    // Routines keep running on a disabled component; the counts below depend on it.
    host.SetEnabled(false);

    // At half speed one scaled second takes 60 frames and one real second 30. Each wait is checked
    // one frame early and then on time: 29 and 30, 59 and 60.
    RunFrames(29);
    EXPECT_EQ(*real, 0);
    RunFrames();
    EXPECT_EQ(*real, 1);
    RunFrames(29);
    EXPECT_EQ(*scaled + *chained, 0);
    RunFrames();
    EXPECT_EQ(*scaled + *chained, 2);

    // A condition that already holds lets the routine finish inside StartRoutine, with no frame
    // between.
    host.StartRoutine(CountAfter(Until([] { return true; }), real));
    EXPECT_EQ(*real, 2);
}

Routine Inner(Action end, Counter steps) {
    // Puts the call to end into a later frame, when the scheduler and not StartRoutine is running
    // the routine.
    co_await NextFrame();
    end();
    // Still runs after end has stopped or destroyed the host, because a running coroutine goes on
    // to its next wait.
    ++*steps;
    // The test leaves the counter above zero, so this wait cannot finish by itself and the routine
    // has to be ended from outside.
    co_await Until([steps] { return *steps < 0; });
}

Routine Outer(Action end, Counter steps) {
    co_await Inner(end, steps);
    *steps += 100;
}

TEST_F(RoutineTest, ARoutineMayEndItsOwnObjectInAnyWay) {
    const std::pair<const char*, void (*)(Component&)> ends[] = {
        {"destroy", [](Component& host) { Destroy(host.Owner()); }},
        {"destroy now", [](Component& host) { DestroyNow(host.Owner().Parent()); }},
        {"destroy the component", [](Component& host) { Destroy(host); }},
        {"deactivate", [](Component& host) { host.Owner().SetActive(false).SetActive(true); }},
        {"stop", [](Component& host) { host.StopAllRoutines(); }},
        {"unload", [](Component&) { Scenes::Unload("level"); }},
        {"replace the scene", [](Component&) { Scenes::Load("level"); }},
    };
    Scenes::Register("level", [](Scene&) {});
    for (const auto& end : ends) {
        SCOPED_TRACE(end.first);
        // Takes effect in the next frame, so the host is created after that and belongs to the
        // level which some of the ends unload.
        Scenes::Load("level");
        RunFrames();
        Component& host = GameObject::Create("parent").CreateChild("host").Add<Component>();
        Counter steps(new int());
        RoutineHandle handle = host.StartRoutine(Outer([&] { end.second(host); }, steps));
        // A second routine on the same host, due after half a second. It must end as well, or the
        // count would reach 2.
        host.StartRoutine(CountAfter(Seconds(0.5f), steps));

        RunSeconds(1);
        EXPECT_EQ(*steps, 1);
        EXPECT_FALSE(handle.IsRunning());
        // The test's own share is the last one left.
        EXPECT_EQ(steps.use_count(), 1) << "the routines' frames are freed";
    }
}

TEST_F(RoutineTest, AnExceptionEndsTheWholeRoutineAndNoOther) {
    Component& host = GameObject::Create("host").Add<Component>();
    Counter failed(new int()), other(new int());
    host.StartRoutine(Outer([] { throw std::runtime_error("in the body"); }, failed));
    // The condition throws by using an empty reference, and not before frame 2, so it fails in the
    // scheduler and not in StartRoutine.
    host.StartRoutine(CountAfter(Until([] { return Time::Frame() > 1 && Ref<GameObject>()->IsActiveSelf(); }), failed));
    host.StartRoutine(CountAfter(Seconds(0.2f), other));
    RunSeconds(1);
    EXPECT_EQ(*failed, 0);
    EXPECT_EQ(*other, 1);
    // One message for each of the two failures; a routine that was kept after its exception would
    // add more.
    EXPECT_EQ(TakeError("Exception in a routine of Component on host"), 2);
}

}  // namespace
