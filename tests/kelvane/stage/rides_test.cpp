/*
 * Takes the hero through a zip line, a fan, a reel and a balloon and checks how each lets go and
 * whether it is ready for the next rider. The tests place the hero at a ride, wait for its state
 * and watch the state that follows, apart from the balloon, whose bounce is over too quickly for
 * that.
 */
#include "kelvane/stage/rides/balloon.h"
#include "kelvane/stage/rides/fan.h"
#include "kelvane/stage/rides/pulley.h"
#include "kelvane/stage/rides/up_reel.h"
#include "stage_objects.h"

namespace kelvane {
namespace {

constexpr std::string_view kRides = R"(
    <object name="Zip Line" prefab="kelvane/stage/pulley" position="0 0 30"/>
    <object name="Fan" prefab="kelvane/stage/fan" position="-30 0 0"/>
    <object name="Resting Reel" prefab="kelvane/stage/up_reel" position="30 3.2 0" lowered="false"/>
    <object name="Balloon" prefab="kelvane/stage/balloon" position="60 1 0"/>)";

TEST(Pulley, CarriesTheHeroToTheFarPostAndLetsItGoTiltedUpwards) {
    ObjectStage stage(kRides);
    stage.place({0, 0, 10.5f});
    ASSERT_TRUE(stage.until("StatePulley", 10));
    EXPECT_FALSE(stage.body().useGravity);
    const std::string next = stage.nextState(200);
    // Either state is accepted, since both mean that the pulley has let go.
    EXPECT_EQ(next == "StateFall" || next == "StateTransition", true) << next;
    EXPECT_GT(stage.heroObject().position().z, 48);
    const Vec3 leaving = normalized(stage.body().velocity);
    EXPECT_GT(leaving.y, 0.1f) << "tilted from forward towards up";
    stage.expectFree();
    // The handle runs back and waits at the start for the next rider.
    const Pulley& pulley = find("Zip Line").get<Pulley>();
    stage.game.frames(200);
    EXPECT_EQ(pulley.appliedSpeed, 0);
    // The hero boarded at z = 10.5 and left beyond 48, so a handle below 12 has run all the way
    // back.
    EXPECT_LT(find("Zip Line/pulleyHandle").position().z, 12);
}

TEST(Fan, TheStickSteersTheFloatingHeroOutOfTheColumnAndItFalls) {
    ObjectStage stage(kRides);
    stage.place({-30, 0, 0});
    ASSERT_TRUE(stage.until("StateFloat", 10));
    stage.game.frames(240);
    EXPECT_NEAR(stage.heroObject().position().y, 4.7f - 2, 0.6f) << "held about KeepHeight - 2 up";
    // The key is held until the hero leaves the column, then released so that it does not steer
    // him any further.
    input().feedKey(Key::Right, true);
    EXPECT_EQ(stage.nextState(60), "StateFall");
    input().feedKey(Key::Right, false);
    EXPECT_GT(std::abs(stage.heroObject().position().x + 30), 0.9f);
}

TEST(Fan, ASwitchedOffFanDropsItsHeroAndTakesNobody) {
    ObjectStage stage(kRides);
    Fan& fan = find("Fan").get<Fan>();
    stage.place({-30, 0, 0});
    ASSERT_TRUE(stage.until("StateFloat", 10));
    stage.game.frames(60);
    fan.Deactivate();
    // Checked without a frame in between: Deactivate() itself drops the rider and does not wait
    // for an update.
    EXPECT_EQ(stage.state(), "StateFall");
    // Two seconds let the hero come down before he is put back into the column, so that staying
    // out of "StateFloat" is down to the fan being off.
    stage.game.frames(120);
    stage.place({-30, 0.1f, 0});
    stage.game.frames(30);
    EXPECT_NE(stage.state(), "StateFloat") << "an idle fan takes nobody";
}

TEST(UpReel, AHandleGrabbedWhileItRestsAtTheTopLetsGo) {
    ObjectStage stage(kRides);
    stage.place({30, 0, 0});
    ASSERT_TRUE(stage.until("StateUpReel", 10));
    // The handle already rests at the top (lowered="false"), so there is nothing to pull and the
    // hero is released within ten frames.
    EXPECT_EQ(stage.nextState(10), "StateTransition");
    stage.expectFree();
    EXPECT_FALSE(find("Resting Reel").get<UpReel>().pullUp);
}

TEST(Balloon, BouncesTheHeroUpKeepingItsHeadingAndGrowsBack) {
    ObjectStage stage(kRides);
    stage.place({60, 0, -3}, {0, 0, 12});
    const Balloon& balloon = find("Balloon").get<Balloon>();
    // The balloon's state begins and ends within one frame, so until() could miss it. The loop
    // watches balloon.player instead and stops on the frame of the bounce, before gravity changes
    // the speed much.
    for (int frame = 0; frame < 30 && !balloon.player; ++frame) stage.game.frames();
    ASSERT_TRUE(balloon.player) << "the bounce is handed back within its frame";
    const Vec3 bounce = stage.body().velocity;
    EXPECT_NEAR(bounce.y, 10, 1);
    // The hero came in at 12 along z; the bounce may slow or speed him a little but has to keep
    // that direction, with almost nothing sideways.
    EXPECT_GT(bounce.z, 9);
    EXPECT_LT(bounce.z, 21);
    EXPECT_NEAR(bounce.x, 0, 0.1f);
    EXPECT_FALSE(balloon.active) << "popped by its scene";
    stage.game.wait(3.2f);
    EXPECT_TRUE(balloon.active);
}

}  // namespace
}  // namespace kelvane
