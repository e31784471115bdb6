/*
 * Runs waits, wait sequences and a state machine, and records their callbacks as letters in a
 * string, so one comparison checks both order and count. The waits belong to an owner object and
 * advance as RunFrames and RunSeconds pass time. The state machine needs no engine and advances
 * when RunMachine is called.
 */
#include "framework/TarvoStateMachine.h"
#include "framework/wait/Wait.h"
#include "support/EngineTest.h"

class WaitTest : public EngineTest {
protected:
    Action Note(char letter) {
        return [this, letter] { notes += letter; };
    }

    std::string notes;
};

TEST_F(WaitTest, EveryStepFiresBeforeTheEndHoweverShortTheWait) {
    // With 3 steps in 0 seconds the result must still be "ssse": steps that fall due together are
    // caught up before the end fires.
    for (const auto& [duration, steps] : {std::pair{1.f, 5}, {0.25f, 12}, {0.5f, 25}, {0.25f, 1}, {0.f, 3}}) {
        notes.clear();
        Wait::JustWait(owner, duration, steps).OnStepPlay(Note('s')).OnComplete(Note('e'));
        RunFrames();
        EXPECT_TRUE(notes.starts_with('s')) << "the first step falls at the start";
        RunSeconds(1.2);
        EXPECT_EQ(notes, std::string(size_t(steps), 's') + 'e');
    }

    notes.clear();
    Wait::JustWait(owner, 1, 5).OnStepPlay(Note('s'));
    // A wait with 0 steps is refused with an error and never calls back.
    Wait::JustWait(owner, 0.1f, 0).OnStepPlay(Note('x'));
    RunSeconds(0.6);
    EXPECT_EQ(notes, "sss");
    EXPECT_EQ(TakeError("step sayısı belirlenmeli"), 1);
}

TEST_F(WaitTest, RepeatsPausesAndFollowsTheTimeScale) {
    // Three is the total number of runs, not the repeats after the first.
    Wait::JustWait(owner, 0.1f).SetRepeat(3).OnComplete(Note('r'));
    const Wait paused = Wait::JustWait(owner, 0.1f).OnComplete(Note('p')).Pause();
    RunSeconds(1);
    EXPECT_EQ(notes, "rrr");

    // At scale 0 the resumed wait stands still until the waits are told to ignore the time scale.
    Time::SetScale(0);
    paused.Play();
    RunSeconds(1);
    EXPECT_EQ(notes, "rrr");
    TarvoWait::UseTimeScale(false);
    RunSeconds(0.2);
    EXPECT_EQ(notes, "rrrp");
}

TEST_F(WaitTest, ASingularIdPassesToTheWaitMadeAfterItsHolderEnds) {
    Wait::JustWait(owner, 0.1f).MakeSingular(7).OnComplete(Note('a'));
    Wait::JustWait(owner, 0.1f).MakeSingular(7).OnComplete(Note('x'));
    // Takes the id in the very pass in which the first holder is cleared away.
    Wait::JustWait(owner, 0.1f).OnComplete([this] { Wait::JustWait(owner, 1).MakeSingular(7).OnComplete(Note('b')); });
    RunSeconds(0.5);
    // At 0.5 seconds b still holds the id, since it started at about 0.1 and lasts 1 second, so
    // this wait is dropped.
    Wait::JustWait(owner, 0.1f).MakeSingular(7).OnComplete(Note('y'));
    RunSeconds(1);
    EXPECT_EQ(notes, "ab");
}

TEST_F(WaitTest, ASequenceRunsItsGroupsInTurnAndDiesWhole) {
    // Join starts b together with c once a is done, so they fire at about 0.3, 0.4 and 0.5
    // seconds.
    TarvoWait::WaitSequence(owner).Append(0.3f, Note('a')).Append(0.2f, Note('c')).Join(0.1f, Note('b')).Run();
    RunSeconds(1);
    EXPECT_EQ(notes, "abc");

    const WaitSequence killed = TarvoWait::WaitSequence(owner).Append(0.3f, Note('x')).Append(0.2f, Note('y')).Run();
    RunFrames(2);
    TarvoWait::Kill(killed);
    RunSeconds(1);
    EXPECT_EQ(notes, "abc");
    EXPECT_EQ(TarvoWait::ActiveWaitCount(), 0);
}

TEST_F(WaitTest, NothingFiresAfterAKillOrItsOwnersDeath) {
    GameObject& mortal = GameObject::Create("Mortal");
    Wait::JustWait(mortal, 0.1f).OnComplete(Note('x'));
    Destroy(mortal);
    // Due in the same pass as the wait below and made before it, so the kill must also stop
    // callbacks that are already due.
    Wait::JustWait(owner, 0.3f).OnComplete(TarvoWait::KillAll);
    Wait::JustWait(owner, 0.3f).OnComplete(Note('y'));
    RunSeconds(1);
    EXPECT_EQ(notes, "");
    EXPECT_EQ(TarvoWait::ActiveWaitCount(), 0);
}

TEST(StateMachineTest, OnlyTheLastRequestCountsAndItRunsInTheNextTick) {
    enum class States { A, B, C };
    std::string notes;
    TarvoStateMachine<States> machine;
    for (char name : {'A', 'B', 'C'}) {
        // Each callback appends two characters, its kind and its state's name, such as "+A" on
        // entering A.
        const auto note = [&notes, name](char what) { return [&notes, name, what] { notes += {what, name}; }; };
        machine.CreateTarvoState(States(name - 'A'), note('+'), note('.'), note('-'));
    }
    machine.Init(States::A);
    machine.Init(States::B);
    machine.ChangeState(States::B);
    machine.ChangeState(States::C);
    EXPECT_EQ(notes, "+A");
    machine.RunMachine();
    machine.ChangeState(States::A);
    machine.ChangeState(States::C);
    machine.RunMachine();
    // The second Init does nothing. The first tick leaves A, enters C and runs it. In the second
    // the last request names C, the current state, so it runs without leaving or entering.
    EXPECT_EQ(notes, "+A-A+C.C.C");
}
