/*
 * Checks Animator and ClipPlayer against small animation files written into the tests themselves.
 * A fixture adds such a file, starts an object named A that carries the player, and keeps a
 * reference to the child that the clips move, so the child's position tells how far a clip has
 * come. Clip events reach the Probe on the same object, which notes them as text such as
 * "A:begun", and the tests compare the notes in order. Time passes solely through wait(), frames()
 * and notesOver(), at 60 frames a second.
 */
#include "../probe.h"

using namespace platform;

namespace {

class Animation : public testing::Test {
protected:
    // Writes the player's own type name as the tag, so the same clips serve Animator and
    // ClipPlayer. The attributes go into that tag as they stand. A second call starts the object
    // anew and looks up part again, so a reference from an earlier call should not be used after
    // it.
    template <class Player>
    Player& start(std::string_view attributes = {}) {
        // Slide moves Part by 10 in one second, so x is ten times the clip's time. It goes back to
        // Rest once it has run through, unless Hold is set. Blink touches just Part's active flag
        // and therefore leaves x where an earlier clip put it.
        game.addAsset("animations/test.xml", R"(<animations default="Rest">
            <parameter name="Go" type="trigger"/>
            <parameter name="Hold" type="bool"/>
            <clip name="Rest"/>
            <clip name="Slide">
              <x path="Part" keys="0: 0; 1: 10" ease="linear"/>
              <event time="0" call="Note" argument="begun"/>
              <event time="1" call="Note" argument="ended"/>
            </clip>
            <clip name="Blink" loop="true" length="0.5">
              <active path="Part" keys="0: true; 0.25: false"/>
              <event time="0.25" call="Note" argument="blink"/>
            </clip>
            <clip name="Stride" length="1" motion="4 0 0"/>
            <clip name="Home"><x path="Part" keys="0: 0"/></clip>
            <transition from="Rest" to="Slide" when="Go"/>
            <transition from="Slide" to="Rest" when="!Hold" after="1"/>
          </animations>)");
        game.start(fmt::format(R"(<object name="A"><{} file="test" {}/><Probe/><object name="Part"/></object>)",
                               typeOf<Player>().name, attributes));
        part = find("Part");
        return find("A").get<Player>();
    }

    ProbeGame game;
    Ref<Object> part;
};

TEST_F(Animation, ATransitionUsesUpItsTriggerAndWaitsForItsConditions) {
    Animator& animator = start<Animator>();
    // Set before the trigger, or Slide would return to Rest at its end and the checks on its final
    // pose would come too late.
    animator.setBool("Hold", true);
    animator.setTrigger("Go");
    game.wait(0.5f);
    EXPECT_EQ(animator.currentState(), "Slide");
    EXPECT_FALSE(animator.getBool("Go"));
    EXPECT_NEAR(part->position().x, 5, 0.2f);
    // Two seconds pass, twice what Slide needs, yet its end is noted once: the clip waits there
    // without raising the event again. The notes include those made during the wait above.
    EXPECT_EQ(game.notesOver(120), "A:begun A:ended");
    EXPECT_EQ(part->position().x, 10);
    animator.setBool("Hold", false);
    game.frames(5);
    EXPECT_EQ(animator.currentState(), "Rest");
}

TEST_F(Animation, ACrossFadeBlendsFromThePoseAtHandAtTheAnimatorsSpeed) {
    Animator& animator = start<Animator>();
    animator.speed = 2;
    animator.play("Slide");
    // At speed 2, a quarter of a second plays half of the one-second clip.
    game.wait(0.25f);
    EXPECT_NEAR(animator.normalizedTime(), 0.5f, 0.02f);
    game.wait(0.5f);
    EXPECT_EQ(part->position().x, 10);

    // The fade's length runs at the animator's speed too: 0.5 lasts 0.25 s. After 0.125 s the pose
    // is halfway between x = 10 and Home's x = 0, which gives 5.
    animator.crossFade("Home", 0.5f);
    // The new state is reported from the start of the fade, not from its end.
    EXPECT_EQ(animator.currentState(), "Home");
    game.wait(0.125f);
    EXPECT_NEAR(part->position().x, 5, 0.5f);
    game.wait(0.25f);
    EXPECT_EQ(part->position().x, 0);
}

TEST_F(Animation, OnlyARealTimeAnimatorGoesOnWhileTimeStandsStill) {
    for (const bool realTime : {false, true}) {
        Animator& animator = start<Animator>(realTime ? R"(realTime="true")" : "");
        setTimeScale(0);
        animator.play("Blink");
        // 80 frames are 1.33 s. Blink repeats every 0.5 s with its event at 0.25, so it notes at
        // 0.25, 0.75 and 1.25 s, and the test ends with Part switched off.
        EXPECT_EQ(game.notesOver(80), realTime ? "A:blink A:blink A:blink" : "");
        EXPECT_EQ(part->active(), !realTime);
    }
}

TEST_F(Animation, RootMotionCarriesTheObjectOnlyWhenAskedTo) {
    Animator& animator = start<Animator>();
    // Without root motion first: that pass leaves the object at x = 0, where the second one has to
    // start.
    for (const bool applied : {false, true}) {
        animator.applyRootMotion = applied;
        animator.play("Stride");
        game.wait(2);
        // Stride does not loop, so two seconds still carry the object 4 units, not 8.
        EXPECT_NEAR(animator.object().position().x, applied ? 4 : 0, 1e-3f);
    }
}

TEST_F(Animation, AClipPlaysBackwardsQueuesAndIsSampledOnDemand) {
    ClipPlayer& player = start<ClipPlayer>();
    player.sample("Slide", 0.3f);
    EXPECT_NEAR(part->position().x, 3, 1e-4f);

    // A negative speed starts the clip at its end. Slide runs from 1 s back to 0 in half a second,
    // so x is 5 after 0.25 s, and "ended" is noted before "begun".
    player.setClipSpeed("Slide", -2);
    player.play("Slide");
    player.queue("Blink");
    game.wait(0.25f);
    EXPECT_NEAR(part->position().x, 5, 0.4f);
    // By now 0.92 s have passed since play(). Blink took over at 0.5 s and noted at 0.75 s; its
    // next event would be due at 1.25 s.
    EXPECT_EQ(game.notesOver(40), "A:ended A:begun A:blink");
    EXPECT_EQ(part->position().x, 0);
    EXPECT_TRUE(player.isPlaying());
}

TEST_F(Animation, AnEventMayStartAnotherClipOrSwitchItsObjectOff) {
    Animator& animator = start<Animator>();
    // The hooks run from inside the player's own handling of the event, so the player must bear
    // being restarted or switched off there. Once its object is off, Blink raises nothing more,
    // although 200 frames would have held several rounds.
    Probe::hooks["A:ended"] = [&] { animator.play("Blink"); };
    Probe::hooks["A:blink"] = [&] { animator.object().setActive(false); };
    animator.play("Slide");
    EXPECT_EQ(game.notesOver(200), "A:begun A:ended A:blink A:disable");
}

/// Hears the events that the hero's model carries in its clips.
class Listener : public Behaviour {
public:
    static void describe(Type<Listener>& type) {
        // Events call operations by name, so these names have to equal those in the model's clips.
        type.operation("Land", &Listener::land);
        type.operation("Footstep", &Listener::footstep);
    }

private:
    // Noted without the object's name, unlike Probe's notes, which shows whether an event came
    // from the model or from a clip's own list.
    void land() { Probe::notes.push_back("Land"); }
    void footstep() { Probe::notes.push_back("Footstep"); }
};

TEST(ModelEvents, AModelsClipCallsItsOwnEventsUnlessTheClipListsItsOwn) {
    TestGame game(registryOf<Probe, Listener>());
    game.addAsset("animations/nuri_events.xml", R"(<animations model="nuri" modelPath="Figure" default="Rest">
        <clip name="Rest"/>
        <clip name="Land" take="land"/>
        <clip name="Run" take="run" loop="true"/>
        <clip name="Quiet Land" take="land"><event time="0.1" call="Note" argument="own"/></clip>
      </animations>)");
    game.load(R"(<object name="Hero"><Animator file="nuri_events"/><Listener/><Probe/>
                   <object name="Figure" model="nuri"/></object>
                 <object name="Stand-in"><Animator file="nuri_events"/><object name="Figure" model="nuri"/></object>)");
    game.frames();
    // Drops what was noted while the objects started.
    Probe::take();
    Animator& hero = find("Hero").get<Animator>();
    hero.play("Land");
    find("Stand-in").get<Animator>().play("Land");
    game.frames(30);
    EXPECT_EQ(Probe::take(), "Land") << "once, and nothing is wrong where nobody listens";
    hero.play("Run");
    game.frames(40);  // Two thirds of a second: a little more than one stride.
    EXPECT_THAT(Probe::take(), testing::StartsWith("Footstep Footstep Footstep"));
    hero.play("Quiet Land");
    game.frames(30);
    EXPECT_EQ(Probe::take(), "Hero:own") << "the scene's own list replaces the model's";
    EXPECT_TRUE(game.takeErrors().empty());
}

/// A hero's controller: states and parameters named as a designer writes them, and a run blended by speed.
class Controller : public testing::Test {
protected:
    // Run is entered above a speed of 0.1 and left below it. Board Jump can be reached from Run
    // alone, and needs both the trigger and an ID of 2.
    Controller() {
        game.addAsset("animations/hero.xml", R"(<animations default="Idle">
            <parameter name="Abs Speed" type="float"/>
            <parameter name="Jump Board Start" type="trigger"/>
            <parameter name="Idle Action ID" type="int"/>
            <clip name="Idle"/>
            <clip name="Walk" loop="true"><x path="Body" keys="0: 0; 1: 2" ease="linear"/></clip>
            <clip name="Sprint" loop="true">
              <x path="Body" keys="0: 0; 2: 8" ease="linear"/>
              <y path="Body" keys="0: 1"/>
              <event time="1" call="Note" argument="stride"/>
            </clip>
            <clip name="Board Jump" length="1"/>
            <blend name="Run" by="Abs Speed" loop="true">
              <motion clip="Walk" at="0"/>
              <motion clip="Sprint" at="10"/>
            </blend>
            <transition from="Idle" to="Run" when="Abs Speed > 0.1"/>
            <transition from="Run" to="Idle" when="Abs Speed &lt; 0.1"/>
            <transition from="Run" to="Board Jump" when="Jump Board Start, Idle Action ID = 2"/>
          </animations>)");
        game.start(R"(<object name="A"><Animator file="hero"/><Probe/><EarlyProbe/><object name="Body"/></object>)");
        body = find("Body");
        animator = find("A").get<Animator>();
    }

    ProbeGame game;
    Ref<Animator> animator;
    Ref<Object> body;
};

TEST_F(Controller, ABlendMixesTheTwoClipsBesideItsParameterInStep) {
    // Walk takes 1 s to reach x = 2 and Sprint 2 s to reach x = 8; halfway through a run is 0.5 s of one and 1 s of
    // the other. Only Sprint keys y, which holds wherever Sprint has any weight.
    const struct {
        float speed;
        float halfRun;  ///< Seconds to halfway.
        float x;
        const char* clip;
    } cases[] = {{0.5f, 0.525f, 1.15f, "Walk"},
                 {5, 0.75f, 2.5f, "Walk"},
                 {7.5f, 0.875f, 3.25f, "Sprint"},
                 {10, 1, 4, "Sprint"},
                 {25, 1, 4, "Sprint"}};
    // At 0.5, Sprint weighs 0.05: a run lasts 0.95 * 1 + 0.05 * 2 = 1.05 s, and halfway x is 0.95
    // * 1 + 0.05 * 4 = 1.15. At 5 the weights are equal and Walk gives the name. A speed of 25
    // counts as 10, the last clip's place.
    for (const auto& run : cases) {
        animator->setFloat("Abs Speed", run.speed);
        animator->play("Run");
        game.frames();
        // One frame has already passed in the line above, so it is taken off the wait.
        game.wait(run.halfRun - kFrameTime);
        EXPECT_EQ(animator->currentState(), "Run");
        EXPECT_EQ(animator->clipName(), run.clip) << run.speed;
        EXPECT_NEAR(animator->normalizedTime(), 0.5f, 0.02f) << run.speed;
        EXPECT_NEAR(body->localPosition().x, run.x, 0.1f) << run.speed;
        EXPECT_EQ(body->localPosition().y, 1) << run.speed;
    }
}

TEST_F(Controller, ABlendRaisesTheEventsOfItsHeavierClipOnEveryComponent) {
    animator->setFloat("Abs Speed", 9);
    // At 9 a run lasts 1.9 s, and Sprint's event falls at its middle, at 0.95 and 2.85 s. Two
    // events reach two components, Probe and EarlyProbe, which makes four notes.
    EXPECT_EQ(game.notesOver(3 * 60), "A:stride A:stride A:stride A:stride");
    animator->setFloat("Abs Speed", 2);
    // At 2 Walk is the heavier clip and has no events; Sprint's stride stays silent though it
    // still has some weight.
    EXPECT_EQ(game.notesOver(3 * 60), "");
}

TEST_F(Controller, ATriggerStaysSetUntilATransitionUsesItOrItIsReset) {
    animator->setFloat("Abs Speed", 3);
    // The ID is still 0, so the transition cannot be taken and the trigger has to wait.
    animator->setTrigger("Jump Board Start");
    game.frames(30);
    EXPECT_EQ(animator->currentState(), "Run");
    EXPECT_TRUE(animator->getBool("Jump Board Start"));

    animator->resetTrigger("Jump Board Start");
    // The reverse case: the ID fits, but the trigger is no longer set.
    animator->setInt("Idle Action ID", 2);
    game.frames(30);
    EXPECT_EQ(animator->currentState(), "Run");

    animator->setTrigger("Jump Board Start");
    game.frames();
    EXPECT_EQ(animator->currentState(), "Board Jump");
    EXPECT_FALSE(animator->getBool("Jump Board Start"));
    EXPECT_EQ(animator->getInt("Idle Action ID"), 2);
}

TEST_F(Controller, AnUnknownParameterIsLoggedOnceAndReadsAsZero) {
    for (int i = 0; i < 3; ++i) {
        animator->setFloat("Swim Speed", 4);
        animator->setTrigger("Swim Speed");
        EXPECT_EQ(animator->getFloat("Swim Speed"), 0);
    }
    // Nine uses through three different calls have gone before; the log may name the parameter in
    // one line.
    game.frames();
    EXPECT_EQ(std::ranges::count_if(
                  game.log(), [](const std::string& line) { return line.find("\"Swim Speed\"") != std::string::npos; }),
              1);
    EXPECT_EQ(animator->currentState(), "Idle");
}

}  // namespace
