#include <gmock/gmock.h>

#include "hero_stage.h"

using namespace platform;
using namespace roller;

namespace {

TEST(MoveInput, TheStickSteersAlongTheCameraAndSettlesToNothingWhenLetGo) {
    HeroStage stage;
    stage.frames();
    PlayerMoveInput& input = HeroStage::moveInput();
    HeroStage::key(Key::Up, true);
    stage.frames(2);
    EXPECT_NEAR(HeroStage::motor().RawInput.x, 1, 1e-4f);  // The camera looks along +x.
    EXPECT_NEAR(HeroStage::motor().RawInput.z, 0, 1e-4f);
    stage.frames(60);
    EXPECT_NEAR(input.move.x, 1, 0.01f);
    EXPECT_NEAR(HeroStage::motor().MoveInput.x, input.move.x, 1e-3f);  // As of the last step.

    HeroStage::key(Key::Up, false);
    int settled = 0;
    float last = input.move.x;
    for (int frame = 1; frame <= 120 && input.move != Vec3(0); ++frame) {
        stage.frames();
        EXPECT_LT(input.move.x, last) << frame;
        last = input.move.x;
        settled = frame;
    }
    EXPECT_EQ(input.move, Vec3(0));
    // It decays at the second rate times its intensity, then snaps to zero below the dead zone.
    const float rate = input.QelvorInputLerpingRateOverSpeed.evaluate(0) * input.QelvorIntensity / 60;
    const int expected = static_cast<int>(std::ceil(std::log(PlayerMoveInput::kDeadZone) / std::log(1 - rate)));
    EXPECT_NEAR(settled, expected, 4);
    stage.frames();
    EXPECT_EQ(HeroStage::motor().MoveInput, Vec3(0));
}

TEST(MoveInput, ALockTakesTheStickForItsFramesOrForAsLongAsAnotherActionLasts) {
    HeroStage stage;
    stage.frames();
    PlayerMoveInput& input = HeroStage::moveInput();
    PlayerMotor& motor = HeroStage::motor();
    const float decell = motor.MoveDecell;
    HeroStage::key(Key::Up, true);
    stage.frames(30);

    input.LockInputForAWhile(10, false);
    for (int frame = 1; frame <= 10; ++frame) {
        stage.frames();
        EXPECT_TRUE(input.LockInput) << frame;
        EXPECT_EQ(input.move, Vec3(0));
        EXPECT_EQ(motor.MoveDecell, 1);  // The hero keeps its speed instead of being braked.
    }
    stage.frames();
    EXPECT_FALSE(input.LockInput);
    EXPECT_EQ(motor.MoveDecell, decell);
    stage.frames(10);
    EXPECT_GT(input.move.x, 0.5f);

    // A lock that runs into a jump lasts until the hero is back in the regular action.
    input.LockInputForAWhile(2, false);
    HeroStage::key(Key::Space, true);
    ASSERT_TRUE(stage.framesUntil([] { return HeroStage::actions().Action == kJump; }, 5));
    stage.frames(10);
    EXPECT_TRUE(input.LockInput);
    EXPECT_EQ(input.LockedCounter, input.LockedTime);
    HeroStage::key(Key::Space, false);
    ASSERT_TRUE(stage.framesUntil([] { return HeroStage::actions().Action == kRegular; }, 200));
    stage.frames();
    EXPECT_FALSE(input.LockInput);
}

}  // namespace
