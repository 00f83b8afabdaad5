/*
 * Tests the hero on rails: catching one, riding to its end, jumping, switching to the rail beside,
 * taking a blow, and riding on the board. RailStage adds a straight rail and a spline sensor to
 * the hero's stage. Each test drops him with dropOnto and waits for the grind state, which comes
 * when the sensor meets the rail's trigger strip. Riding sets isGrinding and turns gravity off,
 * and leaving has to undo both, or he would hang in the air.
 */
#include "hero_stage.h"
#include "kelvane/spline/fixture.h"

namespace kelvane {
namespace {

/// A straight rail along +z at height 1, whose strip only senses, and the hero's sensor at its feet.
std::string railStage() {
    // The spline's points are relative to the object, so in the world the rail runs from z 0 to 30
    // at height 1.
    return fmt::format(R"(
        <object name="Rail@GR" layer="Spline Collision" position="0 1 0">
          <Body3D kinematic="true" useGravity="false"/>
          <MeshCollider isTrigger="true"/><BezierSpline bezierControlPoints="{}"/><BezierPath/><BezierSplineCollider/>
        </object>)",
                       straight({0, 0, 0}, {0, 0, 30}));
}

struct RailStage : HeroStage {
    // HeroStage has loaded the hero by the time this body runs, so the sensor can be made his
    // child, at his feet, and moves along with him.
    RailStage() : HeroStage(railStage(), SplineScene::registry()) {
        Object& sensor = createObject("Sensor", hero().object());
        sensor.add<SphereCollider>().setRadius(0.25f);
        sensor.get<SphereCollider>().setTrigger(true);
        hero().splineSensor = sensor.add<SplineSensor>();
    }

    /// Drops the hero onto the rail at `z`, running along it one way or the other.
    void dropOnto(float z, float speed) {
        // Only the sign of `speed` matters for the facing. It must not be 0, which would leave no
        // direction to look in.
        hero().object().setRotation(lookRotation({0, 0, speed}));
        // One unit above the rail and already sinking, so that his feet come down through the
        // strip.
        place({0, 2, z}, {0, -1, speed});
        enter("StateFall");
    }
};

TEST(HeroRails, TheHeroRidesARailTheWayItMetItAndFallsAtItsEnd) {
    for (const float speed : {20.0f, -20.0f}) {
        SCOPED_TRACE(speed);
        RailStage stage;
        Zandor& hero = stage.hero();
        // Either way he starts 2 units in from one end, with 28 units of rail ahead.
        stage.dropOnto(speed > 0 ? 2 : 28, speed);
        ASSERT_EQ(stage.nextState(60), "StateGrind");
        EXPECT_TRUE(hero.isGrinding);
        EXPECT_FALSE(hero.rigidbody->useGravity);
        // Read in the frame of the catch, since air control may have changed the speed he was
        // dropped with.
        const float caught = glm::length(hero.rigidbody->velocity);
        stage.game.wait(0.5f);
        EXPECT_NEAR(hero.object().position().y, 1, 0.1f) << "held on the rail";
        // Along the rail, the way it was met, at the speed it came with (the fall's air control included).
        EXPECT_NEAR(hero.rigidbody->velocity.z, std::copysign(caught, speed), 0.1f);
        EXPECT_NEAR(hero.rigidbody->velocity.y, 0, 0.01f);
        EXPECT_EQ(stage.nextState(120), "StateFall") << "at the rail's end";
        EXPECT_FALSE(hero.isGrinding);
        EXPECT_TRUE(hero.rigidbody->useGravity);
        EXPECT_TRUE(speed > 0 ? hero.object().position().z > 29 : hero.object().position().z < 1);
    }
}

TEST(HeroRails, ATappedJumpHopsBackOntoTheRailAndAHeldOneLeavesItAsABall) {
    for (const bool holding : {false, true}) {
        SCOPED_TRACE(holding ? "held" : "tapped");
        RailStage stage;
        stage.dropOnto(2, 10);
        ASSERT_EQ(stage.nextState(60), "StateGrind");
        stage.game.frames();
        stage.hold(Control::Jump);
        stage.game.frames();
        // Let go after a single frame this is a tap; otherwise the button stays down for the whole
        // jump.
        if (!holding) stage.letGo(Control::Jump);
        EXPECT_EQ(stage.state(), "StateGrindJump");
        // The hop itself is the same state for both; how the button was used decides whether it
        // ends on the rail or in the air.
        EXPECT_EQ(stage.nextState(60), holding ? "StateBall" : "StateGrind");
        EXPECT_EQ(stage.hero().isGrinding, !holding);
        const float height = stage.hero().object().position().y;
        if (holding) {
            EXPECT_GT(height, 1.5f) << "rose off the rail";
        } else {
            EXPECT_NEAR(height, 1, 0.1f) << "back on the rail";
        }
    }
}

TEST(HeroRails, TheStickSwitchesToTheRailBeside) {
    RailStage stage;
    Zandor& hero = stage.hero();
    // A copy 2.5 to the right, the same distance as the side sensor below, which thus lies on it
    // while he rides the first rail.
    Object& rightRail = copyObject(find("Rail@GR"), {2.5f, 1, 0});
    rightRail.setName("Right Rail@GR");
    Object& side = createObject("Right Sensor", hero.object());
    side.setLocalPosition({2.5f, 0, 0});
    side.add<SphereCollider>().setRadius(0.25f);
    side.get<SphereCollider>().setTrigger(true);
    hero.grindSplineSensorR = side.add<SplineSensor>();
    stage.dropOnto(2, 10);
    ASSERT_EQ(stage.nextState(60), "StateGrind");
    stage.game.frames(2);
    input().feedKey(Key::Right, true);
    stage.game.frames();
    input().feedKey(Key::Right, false);
    ASSERT_EQ(stage.state(), "StateGrindSwitchRight");
    EXPECT_EQ(stage.nextState(60), "StateGrind");
    // His main sensor now carries the new rail's path, which is what he follows from here on.
    EXPECT_EQ(hero.splineSensor->bezierPath->object().name(), "Right Rail@GR");
    stage.game.wait(0.5f);
    EXPECT_NEAR(hero.object().position().x, 2.5f, 0.1f);
}

TEST(HeroRails, ABlowOnTheRailScattersTheRingsAndKeepsTheRide) {
    RailStage stage;
    stage.dropOnto(2, 10);
    ASSERT_EQ(stage.nextState(60), "StateGrind");
    stage.hero().rings() = 3;
    // Off the rail a blow changes his state; here it costs the three rings and nothing more.
    stage.hero().TakeDamage(find("Player"));
    EXPECT_EQ(stage.state(), "StateGrind");
    EXPECT_EQ(stage.hero().rings(), 0);
}

TEST(HeroRails, TheBoardRidesARailAtItsOwnSpeedAndLeavesItAsTheBoardsFall) {
    RailStage stage;
    Zandor& hero = stage.hero();
    // Set before the drop, because it decides which grind state the catch leads to.
    hero.isSnowboarding = true;
    stage.dropOnto(2, 20);
    // Kept apart from the body's velocity, which dropOnto set to 20. Ending up near 40 shows that
    // the rail took this value and capped it.
    hero.velocity = 45;  // The board's speed, which the rail takes over.
    ASSERT_EQ(stage.nextState(60), "StateSnowBoardGrind");
    stage.game.frames(5);
    EXPECT_NEAR(hero.rigidbody->velocity.z, 40, 0.5f) << "at most 40 without a boost";
    EXPECT_EQ(stage.nextState(120), "StateSnowBoardFall");
    EXPECT_FALSE(hero.isGrinding);
}

}  // namespace
}  // namespace kelvane
