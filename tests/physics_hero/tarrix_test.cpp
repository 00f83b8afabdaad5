/*
 * Checks how the Tarrix robot changes its action as the hero comes and goes, and how its motor
 * slows it when nothing drives it. The hero is moved by hand, and the tests wait for
 * TarrixControl's Action to follow. That order matters, since noticing has to come before running.
 */
#include <gmock/gmock.h>

#include "hero_stage.h"
#include "physics_hero/enemies/enemy_motor.h"
#include "physics_hero/enemies/tarrix_control.h"

using namespace platform;
using namespace roller;

namespace {

TarrixControl& robot() {
    return find("Robot").get<TarrixControl>();
}

TEST(Tarrix, WandersNearHomeNoticesTheHeroRunsAtItAndGivesUpWhenItGetsAway) {
    HeroStage stage(R"(<object name="Robot" prefab="roller/enemy" position="40 0.05 0"/>)");
    stage.wait(12);
    EXPECT_EQ(robot().Action, TarrixControl::kWander);
    const Vec3 home = robot().InitialPosition;
    EXPECT_LT(glm::distance(find("Robot").position(), home), robot().WanderDistance + 1.5f);
    EXPECT_TRUE(find("Robot").get<EnemyMotor>().Grounded);

    HeroStage::hero().setPosition({30, 0.5f, 0});
    ASSERT_TRUE(stage.framesUntil([] { return robot().Action == TarrixControl::kNotice; }, 5));
    EXPECT_EQ(robot().Anim->getInt("Action"), 1);
    const float before = glm::distance(find("Robot").position(), HeroStage::hero().position());
    ASSERT_TRUE(stage.framesUntil([] { return robot().Action == TarrixControl::kRun; }, 60));
    stage.wait(0.8f);
    EXPECT_LT(glm::distance(find("Robot").position(), HeroStage::hero().position()), before - 2)
        << "it runs at the hero";

    // About 100 units from the robot's home at x = 40, where 10 units were near enough to be
    // noticed.
    HeroStage::hero().setPosition({-60, 0.5f, 0});
    EXPECT_TRUE(stage.framesUntil([] { return robot().Action == TarrixControl::kWander; }, 5));
}

TEST(Tarrix, WithoutInputTheWholeVelocityIsDividedInEveryStep) {
    HeroStage stage(R"(<object name="Robot" prefab="roller/enemy" position="40 6 0"/>)");
    stage.frames();
    EnemyMotor& motor = find("Robot").get<EnemyMotor>();
    find("Robot").get<TarrixControl>().setEnabled(false);
    motor.E_rigidbody->velocity = {10, 0, 0};
    stage.wait(kFixedStep);
    // Gravity is added before the division, so both axes shrink. With a MoveDecell of 1.25, say, x
    // would go from 10 to 8 in the single step waited for.
    const Vec3 expected = (Vec3(10, 0, 0) + motor.Gravity) / motor.MoveDecell;
    EXPECT_NEAR(motor.E_rigidbody->velocity.x, expected.x, 1e-3f);
    EXPECT_NEAR(motor.E_rigidbody->velocity.y, expected.y, 1e-3f) << "the fall too";
}

}  // namespace
