/*
 * Places the hero inside trigger volumes, runs a few frames and reads what they did to his state,
 * velocity and paths, and to the game manager. A volume acts as he enters it, so where he already
 * stands inside, or must cross again, he is first moved clear. Most stages are full courses; the
 * last test uses the bare hero stage to show that volumes cope without a manager or display.
 */
#include "kelvane/core/spline/bezier_path.h"
#include "kelvane/stage/camera/change_volume_camera.h"
#include "kelvane/stage/volumes/mode_change.h"
#include "kelvane/stage/volumes/trigger_volumes.h"
#include "stage_fixture.h"

namespace kelvane {
namespace {

// A straight path along +z, a start volume at z 10 and its finish further on.
constexpr std::string_view kAutorun = R"(
    <object name="Run Path"><BezierSpline bezierControlPoints="0 0 0  0 0 0  0 0 30, 0 0 200  0 0 170  0 0 200"/>
      <BezierPath/></object>
    <object name="Start" position="0 1 10"><AutorunStartCollision Collision_Width="6" Collision_Height="3"
      bezierPath="/Run Path" autorunFinishCollision="/Finish"/></object>
    <object name="Finish" position="0 1 60"><AutorunFinishCollision Collision_Width="6" Collision_Height="3"/></object>)";

TEST(TriggerVolumes, AnAutorunTakesTheHeroAsItEntersAndTheFinishHandsBackItsSpeed) {
    CourseStage stage(kAutorun);
    // The stage's constructor has already run the frame in which the finish hides, and tryFind
    // does not see hidden objects.
    EXPECT_FALSE(tryFind("Finish")) << "hidden from its first frame";
    EXPECT_EQ(find("Start").localScale(), Vec3(6, 3, 1));
    EXPECT_TRUE(find("Start").get<BoxCollider>().isTrigger());

    // He enters 0.4 to the side of the path, so that the later check of x shows the run drawing
    // him onto it.
    stage.put({0.4f, 0, 10}, 1);
    stage.game.frames();
    ASSERT_EQ(stage.state(), "StateAutorun");
    EXPECT_TRUE(tryFind("Finish")) << "shown by the start";
    AutorunStartCollision& start = find("Start").get<AutorunStartCollision>();
    stage.game.wait(1.0f / 3);
    EXPECT_NEAR(start.Speed, 44, 0.25f);
    stage.game.frames(5);
    // Five frames after coming near 44 the speed is exactly 44: it is held there and does not
    // overshoot.
    EXPECT_EQ(start.Speed, 44);
    EXPECT_NEAR(stage.hero().rigidbody->velocity.z, 44, 0.01f);
    EXPECT_NEAR(stage.hero().object().position().x, 0, 0.01f) << "on the path";

    // At 44 a second, 1.2 s covers 52.8 units, more than the 50 from the start to the finish.
    stage.game.wait(1.2f);  // Past the finish.
    EXPECT_FALSE(tryFind("Finish"));
    EXPECT_EQ(stage.hero().velocity, 44);
    EXPECT_EQ(stage.state(), "StateAutorun") << "the run goes on until something else takes over";
}

TEST(TriggerVolumes, AStumbleTripsOnlyARunningHeroAndOnlyWhileActive) {
    for (const bool active : {false, true}) {
        CourseStage stage(R"(
            <object name="Rock" position="0 1 30"><BoxCollider size="6 2 1" isTrigger="true"/>
              <StumbleCollision/></object>)");
        // Set after the scene is built, so both runs share the same scene text and differ in this
        // flag alone.
        find("Rock").get<StumbleCollision>().active = active;
        stage.put({0, 0, 24});
        stage.enter("StateMove3D");
        stage.hero().isBoosting = true;
        stage.hero().rigidbody->velocity = {0, 0, 20};
        float speed = 0;
        for (int frame = 0; frame < 30 && stage.state() != "StateStumble"; ++frame) {
            // Read before each frame, so when the loop ends it holds the last speed before the
            // trip. The stumble keeps 0.3 of it: about 6 out of 20.
            speed = stage.hero().rigidbody->velocity.z;
            stage.game.frames();
        }
        // The inactive rock was run through for the full 30 frames without a stumble, and there is
        // nothing further to measure.
        if (!active) {
            EXPECT_NE(stage.state(), "StateStumble");
            continue;
        }
        ASSERT_EQ(stage.state(), "StateStumble");
        EXPECT_FALSE(stage.hero().isBoosting);
        EXPECT_GT(stage.hero().rigidbody->velocity.y, 11);  // 13 up, less a frame of gravity.
        EXPECT_NEAR(stage.hero().rigidbody->velocity.z, speed * 0.3f, 0.5f);
        const float began = gameTime();
        EXPECT_EQ(stage.nextState(60), "StateMove3D");
        EXPECT_NEAR(gameTime() - began, 0.45f, 0.04f);
    }
}

TEST(TriggerVolumes, AJumpVolumeThrowsAlongItsAxisHarderWhenBoostingThenLetsGo) {
    for (const bool boosting : {false, true}) {
        CourseStage stage(R"(
            <object name="Launch" position="0 0.5 10" rotation="-30 0 0"><JumpCollision ImpulseSpeedOnNormal="20"
              ImpulseSpeedOnBoost="30" OutOfControl="0.3"/></object>)");
        // The scene gives this object no collider, so the box and its trigger flag come with the
        // volume.
        EXPECT_TRUE(find("Launch").get<BoxCollider>().isTrigger());
        stage.enter("StateMove3D");
        // Boosting must be set before he enters, as the volume chooses between its two speeds
        // then: 20 without, 30 with.
        stage.hero().isBoosting = boosting;
        stage.put({0, 0, 10}, 1);
        stage.game.frames();
        ASSERT_EQ(stage.state(), "StateJumpCollision");
        const Vec3 velocity = stage.hero().rigidbody->velocity;
        EXPECT_NEAR(glm::length(velocity), boosting ? 30 : 20, 1) << boosting;
        // The dot product of two unit vectors is 1 when they point the same way; 0.02 less allows
        // about 11 degrees, enough for gravity's first pull.
        EXPECT_NEAR(glm::dot(normalized(velocity), find("Launch").rotation() * kForward), 1, 0.02f);
        // Control is gone for 0.3 s, about 18 frames, so 30 are enough to see the state end.
        EXPECT_NE(stage.nextState(30), "StateJumpCollision");
    }
}

TEST(TriggerVolumes, NoVolumeTakesADeadHeroOver) {
    const std::string_view volumes[] = {
        R"(<object name="V" position="0 1 0"><BoxCollider size="4 3 4" isTrigger="true"/><FallDeadCollision/></object>)",
        R"(<object name="V" position="0 1 0"><JumpCollision/></object>)",
        R"(<object name="V" position="0 1 0"><BoxCollider size="4 3 4" isTrigger="true"/>
             <StumbleCollision active="true"/></object>)",
        R"(<object name="V" position="0 1 0"><AutorunStartCollision Collision_Width="4" Collision_Height="3"/></object>)",
    };
    for (const std::string_view volume : volumes) {
        CourseStage stage(volume);
        // The hero starts at the origin, inside these volumes. He is moved out, killed there and
        // brought back, so that the entry under test happens while he is dead.
        stage.put({0, 0, -10});
        stage.enter("StateDie");
        stage.put({0, 0, 0});
        EXPECT_EQ(stage.state(), "StateDie") << volume;
    }
}

TEST(TriggerVolumes, AFatalFallHoldsTheHeroDampedInWaterAndReloadsAfterTwoSeconds) {
    CourseStage stage(R"(
        <object name="Pit" position="0 1 0"><BoxCollider isTrigger="true"/><FallDeadCollision drown="true"
          Collision_Width="6" Collision_Height="4"/></object>)");
    EXPECT_EQ(find("Pit").localScale(), Vec3(6, 4, 0.1f));
    stage.put({0, 0, 0}, 2);
    ASSERT_EQ(stage.state(), "StateFallDead");
    EXPECT_TRUE(stage.hero().drown);
    stage.hero().rigidbody->velocity = {10, 0, 0};
    stage.game.frames();
    // A frame in the water takes a tenth of his speed: 10 becomes 9.
    EXPECT_NEAR(stage.hero().rigidbody->velocity.x, 9, 0.01f);
    // The checks after 1.8 s and a further 0.3 s lie on either side of the two seconds, counting
    // the few frames already spent in the pit.
    stage.game.wait(1.8f);
    EXPECT_EQ(scenes().currentName(), "test");
    EXPECT_TRUE(GameManager::instance->sceneLoading.empty());
    stage.game.wait(0.3f);
    EXPECT_EQ(GameManager::instance->sceneLoading, "Test Stage");
}

TEST(ModeVolumes, DashAndForwardVolumesToggleTheirModeAndTheSideViewVolumeSetsItsPath) {
    CourseStage stage(R"(
        <object name="Lane"><BezierPath/></object>
        <object name="Dash" position="0 1 10"><BoxCollider isTrigger="true"/>
          <ChangeMode_3DtoDash bezierPath="/Lane" Collision_Width="6" Collision_Height="3"/></object>
        <object name="Forward" position="0 1 20"><BoxCollider isTrigger="true"/>
          <ChangeMode_3DtoForward bezierPath="/Lane" Collision_Width="6" Collision_Height="3"/></object>
        <object name="Side" position="0 1 30"><BoxCollider isTrigger="true"/>
          <ChangeMode_3Dto2D bezierPath="/Lane" Collision_Width="6" Collision_Height="3"/></object>
        <object name="Side Off" position="0 1 40"><BoxCollider isTrigger="true"/>
          <ChangeMode_3Dto2D Collision_Width="6" Collision_Height="3"/></object>)");
    EXPECT_EQ(find("Dash").localScale(), Vec3(6, 3, 0.5f));
    const BezierPath* lane = &find("Lane").get<BezierPath>();
    Player& hero = stage.hero();
    // Stops halfway between two volumes first, as they stand 10 apart, so that each call is a new
    // entry even into the volume used last.
    const auto cross = [&](float z) {
        stage.put({0, 0, z - 5});
        stage.put({0, 0, z});
    };
    const struct {
        BezierPathType before;
        float volume;
        BezierPathType after;
    } crossings[] = {
        {BezierPathType::Grind, 10, BezierPathType::Dash},     {BezierPathType::Dash, 10, BezierPathType::None},
        {BezierPathType::Dash, 20, BezierPathType::QuickStep}, {BezierPathType::QuickStep, 10, BezierPathType::Dash},
        {BezierPathType::QuickStep, 20, BezierPathType::None},
    };
    // A volume switches its own mode on, whatever mode was there, and off if it was already on. At
    // z 10, QuickStep becomes Dash but Dash becomes None.
    for (const auto& crossing : crossings) {
        hero.pathType = crossing.before;
        cross(crossing.volume);
        EXPECT_EQ(hero.pathType, crossing.after) << crossing.volume;
        // The path goes with the mode. It carries over from one row to the next, so the second row
        // shows it really being cleared.
        EXPECT_EQ(hero.bezierPath.get(), crossing.after == BezierPathType::None ? nullptr : lane) << crossing.volume;
    }
    cross(30);
    EXPECT_EQ(hero.sideViewPath.get(), lane);
    // This volume names no path, so crossing it ends the side view that the last one set.
    cross(40);
    EXPECT_FALSE(hero.sideViewPath);
}

TEST(TriggerVolumes, WhatAStageLacksIsSkippedAndTheRestStillHappens) {
    // No game manager, no gameplay display: the hero on the bare stage.
    HeroStage stage(R"(
        <object name="Prompt" position="0 1 0"><BoxCollider size="4 3 4" isTrigger="true"/><NavigationCollision/>
        </object>
        <object name="Pit" position="0 1 20"><BoxCollider isTrigger="true"/><FallDeadCollision Collision_Width="4"
          Collision_Height="3"/></object>
        <object name="Run"><AutorunStartCollision/></object>
        <object name="Board" position="0 1 40"><BoxCollider isTrigger="true"/><CameraCollisionBoard/></object>)",
                    app::behaviours());
    find("Run").send("OnPlayerTriggerEnter");  // Before any hero has entered it.
    stage.place({0, 0, 10});                   // Out of the prompt's volume.
    stage.game.frames(3);
    stage.place({0, 0, 40});  // Across the board.
    stage.game.frames(3);
    stage.place({0, 0, 20});  // Into the pit: held for good, as no manager can load the stage again.
    stage.game.wait(2.5f);
    EXPECT_EQ(stage.state(), "StateFallDead");
    // What the stage lacks must be passed over in silence, not merely survived: a recorded error
    // would fail here.
    EXPECT_TRUE(stage.game.takeErrors().empty());
}

}  // namespace
}  // namespace kelvane
