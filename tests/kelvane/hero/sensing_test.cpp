/*
 * Checks how the hero reads its surroundings: the stick against the camera, rings within reach,
 * pickups and the ground's material. Each test builds its own HeroStage, moves the hero or an
 * object, runs some frames and then reads the hero's fields or state.
 */
#include "hero_stage.h"
#include "level/manager/level_manager.h"

namespace kelvane {
namespace {

TEST(HeroSenses, TheReleasedStickStillPointsAlongTheCamera) {
    HeroStage stage;
    Zandor& hero = stage.hero();
    find("Main Camera").setRotation(angleAxis(30, kUp) * angleAxis(20, kRight));
    stage.game.frames();
    EXPECT_EQ(hero.absoluteLeftStick, 0);
    // The camera is pitched as well as turned, so its forward vector is flattened to the ground
    // and normalized before the comparison.
    const Vec3 cameraAhead = find("Main Camera").rotation() * kForward;
    EXPECT_GT(glm::dot(hero.leftStickDirection, normalized(Vec3(cameraAhead.x, 0, cameraAhead.z))), 0.999f);
    EXPECT_NEAR(glm::length(hero.leftStickDirection), 1, 1e-5f);
}

TEST(HeroSenses, ARingLineAheadDrawsTheHeroFromRingToRing) {
    HeroStage stage(R"(
        <object name="Behind" tag="RingLineDashRing" position="0 1 -3"/>
        <object name="Far" tag="RingLineDashRing" position="0 1 6"/>)");
    stage.game.frames(3);
    EXPECT_EQ(stage.state(), "StateIdle") << "nothing within reach ahead";
    find("Far").setPosition({0, 1, 4});
    stage.game.frames();
    ASSERT_EQ(stage.state(), "StateRingLineDash");
    stage.game.frames();
    // Seen from the origin the ring is 1 up and 4 ahead, so the unit direction has y = 1/sqrt(17),
    // about 0.243, and the expected y speed is (0.243 - 0.5) * 50, about -12.9.
    const Vec3 flight = stage.hero().rigidbody->velocity;
    // Along the way to the ring, and half a unit a second down.
    EXPECT_NEAR(flight.y, (1 / std::sqrt(17.0f) - 0.5f) * 50, 0.5f);
    EXPECT_GT(flight.z, 40);
    find("Far").setActive(false);
    find("Behind").setActive(false);
    EXPECT_EQ(stage.nextState(3), "StateFall");
}

TEST(HeroSenses, ADiamondGivesEnergyPointsAndCountsItsFirstColour) {
    HeroStage stage(
        R"(<object name="Diamond_collect Red Blue" position="0 0.5 3"><SphereCollider radius="0.4" isTrigger="true"/></object>)");
    Zandor& hero = stage.hero();
    hero.ringEnergy = 50;
    const int points = Manage::points;
    stage.place({0, 0, 3});
    stage.game.frames(2);
    EXPECT_FALSE(tryFind("Diamond_collect Red Blue"));
    // The pickup adds 10; the tolerance leaves room for the energy that drains during the two
    // frames.
    EXPECT_NEAR(hero.ringEnergy, 60, 0.1f);
    EXPECT_EQ(Manage::points, points + 50);
    EXPECT_EQ(Manage::redDiamonds, 1);
    EXPECT_EQ(Manage::blueDiamonds, 0);
}

TEST(HeroSenses, IceSwitchesTheProfileUntilTheHeroLeavesTheGround) {
    HeroStage stage(
        R"(<object name="Rink" position="0 -0.45 10"><BoxCollider size="6 1 6" material="Ice, 0.02, 0"/></object>)");
    Zandor& hero = stage.hero();
    hero.iceMotion = {10, 1, 15, 50, 60};
    // The rink's top is at -0.45 + 0.5 = 0.05, so the hero starts right on it.
    stage.place({0, 0.05f, 10});
    stage.game.frames(5);
    EXPECT_EQ(hero.currentPhysicsMotion, hero.iceMotion);
    stage.place({0, 6, 30});
    stage.game.frames();
    EXPECT_EQ(hero.currentPhysicsMotion, hero.groundMotion);
}

}  // namespace
}  // namespace kelvane
