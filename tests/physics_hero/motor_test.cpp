/*
 * Puts the hero on a small test stage and checks its speed, height and ground contact after
 * simulated time. A test builds a HeroStage, runs a frame, then holds keys or writes straight to
 * the velocity, steps on and reads the motor back. Several limits are read from the motor's own
 * fields, so retuning the hero moves those expectations along. Align is checked by itself, with no
 * stage.
 */
#include <gmock/gmock.h>

#include "hero_stage.h"

using namespace platform;
using namespace roller;

namespace {

// Leaves out y, so falling or hopping does not count as running speed: {3, 9, 4} gives 5.
float planarSpeed(Vec3 velocity) {
    return std::hypot(velocity.x, velocity.z);
}

TEST(Motor, AnAirborneHeroFallsNoFasterThanItsTemplateAllows) {
    HeroStage stage({}, {0, 80, 0});
    stage.frames();
    PlayerMotor& motor = HeroStage::motor();
    // A positive floor would lift every airborne hero for ever.
    ASSERT_LT(motor.MaxFallingSpeed, 0);
    float lowest = 0;
    for (int frame = 0; frame < 120 && !motor.Grounded; ++frame) {
        stage.frames();
        lowest = std::min(lowest, HeroStage::velocity().y);
        EXPECT_GE(HeroStage::velocity().y, motor.MaxFallingSpeed);
    }
    // The bound in the loop would also pass for a hero that barely falls; this shows that the
    // limit was reached.
    EXPECT_FLOAT_EQ(lowest, motor.MaxFallingSpeed);
    EXPECT_TRUE(stage.framesUntil([&] { return motor.Grounded; }, 300));
    stage.frames(60);
    EXPECT_NEAR(HeroStage::hero().position().y, 0.5f, 0.05f);
    EXPECT_TRUE(motor.Grounded);
}

TEST(Motor, AnIdleHeroOnFlatGroundIsBrakedToAStop) {
    HeroStage stage;
    stage.frames();
    // velocity() hands out a reference, so this sets the speed directly, without a key that would
    // count as input.
    HeroStage::velocity() = {12, 0, 0};
    stage.frames(30);
    EXPECT_LT(glm::length(HeroStage::velocity()), 0.01f);
    EXPECT_TRUE(HeroStage::motor().Grounded);
    EXPECT_NEAR(HeroStage::hero().position().y, 0.5f, 0.05f);
    EXPECT_EQ(HeroStage::motor().GroundNormal, kUp);
}

TEST(Motor, TheStickAcceleratesToTopSpeedAndNoFurther) {
    HeroStage stage;
    stage.frames();
    const PlayerMotor& motor = HeroStage::motor();
    HeroStage::key(Key::Up, true);
    stage.wait(6);
    const Vec3 running = HeroStage::velocity();
    EXPECT_NEAR(running.x, motor.TopSpeed, 0.5f);  // Along the camera's forward.
    EXPECT_NEAR(running.z, 0, 0.1f);
    EXPECT_LE(planarSpeed(running), motor.TopSpeed + 0.01f);
    EXPECT_TRUE(motor.Grounded);
    EXPECT_NEAR(HeroStage::hero().position().y, 0.5f, 0.1f);

    // Faster than the cap, by a launch: the cap holds it at MaxSpeed until the drag of the input takes over.
    HeroStage::velocity() = {100, 0, 0};
    stage.frames();
    EXPECT_LE(planarSpeed(HeroStage::velocity()), motor.MaxSpeed + 0.01f);
    EXPECT_GT(planarSpeed(HeroStage::velocity()), motor.TopSpeed);
}

TEST(Motor, TheStickTurnsTheRunAtItsDegreesPerSecond) {
    HeroStage stage;
    stage.frames();
    HeroStage::key(Key::Up, true);
    stage.wait(3);
    HeroStage::key(Key::Up, false);
    HeroStage::key(Key::Left, true);  // The camera looks along +x, so left is +z.
    const float turnDegrees = HeroStage::motor().TurnSpeed * HeroStage::motor().TurnRateOverAngle.evaluate(0.5f);
    stage.frames(6);  // Five steps at most.
    const Vec3 turning = HeroStage::velocity();
    const float turned = glm::degrees(std::atan2(turning.z, turning.x));
    EXPECT_GT(turned, 0);
    // Rate times the time of five steps, with one degree to spare: at 0.02 a step, a rate of 200
    // allows 200 * 0.1 + 1 = 21 degrees.
    EXPECT_LE(turned, turnDegrees * 5 * kFixedStep + 1);
    stage.wait(2);
    EXPECT_GT(HeroStage::velocity().z, 15);
    EXPECT_NEAR(HeroStage::velocity().x, 0, 1);
}

TEST(Motor, SteepGroundPullsAnIdleHeroDownhillAndFlatGroundDoesNot) {
    const struct {
        float degrees;  ///< Of the slope, rising towards +x.
        bool slides;
    } slopes[] = {{0, false}, {20, false}, {45, true}};
    for (const auto& slope : slopes) {
        isolated([&] {
            const float rise = std::tan(glm::radians(slope.degrees));
            // The middle is set so that the top face passes through the origin and is 20 * rise
            // high at x = 20. At 20 degrees that is 7.28; the middle lies 0.5 / cos(20) = 0.53
            // lower, at 6.75, and the hero starts at 7.88.
            HeroStage stage(fmt::format(R"(<object name="Slope" position="20 {} 0" rotation="0 0 {}">
                                             <BoxCollider size="40 1 20"/></object>)",
                                        -0.5f / std::cos(glm::radians(slope.degrees)) + 20 * rise, slope.degrees),
                            {20, 0.6f + 20 * rise, 0});
            // Lets the short drop settle first, so that it is not measured as sliding.
            stage.frames(10);
            const float startX = HeroStage::hero().position().x;
            stage.wait(1.5f);
            const float moved = HeroStage::hero().position().x - startX;
            if (slope.slides) {
                EXPECT_LT(moved, -0.3f) << slope.degrees;  // Slowly: the idle brake still holds it back.
                // The normal's y is the cosine of the slope: 0.71 at 45 degrees, against 0.94 at
                // 20.
                EXPECT_LT(HeroStage::motor().GroundNormal.y, HeroStage::motor().SlopeStandingLimit);
            } else {
                EXPECT_NEAR(moved, 0, 0.05f) << slope.degrees;
            }
            EXPECT_TRUE(HeroStage::motor().Grounded) << slope.degrees;
        });
    }
}

TEST(Motor, RollingStartsOnlyAboveItsSpeedAndEndsWhenSlow) {
    HeroStage stage;
    stage.frames();
    PlayerMotor& motor = HeroStage::motor();
    HeroStage::key(Key::E, true);  // The roll button.
    stage.frames(3);
    EXPECT_FALSE(motor.isRolling);
    HeroStage::key(Key::E, false);
    stage.frames(2);

    HeroStage::key(Key::Up, true);
    stage.wait(3);
    HeroStage::key(Key::E, true);
    stage.frames(3);
    EXPECT_TRUE(motor.isRolling);
    // Rolling, the stick no longer accelerates and flat ground slows the ball a little every step.
    HeroStage::key(Key::Up, false);
    const float rolling = glm::length(HeroStage::velocity());
    stage.wait(1);
    EXPECT_LT(glm::length(HeroStage::velocity()), rolling);
    EXPECT_GT(glm::length(HeroStage::velocity()), rolling * 0.5f);
    EXPECT_TRUE(motor.isRolling);
    // E is still held here, so it is the low speed that ends the roll, not the button.
    HeroStage::velocity() = {4, 0, 0};
    stage.frames(3);
    EXPECT_FALSE(motor.isRolling);
}

TEST(Motor, AlignTurnsAVelocityIntoASurfaceKeepingItsSpeed) {
    const Vec3 ramp = glm::normalize(Vec3(-1, 1, 0));
    // Flattened onto the ramp, {10, 0, 0} becomes {5, 5, 0}, 7.07 long; stretched back to 10 it is
    // {7.07, 7.07, 0}.
    const Vec3 along = PlayerMotor::Align({10, 0, 0}, ramp);
    EXPECT_NEAR(glm::length(along), 10, 1e-4f);
    EXPECT_NEAR(glm::dot(along, ramp), 0, 1e-4f);
    EXPECT_GT(along.y, 0);
    // Straight along the normal nothing is left to stretch; dividing by that zero length would
    // give NaN, which fails this comparison.
    EXPECT_EQ(PlayerMotor::Align({0, 5, 0}, kUp), Vec3(0));
}

}  // namespace
