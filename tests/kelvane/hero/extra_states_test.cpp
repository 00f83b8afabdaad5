/*
 * Puts the hero straight into states he would otherwise reach through play, steps frames, and
 * checks how each one moves him and which state it hands over to. Every test builds its own
 * HeroStage and fills the ring energy before anything moves. Four of them call enter with the
 * state's name; the last leaves the entry to a gate's trigger volume.
 */
#include "hero_stage.h"
#include "kelvane/core/hero/state_gate.h"

namespace kelvane {
namespace {

TEST(HeroExtraStates, AQuickStepPushesSidewaysForAMomentAndGivesBackTheRun) {
    // `side` is the sign of x for the step, so one set of bounds serves both ways: a velocity of
    // -15 on the left becomes 15 and passes the check for more than 10.
    for (const auto& [name, side] : {std::pair{"StateQuickstepLeft", -1.f}, std::pair{"StateQuickstepRight", 1.f}}) {
        SCOPED_TRACE(name);
        HeroStage stage;
        Zandor& hero = stage.hero();
        hero.ringEnergy = 100;
        stage.place({0, 0, 0}, {0, 0, 20});
        stage.enter(name);
        stage.game.wait(0.1f);
        EXPECT_GT(hero.rigidbody->velocity.x * side, 10) << "pushed to that side";
        EXPECT_EQ(stage.nextState(30), "StateMove") << "back to running within the step's time";
        stage.game.frames();
        EXPECT_EQ(stage.state(), "StateMove3D");
        EXPECT_NEAR(hero.rigidbody->velocity.x, 0, 2) << "the sideways push is gone";
        EXPECT_GT(hero.object().position().x * side, 0.5f);
    }
}

TEST(HeroExtraStates, TheSpinChargeHoldsTheHeroUntilTheButtonIsLetGoThenRollsAtItsSpeed) {
    HeroStage stage;
    Zandor& hero = stage.hero();
    hero.ringEnergy = 100;
    // The button is down before the state is entered, so the charge finds it held from its first
    // frame.
    stage.hold(Control::CtrlButton);
    stage.enter("StateChargeDash");
    stage.game.wait(0.5f);
    EXPECT_EQ(stage.state(), "StateChargeDash");
    EXPECT_LT(glm::length(hero.rigidbody->velocity), 0.5f) << "spinning in place";
    stage.letGo(Control::CtrlButton);
    stage.game.frames(2);
    EXPECT_EQ(stage.state(), "StateRoll");
    EXPECT_NEAR(glm::length(hero.rigidbody->velocity), 30, 3);
}

TEST(HeroExtraStates, TheSkyDiveFallsSteadilyFasterWithBoostAndEndsJustOverTheGround) {
    HeroStage stage;
    Zandor& hero = stage.hero();
    hero.ringEnergy = 100;
    stage.place({0, 60, 0});
    stage.enter("StateSkydive");
    stage.game.wait(0.5f);
    EXPECT_NEAR(hero.rigidbody->velocity.y, -10, 0.01f);
    EXPECT_FALSE(hero.rigidbody->useGravity);
    stage.hold(Control::StrikeButton);
    stage.game.wait(0.5f);
    EXPECT_NEAR(hero.rigidbody->velocity.y, -25, 0.01f);
    // At 10 and then 25 a second the first second takes about 17 of the 60 units. The other 43
    // need some 100 frames at 25 a second, well within the limit of 240.
    EXPECT_EQ(stage.nextState(240), "StateFall");
    EXPECT_LT(hero.object().position().y, 1.5f);
    EXPECT_TRUE(hero.rigidbody->useGravity);
}

TEST(HeroExtraStates, BeingCarriedLiftsTheHeroOffTheGroundAndLastsUntilHeLandsAgain) {
    HeroStage stage;
    Zandor& hero = stage.hero();
    hero.ringEnergy = 100;
    stage.enter("StateCarry");
    stage.game.wait(0.3f);
    EXPECT_EQ(stage.state(), "StateCarry") << "no ground under the cast is no landing";
    EXPECT_GT(hero.object().position().y, 1);
    stage.hold(Control::Jump);
    stage.game.wait(1);
    const float high = hero.object().position().y;
    EXPECT_GT(high, 5) << "rising faster with the button held";
    stage.letGo(Control::Jump);
    EXPECT_EQ(stage.nextState(600), "StateFall") << "down on the ground again";
    EXPECT_LT(hero.object().position().y, 1);
}

TEST(HeroExtraStates, AGatePutsOnlyTheHeroIntoItsState) {
    // The gate fills x -2 to 2 and z 2.5 to 3.5, up to a height of 1.5. The ball falls at x 1.5,
    // inside that width, and passes through within the half second waited.
    HeroStage stage(R"(
        <object name="Gate" position="0 0.5 3"><BoxCollider size="4 2 1" isTrigger="true"/><StateGate state="StateCarry"/></object>
        <object name="Ball" position="1.5 3 3"><Body3D/><SphereCollider radius="0.2"/></object>)",
                    [] {
                        platform::Registry registry;
                        // Only the gate needs registering here, since HeroStage adds the hero's
                        // own types to a registry that lacks them.
                        registry.add<StateGate>();
                        return registry;
                    }());
    Zandor& hero = stage.hero();
    hero.ringEnergy = 100;
    stage.game.wait(0.5f);
    EXPECT_EQ(stage.state(), "StateIdle") << "a ball dropping through it";
    stage.place({0, 0, 1}, {0, 0, 10});
    // Stops in the frame the state is entered, or gives up after 60 frames; at 10 a second the
    // hero needs about 9 to reach the gate.
    for (int frame = 0; frame < 60 && stage.state() != "StateCarry"; ++frame) stage.game.frames();
    EXPECT_EQ(stage.state(), "StateCarry") << "the hero running through it";
}

}  // namespace
}  // namespace kelvane
