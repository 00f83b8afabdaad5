/*
 * Checks that the two hero prefabs carry values that can be played with, and that the hero copes
 * when parts of its set-up are emptied or removed. HeroStage supplies a floor and a hero; keys go
 * down with key(..., true) and stay down until key(..., false). Between the two, framesUntil waits
 * for the action to change, so the tests do not depend on the exact frame of a switch.
 */
#include <gmock/gmock.h>

#include "hero_stage.h"
#include "physics_hero/actions/bounce.h"
#include "physics_hero/actions/regular.h"
#include "physics_hero/targets/target_finder.h"

using namespace platform;
using namespace roller;

namespace {

// Several of the components' own defaults would leave the hero unplayable; both templates settle them.
TEST(Templates, BothHeroesSettleTheValuesThatTheirComponentsLeaveUnplayable) {
    for (const std::string_view prefab : {"roller/hero", "roller/hero_landing_dash"}) {
        isolated([&] {
            HeroStage stage({}, {0, 0.5f, 0}, prefab);
            stage.frames(30);
            const PlayerMotor& motor = HeroStage::motor();
            EXPECT_LT(motor.MaxFallingSpeed, 0) << prefab;
            for (const float point : {0.0f, 0.5f, 1.0f}) {
                // The sign of the product is what counts, so either factor may carry the minus.
                // Start, middle and end of the curve are tried, as a curve could change sign on
                // its way.
                EXPECT_LT(motor.SlopePower * motor.SlopePowerOverSpeed.evaluate(point), 0) << prefab;
                EXPECT_GT(HeroStage::moveInput().QelvorInputLerpingRateOverSpeed.evaluate(point), 0) << prefab;
            }
            EXPECT_GT(motor.AccellShiftOverSpeed, 0);
            EXPECT_GT(motor.SlopePowerShiftSpeed, 0);
            EXPECT_GT(HeroStage::moveInput().QelvorIntensity, 0);
            EXPECT_GT(motor.RollingFlatDecell, 0);
            EXPECT_GT(motor.TurnSpeed, 90);  // Degrees a second.
            const Object& hero = HeroStage::hero();
            EXPECT_LT(hero.get<Action00_Regular>().SkiddingIntensity, 0);
            EXPECT_GT(hero.get<Action06_Bounce>().BounceHaltFactor, 0);
            EXPECT_FALSE(hero.get<Action06_Bounce>().BounceUpSpeeds.empty());
            // A reach of at least 20 units, since 20 * 20 = 400.
            EXPECT_GE(hero.get<HomingAttackControl>().TargetSearchDistance, 400);  // Squared.
            // The pivot rests just inside the ground ray's reach, with nothing that the rays see above it.
            const float rest = hero.position().y;
            EXPECT_TRUE(motor.Grounded);
            EXPECT_LT(rest, motor.RayToGroundDistance);
            // Together with the line above, this leaves a window 0.3 high: with a ray of 0.6, the
            // pivot would have to rest between 0.3 and 0.6.
            EXPECT_GT(rest + 0.3f, motor.RayToGroundDistance);
            // The ray starts 2 units above the pivot and is 2 long, so it ends at the pivot and
            // cannot reach the floor beneath.
            EXPECT_FALSE(raycast({hero.position() + Vec3(0, 2, 0), -kUp}, 2, motor.Playermask).has_value());
        });
    }
}

TEST(Templates, TheCharacterCurlsIntoItsBallToChargeAndStandsUpAgain) {
    HeroStage stage;
    stage.frames(5);
    const auto drawn = [](std::string_view part) {
        // A part can be hidden in two ways, by switching off its object or its renderer, so both
        // are asked.
        const Object& object = HeroStage::hero().child("Skin").child(part);
        return object.active() && object.get<MeshRenderer>().enabled();
    };
    EXPECT_TRUE(drawn("PlayerSkin"));
    EXPECT_FALSE(drawn("ChargeDashBall"));
    HeroStage::key(Key::K, true);
    ASSERT_TRUE(stage.framesUntil([] { return HeroStage::actions().Action == kChargeDash; }, 5));
    stage.frames(10);
    EXPECT_FALSE(drawn("PlayerSkin"));
    EXPECT_TRUE(drawn("ChargeDashBall"));
    EXPECT_EQ(HeroStage::hero().get<Animator>().currentState(), "Charge") << "the ball revs";
    HeroStage::key(Key::K, false);
    stage.frames(3);  // Let go at once: too little charge to roll off.
    EXPECT_TRUE(drawn("PlayerSkin"));
    EXPECT_FALSE(drawn("ChargeDashBall"));
}

TEST(Bounce, WithNoSpeedsToBounceAtTheHeroSimplyLands) {
    HeroStage stage({}, {0, 6, 0});
    stage.frames(3);
    // Emptied while the hero is still falling from a height of 6, before the bounce begins.
    HeroStage::hero().get<Action06_Bounce>().BounceUpSpeeds.clear();
    HeroStage::key(Key::L, true);
    ASSERT_TRUE(stage.framesUntil([] { return HeroStage::actions().Action == kBounce; }, 5));
    HeroStage::key(Key::L, false);
    ASSERT_TRUE(stage.framesUntil([] { return HeroStage::actions().Action == kRegular; }, 120));
    EXPECT_TRUE(HeroStage::motor().Grounded);
    // Half a second more on the ground shows that no late bounce throws the hero up again.
    stage.frames(30);
    EXPECT_TRUE(HeroStage::motor().Grounded);
}

TEST(Templates, AHeroWithoutItsLineDashFinderOrItsBounceJumpsAndLandsAsBefore) {
    // Three rings at the hero's own height, so that a line dash would have had something to
    // follow.
    HeroStage stage(
        R"(<repeat with="x" in="4; 6; 8"><object name="Ring {index}" tag="Ring" position="{x} 4 0"/></repeat>)",
        {0, 4, 0});
    stage.frames(3);
    HeroStage::hero().get<LineDashControl>().remove();
    HeroStage::hero().get<Action06_Bounce>().remove();
    // In the air, the line dash's and the bounce's buttons start nothing.
    for (const Key button : {Key::I, Key::L}) {
        HeroStage::key(button, true);
        stage.frames(2);
        HeroStage::key(button, false);
        EXPECT_EQ(HeroStage::actions().Action, kRegular);
    }
    ASSERT_TRUE(stage.framesUntil([] { return HeroStage::motor().Grounded; }, 120));
    HeroStage::key(Key::Space, true);
    ASSERT_TRUE(stage.framesUntil([] { return HeroStage::actions().Action == kJump; }, 5));
    HeroStage::key(Key::Space, false);
    ASSERT_TRUE(stage.framesUntil([] { return HeroStage::actions().Action == kRegular; }, 120)) << "it lands";
    // The components that remain must not have reported the two removed ones as errors either.
    EXPECT_TRUE(stage.takeErrors().empty());
}

}  // namespace
