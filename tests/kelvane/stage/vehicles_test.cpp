/*
 * Puts the hero beside a vehicle, waits for its riding state and then takes him off again. The
 * checks cover what a ride changes and what must be back afterwards: the hero's body and parent,
 * the camera's settings and the board on show.
 */
#include "kelvane/core/camera/main_camera.h"
#include "kelvane/stage/vehicles/biplane.h"
#include "kelvane/stage/vehicles/snowboard_start.h"
#include "stage_objects.h"

namespace kelvane {
namespace {

// The camera's distance of 5 and easeIn of 0.5 are what the biplane test expects back after the
// ride.
constexpr std::string_view kVehicles = R"(
    <object name="Follow Camera"><MainCamera distance="5" easeIn="0.5"/></object>
    <object name="Plane" prefab="kelvane/stage/plane" position="0 0 6"/>
    <object name="Snowboard" prefab="kelvane/stage/snowboard" position="30 0 0"/>)";

TEST(Biplane, FliesOnItsEngineBanksWithTheStickAndLetsTheRiderBailOutWhole) {
    ObjectStage stage(kVehicles);
    stage.place({0, 0, 4});
    ASSERT_TRUE(stage.until("StateBiplane", 10));
    EXPECT_EQ(stage.heroObject().parent()->name(), "zandorPosition");
    EXPECT_EQ(MainCamera::instance->distance, 10);
    const Biplane& plane = find("Plane").get<Biplane>();
    stage.game.wait(4.5f);
    EXPECT_GT(plane.speed, 40) << "the engine pulls it up to take-off speed";
    const Vec3 ahead = find("Plane").position();
    EXPECT_GT(ahead.z, 60) << "and along";
    input().feedKey(Key::Right, true);
    stage.game.wait(0.5f);
    input().feedKey(Key::Right, false);
    // The plane's right side points partly down, so it has banked to the right.
    EXPECT_GT(glm::dot(find("Plane").rotation() * kRight, -kUp), 0.1f) << "banked";

    stage.hold(Control::Jump);
    stage.game.frames();
    stage.letGo(Control::Jump);
    EXPECT_EQ(stage.state(), "StateFall");
    stage.expectFree();
    EXPECT_EQ(MainCamera::instance->distance, 5);
    EXPECT_EQ(MainCamera::instance->easeIn, 0.5f);
    EXPECT_GT(stage.body().velocity.y, 5) << "it jumps clear";
}

TEST(Biplane, TakesNoRiderBackBeforeItsTriggerIsLeft) {
    ObjectStage stage(kVehicles);
    stage.place({0, 0, 4});
    ASSERT_TRUE(stage.until("StateBiplane", 10));
    stage.hold(Control::Jump);
    stage.game.frames();
    stage.letGo(Control::Jump);
    // He bails out right after boarding, still close to the plane, so these frames would seat him
    // again if the trigger took him without his leaving first.
    stage.game.frames(5);
    EXPECT_NE(stage.state(), "StateBiplane");
}

TEST(SnowBoardStart, HandsTheBoardOnceAndShowsItAgainWhenTheHeroStepsOff) {
    ObjectStage stage(kVehicles);
    stage.place({30, 0, -3}, {0, 0, 10});
    ASSERT_TRUE(stage.until("StateSnowBoard", 30));
    const Object& board = find("Snowboard").child("Heap/Board");
    EXPECT_FALSE(board.activeSelf());
    // Clearing the flag is all it takes here: the board follows it within a frame.
    stage.hero().isSnowboarding = false;
    stage.game.frames();
    EXPECT_TRUE(board.activeSelf());
}

}  // namespace
}  // namespace kelvane
