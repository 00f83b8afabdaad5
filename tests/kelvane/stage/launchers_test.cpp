/*
 * Sends the hero into springs, boards, poles, rings and panels and measures the launch speed and
 * the time until control returns. Most tests place the hero at a launcher from the shared markup,
 * wait for its state and time it from lastStateTime(). The pole test enters its state by hand, and
 * the grind test builds its own rail.
 */
#include "kelvane/spline/fixture.h"
#include "kelvane/stage/gimmicks/dash_ring.h"
#include "kelvane/stage/gimmicks/jump_board.h"
#include "kelvane/stage/gimmicks/spring.h"
#include "stage_objects.h"

namespace kelvane {
namespace {

constexpr std::string_view kLaunchers = R"(
    <object name="Thorn" position="0 0 -30"/>
    <object name="Spring" prefab="kelvane/stage/spring" position="0 0 10"/>
    <object name="Board" prefab="kelvane/stage/jump_board" position="20 0 0"/>
    <object name="Pole" prefab="kelvane/stage/jump_pole" position="-20 0 0"/>
    <object name="Ring" prefab="kelvane/stage/dash_ring" position="0 6 -20"/>
    <object name="Panel" prefab="kelvane/stage/dash_panel" position="40 0.02 0"/>)";

TEST(Spring, ThrowsUpForItsPushLetsGoAfterItsTimeAndLandsTheHeroRunning) {
    ObjectStage stage(kLaunchers);
    stage.place({0, 0, 10});
    ASSERT_TRUE(stage.until("StateSpring", 5));
    const float start = stage.hero().stateMachine.lastStateTime();
    const Spring& spring = find("Spring").get<Spring>();
    // Both fields hold points in game time, not lengths, so the start of the state is subtracted
    // first: the push lasts 5/30 = 0.167 seconds and the loss of control 0.4.
    EXPECT_NEAR(spring.duration - start, 5.0f / 30, 1e-5f);
    EXPECT_NEAR(spring.outOfControl - start, 0.4f, 1e-5f);
    // Three frames are 0.05 seconds, well inside the push, so gravity has not yet eaten into the
    // 30.
    stage.game.frames(3);
    EXPECT_NEAR(stage.body().velocity.y, 30, 1e-3f) << "the push holds the launch speed";
    EXPECT_EQ(stage.nextState(60), "StateFall");
    EXPECT_NEAR(gameTime() - start, 0.4f, 1.5f / 60);
    EXPECT_GT(stage.heroObject().position().y, 5);
    EXPECT_NE(stage.nextState(300), "StateFall") << "landed";
}

TEST(Launchers, AreRefusedToADeadHero) {
    // In order: spring, board, pole and panel. Every place gets a new stage, since the hero dies
    // in each.
    const Vec3 places[] = {{0, 0, 10}, {20, 0, 2}, {-20, 0, 0}, {40, 0, 0}};
    for (const Vec3 at : places) {
        ObjectStage stage(kLaunchers);
        stage.hero().TakeDamage(find("Thorn"));  // No rings: the blow kills.
        ASSERT_EQ(stage.state(), "StateDie");
        stage.place(at);
        stage.game.frames(10);
        EXPECT_EQ(stage.state(), "StateDie") << at.x;
        EXPECT_LT(glm::length(stage.body().velocity), 1) << "thrown nowhere, at " << at.x;
    }
}

TEST(JumpBoard, GivesOneImpulseFasterWhenBoostingAndLetsGoAfterOneAndAHalfSeconds) {
    for (const bool boosting : {false, true}) {
        ObjectStage stage(kLaunchers);
        // Set before the hero reaches the board, because the impulse is given once and depends on
        // it: 35 without the boost, 50 with it.
        stage.hero().isBoosting = boosting;
        stage.place({20, 0, 2});
        ASSERT_TRUE(stage.until("StateJumpBoard", 5));
        EXPECT_NEAR(glm::length(stage.body().velocity), boosting ? 50 : 35, 0.5f);
        const float start = stage.hero().stateMachine.lastStateTime();
        EXPECT_EQ(stage.nextState(200), "StateTransition");
        EXPECT_NEAR(gameTime() - start, 1.5f, 1.5f / 60);
    }
}

TEST(JumpPole, LaunchesAFastFallFasterUpToItsMost) {
    // A hero that is not falling still gets 10, a fall of 12 gives 17, and a fall of 60 is held at
    // 30.
    const struct { float fall, launch; } cases[] = {{-12, 17}, {0, 10}, {-60, 30}};
    for (const auto& one : cases) {
        ObjectStage stage(kLaunchers);
        stage.place({-20, 3, 0}, {0, one.fall, 0});
        stage.hero().rigidbody->useGravity = false;
        JumpPole& pole = find("Pole").get<JumpPole>();
        pole.player = &stage.hero();
        // The state is entered directly and no frame runs before the check, so the pole sees
        // exactly the fall speed of the table. That is also why player has to be set by hand just
        // before.
        stage.hero().stateMachine.ChangeState(pole.objectState, pole.object());
        EXPECT_NEAR(stage.body().velocity.y, one.launch, 1e-4f) << one.fall;
    }
}

TEST(DashRing, ThrowsAlongItsBackEndsTheBoostAndLetsGoAfterHalfASecond) {
    ObjectStage stage(kLaunchers);
    stage.hero().isBoosting = true;
    stage.place({0, 5.4f, -20});
    ASSERT_TRUE(stage.until("StateDashRing", 5));
    EXPECT_FALSE(stage.hero().isBoosting);
    stage.game.frames(2);
    // The ring is not turned in the markup, so its back points along -z.
    EXPECT_NEAR(stage.body().velocity.z, -25, 1e-3f);
    const float start = stage.hero().stateMachine.lastStateTime();
    EXPECT_EQ(stage.nextState(60), "StateFall");
    EXPECT_NEAR(gameTime() - start, 0.5f, 1.5f / 60);
    EXPECT_TRUE(stage.hero().canHomming);
}

TEST(DashPanel, PointsTheRunningHeroAlongItselfAtItsSpeed) {
    ObjectStage stage(kLaunchers);
    stage.place({40, 0, -3}, {0, 0, 10});
    // The hero starts 3 units short of the panel. At 10 units a second that takes about 18 frames,
    // so 20 bring it there.
    stage.game.frames(20);
    EXPECT_NEAR(stage.body().velocity.z, 100, 1);
    EXPECT_NE(stage.state(), "StateDashPanel") << "the hero's own state goes on";
}

TEST(GrindDashPanel, SpeedsTheGrindingHeroAlongTheRail) {
    // A rail along +z at height 1, with a collar round it that is slower and faster than the hero comes.
    for (const float speed : {30.0f, 90.0f}) {
        SCOPED_TRACE(speed);
        ObjectStage stage(fmt::format(R"(
            <object name="Rail@GR" layer="Spline Collision" position="60 1 0">
              <Body3D kinematic="true" useGravity="false"/>
              <MeshCollider isTrigger="true"/><BezierSpline bezierControlPoints="{}"/><BezierPath/>
              <BezierSplineCollider/>
            </object>
            <object name="Collar" prefab="kelvane/stage/grind_dash_panel" position="60 1.13 12" speed="{}"/>)",
                                      straight({0, 0, 0}, {0, 0, 40}), speed));
        // The hero finds rails through a trigger sphere on a child object. The test makes that
        // sensor itself and hands it to splineSensor before the fall begins.
        Object& sensor = createObject("Sensor", stage.heroObject());
        sensor.add<SphereCollider>().setRadius(0.25f);
        sensor.get<SphereCollider>().setTrigger(true);
        stage.hero().splineSensor = sensor.add<SplineSensor>();
        stage.heroObject().setRotation(lookRotation({0, 0, 1}));
        // The rail lies at height 1 and runs from z = 0 to z = 40. The hero drops onto it from
        // above near its start, already moving forward, and meets the collar at z = 12.
        stage.place({60, 2, 2}, {0, -1, 20});
        stage.enter("StateFall");
        ASSERT_TRUE(stage.until("StateGrind", 60));
        // Runs until the hero is 4 units past the collar, then ten frames more. At 90 units a
        // second a frame is 1.5 units, so the hero ends near z = 32 at most and is still on the
        // rail for the state check.
        for (int frame = 0; frame < 120 && stage.heroObject().position().z < 16; ++frame) stage.game.frames();
        stage.game.frames(10);
        EXPECT_EQ(stage.state(), "StateGrind") << "the grind goes on";
        EXPECT_NEAR(stage.body().velocity.z, speed, 0.5f);
        // The hero's own velocity field stops at 40 while the body does not: with a collar of 90
        // the body moves at 90 and the field reads 40; with 30 both read 30.
        EXPECT_NEAR(stage.hero().velocity, std::min(speed, 40.0f), 0.5f) << "the rail speed shown";
    }
}

}  // namespace
}  // namespace kelvane
