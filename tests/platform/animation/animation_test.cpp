#include "../probe.h"

using namespace platform;

namespace {

class Animation : public testing::Test {
protected:
    template <class Player>
    Player& start(std::string_view attributes = {}) {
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
    animator.setBool("Hold", true);
    animator.setTrigger("Go");
    game.wait(0.5f);
    EXPECT_EQ(animator.currentState(), "Slide");
    EXPECT_FALSE(animator.getBool("Go"));
    EXPECT_NEAR(part->position().x, 5, 0.2f);
    EXPECT_EQ(game.notesOver(120), "A:begun A:ended");
    EXPECT_EQ(part->position().x, 10);
    animator.setBool("Hold", false);
    game.frames(5);
    EXPECT_EQ(animator.currentState(), "Rest");
    EXPECT_THROW(animator.setBool("Unknown", true), Error);
}

TEST_F(Animation, ACrossFadeBlendsFromThePoseAtHandAtTheAnimatorsSpeed) {
    Animator& animator = start<Animator>();
    animator.speed = 2;
    animator.play("Slide");
    game.wait(0.25f);
    EXPECT_NEAR(animator.normalizedTime(), 0.5f, 0.02f);
    game.wait(0.5f);
    EXPECT_EQ(part->position().x, 10);

    animator.crossFade("Home", 0.5f);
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
        EXPECT_EQ(game.notesOver(80), realTime ? "A:blink A:blink A:blink" : "");
        EXPECT_EQ(part->active(), !realTime);
    }
}

TEST_F(Animation, RootMotionCarriesTheObjectOnlyWhenAskedTo) {
    Animator& animator = start<Animator>();
    for (const bool applied : {false, true}) {
        animator.applyRootMotion = applied;
        animator.play("Stride");
        game.wait(2);
        EXPECT_NEAR(animator.object().position().x, applied ? 4 : 0, 1e-3f);
    }
}

TEST_F(Animation, AClipPlaysBackwardsQueuesAndIsSampledOnDemand) {
    ClipPlayer& player = start<ClipPlayer>();
    player.sample("Slide", 0.3f);
    EXPECT_NEAR(part->position().x, 3, 1e-4f);

    player.setClipSpeed("Slide", -2);
    player.play("Slide");
    player.queue("Blink");
    game.wait(0.25f);
    EXPECT_NEAR(part->position().x, 5, 0.4f);
    EXPECT_EQ(game.notesOver(40), "A:ended A:begun A:blink");
    EXPECT_EQ(part->position().x, 0);
    EXPECT_TRUE(player.isPlaying());
}

TEST_F(Animation, AnEventMayStartAnotherClipOrSwitchItsObjectOff) {
    Animator& animator = start<Animator>();
    Probe::hooks["A:ended"] = [&] { animator.play("Blink"); };
    Probe::hooks["A:blink"] = [&] { animator.object().setActive(false); };
    animator.play("Slide");
    EXPECT_EQ(game.notesOver(200), "A:begun A:ended A:blink A:disable");
}

}  // namespace
