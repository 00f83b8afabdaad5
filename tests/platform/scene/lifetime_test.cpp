/*
 * Pins down the order in which components are created, enabled, started, run and destroyed. Probes
 * note each callback as "object:event", and the tests compare the notes of a number of frames with
 * the expected sequence. Hooks keyed by such a note run test code inside that callback.
 */
#include "../probe.h"

using namespace platform;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

TEST(Lifetime, EverythingIsCreatedBeforeAnythingStarts) {
    ProbeGame game;
    game.load(R"(<object name="A"><Probe/></object>
                 <object name="Off" active="false"><Probe/></object>
                 <object name="Disabled"><Probe enabled="false"/></object>
                 <object name="Early"><EarlyProbe/></object>)");
    EXPECT_EQ(game.notesOver(1), "Early:create Early:enable A:create A:enable Disabled:create Early:start A:start");

    allObjects()[1]->setActive(true);
    probe("Disabled").setEnabled(true);
    // An object that loads inactive is not created until it is switched on, while a disabled
    // component was already created at load and is now only enabled. Both starts wait until both
    // are enabled.
    EXPECT_EQ(game.notesOver(1), "Off:create Off:enable Disabled:enable Off:start Disabled:start");

    probe("Disabled").setEnabled(false);
    probe("Disabled").setEnabled(true);
    // No second start: a component starts just once, however often it is enabled.
    EXPECT_EQ(game.notesOver(1), "Disabled:disable Disabled:enable");
}

Routine noteAtEachWait(Probe& self) {
    co_await nextFrame();
    self.note("routine");
    co_await endOfFrame();
    self.note("end");
    // Destruction is put off, so the routine still runs on to its last note before the disable and
    // destroy callbacks come.
    self.object().destroy();
    self.note("doomed");
}

TEST(Lifetime, AFrameRunsItsPhasesInOrder) {
    ProbeGame game;
    game.start(R"(<object name="A"><Probe frames="true"/></object>)");
    Probe& a = probe("A");
    a.startRoutine(noteAtEachWait(a));
    // Runs after update but ahead of the routine, although the routine was started first.
    a.callLater(0, [&] { a.note("call"); });
    EXPECT_EQ(game.notesOver(1), "A:fixed A:update A:call A:routine A:late A:end A:doomed A:disable A:destroy");
}

TEST(Lifetime, SixtyFramesHoldFiftyStepsAndNoneWhileTimeStandsStill) {
    ProbeGame game;
    game.load(R"(<object name="A"><Probe frames="true"/></object>)");
    Probe::hooks["A:fixed"] = [] { EXPECT_EQ(deltaTime(), kFixedStep); };
    for (const auto& [scale, steps] : {std::pair(1.0f, 50), {0.0f, 0}, {0.5f, 25}}) {
        setTimeScale(scale);
        game.frames(60);
        // Sixty frames last one second of real time. At half speed that is 0.5 s of game time,
        // hence 25 steps, while update still runs in all 60 frames.
        EXPECT_EQ(std::ranges::count(Probe::notes, "A:fixed"), steps);
        EXPECT_EQ(std::ranges::count(Probe::notes, "A:update"), 60);
        Probe::take();
    }
    // The three rounds add 1 + 0 + 0.5 seconds of game time, but a full second each of real time.
    EXPECT_NEAR(gameTime(), 1.5f, 1e-4f);
    EXPECT_NEAR(realTime(), 3, 1e-4f);
}

TEST(Lifetime, AnEmptyHandleAbandonsOneCallbackAndNamesItsPlace) {
    ProbeGame game;
    game.start(R"(<object name="Holder"><object name="A"><Probe frames="true" other="/Gone"/></object></object>
                  <object name="B"><Probe frames="true"/></object><object name="Gone"/>)");
    const Ref<Object> gone = probe("A").other;
    gone->destroy();
    // A destroyed object stays reachable through its handle until the frame has run.
    EXPECT_TRUE(gone);
    game.frames();
    createObject("Takes the free slot");
    // The handle must stay empty even with a new object in the old one's place.
    EXPECT_FALSE(gone);

    Probe::hooks["A:update"] = [&] { gone->setActive(true); };
    Probe::take();
    // Only A's update is cut short by the empty handle; B's update and A's own late callback still
    // run.
    EXPECT_THAT(game.notesOver(1), HasSubstr("A:update B:update A:late B:late"));
    EXPECT_THAT(game.takeErrors(),
                ElementsAre(AllOf(HasSubstr("scene \"test\""), HasSubstr("Holder/A"), HasSubstr("Probe"))));
}

TEST(Lifetime, ARemovedComponentIsGoneAtOnceEvenFromItsOwnCallback) {
    ProbeGame game;
    game.start(R"(<object name="A"><Probe frames="true"/></object>)");
    // A handle rather than a plain reference, because it can still be asked about the component
    // after its removal.
    const Ref<Probe> a = probe("A");
    Probe::hooks["A:update"] = [&] {
        a->remove();
        EXPECT_FALSE(a);
        EXPECT_FALSE(find("A").tryGet<Probe>());
    };
    EXPECT_EQ(game.notesOver(3), "A:fixed A:update A:disable A:destroy");
}

TEST(Lifetime, TheLastLoadOfAFrameWinsAndSparesWhatPersists) {
    ProbeGame game;
    game.addAsset("scenes/extras/first.xml", R"(<scene><object name="First"><Probe/></object></scene>)");
    game.addAsset("scenes/extras/second.xml", R"(<scene><object name="Second"><Probe/></object></scene>)");
    game.restart();
    game.start(R"(<object name="Old"><Probe/></object><object><object name="Kept"><Probe/></object></object>)");
    find("Kept").persist();
    setTimeScale(0);
    scenes().load("first");
    scenes().load("second");
    // The first scene leaves no notes because it is never created, and Kept has none because it is
    // neither disabled nor destroyed.
    EXPECT_EQ(game.notesOver(2), "Old:disable Old:destroy Second:create Second:enable Second:start");
    EXPECT_TRUE(tryFind("Kept"));
    EXPECT_EQ(timeScale(), 0);
    EXPECT_THROW(scenes().load("third"), Error);
}

TEST(Lifetime, FocusAndQuitAreToldOnce) {
    ProbeGame testGame;
    testGame.start(R"(<object name="A"><Probe/></object>)");
    // The game begins focused, so the first true tells nothing, nor does the repeated false.
    for (const bool focused : {true, false, false, true}) game().setFocused(focused);
    game().quit();
    game().quit();
    EXPECT_EQ(Probe::take(), "A:pause A:resume A:quit");
}

}  // namespace
