/*
 * Runs coroutines and delayed calls on a component and checks when they advance and what ends
 * them. startRoutine runs a routine up to its first wait, and later frames carry it on, so the
 * expected notes show exactly how far each one came. Delayed calls are tracked apart from routines
 * and are cancelled separately.
 */
#include "../probe.h"

using namespace platform;

namespace {

class Routines : public testing::Test {
protected:
    Routines() { game.start(R"(<object name="Holder"><object name="A"><Probe/></object></object>)"); }

    ProbeGame game;
};

Routine twoSteps(Probe& self, float wait) {
    self.note("first");
    co_await seconds(wait);
    self.note("second");
    co_await nextFrame();
    self.note("third");
}

Routine outer(Probe& self) {
    co_await twoSteps(self, 0);
    self.note("outer");
}

// A disabled component still runs its routine. At 60 frames a second the half second takes 30
// frames, 29 without a note and one more; the 60 frames at time scale 0 count for nothing.
TEST_F(Routines, RunToTheFirstWaitAtOnceAndWaitInGameTime) {
    Probe& a = probe("A");
    a.setEnabled(false);
    a.startRoutine(twoSteps(a, 0.5f));
    EXPECT_EQ(Probe::take(), "A:disable A:first");
    setTimeScale(0);
    EXPECT_EQ(game.notesOver(60), "");
    setTimeScale(1);
    EXPECT_EQ(game.notesOver(29), "");
    EXPECT_EQ(game.notesOver(1), "A:second");
}

TEST_F(Routines, EndWithTheirObjectAfterTheRunningStep) {
    Probe& a = probe("A");
    // Switches the parent off and on from within the step. The step runs to its end, but "third"
    // never comes: enabling the object again does not bring the routine back.
    Probe::hooks["A:second"] = [&] {
        Object& holder = find("Holder");
        holder.setActive(false);
        holder.setActive(true);
        a.note("still-running");
    };
    a.startRoutine(twoSteps(a, 0));
    EXPECT_EQ(game.notesOver(5), "A:first A:second A:disable A:enable A:still-running");

    a.startRoutine(twoSteps(a, 0.1f));
    a.object().destroy();
    // Twenty frames are well past the 0.1 s wait, so a surviving routine would have noted
    // "second".
    EXPECT_EQ(game.notesOver(20), "A:first A:disable A:destroy");
}

TEST_F(Routines, StoppingANameEndsEveryCopyAndNothingElse) {
    Probe& a = probe("A");
    a.startRoutine("twice", twoSteps(a, 0));
    a.startRoutine("twice", twoSteps(a, 0));
    a.startRoutine(outer(a));
    Probe::take();
    // Of the three routines only the unnamed one goes on, so each later note appears once.
    a.stopRoutine("twice");
    EXPECT_EQ(game.notesOver(5), "A:second A:third A:outer");
}

TEST_F(Routines, AnErrorInAnInnerOneEndsTheOuterOneToo) {
    // The lookup throws inside twoSteps. The outer routine must not go on to note "outer", and the
    // error is reported once, not once per level.
    Probe::hooks["A:second"] = [] { find("Nothing"); };
    probe("A").startRoutine(outer(probe("A")));
    EXPECT_EQ(game.notesOver(5), "A:first A:second");
    EXPECT_EQ(game.takeErrors().size(), 1u);
}

struct Ticker : Behaviour {
    void tick() { ++ticks; }
    void tock() { ++tocks; }

    int ticks = 0, tocks = 0;
};

TEST_F(Routines, DelayedCallsStackOutlastRoutinesAndAreCancelledByMethod) {
    Ticker& ticker = find("A").add<Ticker>();
    ticker.callLater(0.5f, &Ticker::tock);
    ticker.callLater(0.5f, &Ticker::tock);
    ticker.callLater(2, &Ticker::tock);
    ticker.callRepeatedly(0.25f, 0.25f, &Ticker::tick);
    ticker.stopAllRoutines();
    game.wait(1);
    // Ticks at 0.25, 0.5, 0.75 and 1 s make 4, and the two equal calls at 0.5 s both count. The
    // tock due at 2 s is still waiting.
    EXPECT_EQ(std::pair(ticker.ticks, ticker.tocks), std::pair(4, 2));
    ticker.cancelCalls(&Ticker::tick);
    game.wait(2);
    EXPECT_EQ(std::pair(ticker.ticks, ticker.tocks), std::pair(4, 3));
}

TEST_F(Routines, ADelayedCallCanScheduleManyMore) {
    Probe& a = probe("A");
    int calls = 0;
    a.callLater(0, [&] {
        // Scheduling this many from inside a running call must not disturb that call, which still
        // uses its captures afterwards.
        for (int i = 0; i < 1000; ++i) a.callLater(0, [&] { ++calls; });
        a.note("done");
    });
    EXPECT_EQ(game.notesOver(2), "A:done");
    EXPECT_EQ(calls, 1000);
}

}  // namespace
