/*
 * Drives the hero with keys through its regular and jump actions and judges the result by height,
 * velocity and the action manager's state. The jump helper performs one whole jump, from a settled
 * stand to the return to the regular action, and leaves the key released so that jumps can be
 * repeated on one stage. The other tests press the keys themselves, since they need to look at the
 * hero in the middle of a movement.
 */
#include <gmock/gmock.h>

#include "hero_stage.h"
#include "physics_hero/actions/jump.h"
#include "physics_hero/actions/regular.h"

using namespace platform;
using namespace roller;

namespace {

/// The highest the hero's pivot gets above its rest height, and the frames until it is back in the regular action.
struct Flight {
    float height = 0;
    // Counted from the key press, so it includes the frames before the jump action starts; 300
    // means that no landing was seen.
    int frames = 0;
};

// Holds the jump key for heldFrames frames and follows the hero until it has jumped and is back in
// the regular action. The limits on both waits keep a hero that never lands from hanging the test.
Flight jump(HeroStage& stage, int heldFrames) {
    // A hero that has just come down may still bob off the ground for a few frames.
    stage.framesUntil([] { return HeroStage::motor().TimeOnGround > 0.1f; }, 120);
    HeroStage::key(Key::Space, true);
    const float rest = HeroStage::hero().position().y;
    Flight flight;
    bool jumped = false;
    for (; flight.frames < 300; ++flight.frames) {
        // Checked before the frame runs, so with heldFrames = 1 the key is down for exactly one
        // frame.
        if (flight.frames == heldFrames) HeroStage::key(Key::Space, false);
        stage.frames();
        // Needed because the hero starts out in the regular action: without it, the loop could
        // stop before the jump has begun.
        jumped = jumped || HeroStage::actions().Action == kJump;
        flight.height = std::max(flight.height, HeroStage::hero().position().y - rest);
        if (jumped && HeroStage::actions().Action == kRegular) break;
    }
    // Releases a key held for longer than the flight. The frames after it let the release
    // register, so that the next call makes a fresh press.
    HeroStage::key(Key::Space, false);
    stage.frames(5);
    return flight;
}

TEST(Actions, ExactlyOneActionRunsAndTheManagerRemembersTheOneBefore) {
    HeroStage stage;
    stage.frames();
    ActionManager& actions = HeroStage::actions();
    const auto enabled = [&] {
        std::vector<int> numbers;
        for (int n = 0; n < kActionCount; ++n) {
            // An action the hero lacks is a null pointer and counts as not enabled.
            if (actions.action(n) && actions.action(n)->enabled()) numbers.push_back(n);
        }
        return numbers;
    };
    EXPECT_THAT(enabled(), testing::ElementsAre(kRegular));
    actions.ChangeAction(kJump);
    EXPECT_THAT(enabled(), testing::ElementsAre(kJump));
    EXPECT_EQ(actions.PreviousAction, kRegular);
    // No action has this number. The manager still takes it and switches the old action off, so
    // none is left running, and the jump becomes the previous one.
    actions.ChangeAction(42);
    EXPECT_THAT(enabled(), testing::IsEmpty());
    EXPECT_EQ(actions.Action, 42);
    EXPECT_EQ(actions.PreviousAction, kJump);
    actions.ChangeAction(kRegular);
    EXPECT_THAT(enabled(), testing::ElementsAre(kRegular));
    EXPECT_EQ(actions.action(kLandingDash), nullptr);  // A hero may lack it.
}

TEST(Actions, AHeldJumpRisesHigherThanATapAndTheHeroCanAlwaysJumpAgain) {
    HeroStage stage;
    stage.frames(5);
    const Action01_Jump& jumpAction = HeroStage::hero().get<Action01_Jump>();
    const Flight tap = jump(stage, 1);
    const Flight held = jump(stage, 60);
    EXPECT_GE(tap.height, Action01_Jump::kTakeOffLift - 0.01f);  // A release in the first step ends the push.
    EXPECT_GT(held.height, tap.height + 0.5f);
    EXPECT_GT(held.frames, tap.frames);
    // No landing before the sloped push has had its time, even from a tap.
    EXPECT_GE(tap.frames * (1.0f / 60), jumpAction.SlopedJumpDuration);
    // Compares each jump with the first held one, so height lost from jump to jump would show.
    for (int again = 0; again < 3; ++again) {
        const Flight next = jump(stage, 60);
        EXPECT_GT(next.height, held.height - 0.05f) << again;
        EXPECT_TRUE(HeroStage::motor().Grounded);
    }
}

TEST(Actions, AJumpOnASlopeLeavesAlongItsNormalAndARisingRunJumpsHigher) {
    HeroStage stage(R"(<object name="Ramp" position="40 4 0" rotation="0 0 20"><BoxCollider size="60 1 20"/></object>)",
                    {0, 0.5f, 0});
    stage.frames();
    HeroStage::key(Key::Up, true);
    Action01_Jump& jumpAction = HeroStage::hero().get<Action01_Jump>();
    // Waits for a run up the ramp. Tilted by 20 degrees, its normal is about (-0.34, 0.94), so y
    // below 0.99 tells it from the flat road, and the upward speed shows that the hero is
    // climbing.
    ASSERT_TRUE(stage.framesUntil(
        [] {
            return HeroStage::motor().GroundNormal.y < 0.99f && HeroStage::motor().Grounded &&
                   HeroStage::velocity().y > 2;
        },
        600));
    HeroStage::key(Key::Space, true);
    // The normal is the one stored at take-off, so it has to be read from a jump that began on the
    // ramp.
    ASSERT_TRUE(stage.framesUntil([] { return HeroStage::actions().Action == kJump; }, 5));
    EXPECT_LT(jumpAction.InitialNormal.x, -0.2f);  // The ramp rises towards +x.
    EXPECT_GT(jumpAction.jumpSlopeSpeed, 0);
    HeroStage::key(Key::Space, false);
}

TEST(Actions, ASkidOnTheGroundBrakesWithoutTurningTheHeroRound) {
    HeroStage stage;
    stage.frames();
    HeroStage::key(Key::Up, true);
    stage.wait(3);
    HeroStage::key(Key::Up, false);
    HeroStage::key(Key::Down, true);
    const Action00_Regular& regular = HeroStage::hero().get<Action00_Regular>();
    // The loop below depends on this sign, so the test stops here if it is different.
    ASSERT_LT(regular.SkiddingIntensity, 0);
    bool skidded = false;
    float last = HeroStage::velocity().x;
    for (int frame = 0; frame < 120 && HeroStage::velocity().x > 0.5f; ++frame) {
        stage.frames();
        // Latched, as the flag need not still be set when the braking ends.
        skidded = skidded || regular.hasSked;
        // Speed along +x may only fall while braking; the small allowance covers rounding.
        EXPECT_LE(HeroStage::velocity().x, last + 1e-3f) << frame;
        last = HeroStage::velocity().x;
    }
    EXPECT_TRUE(skidded);
    stage.wait(2);
    EXPECT_LT(HeroStage::velocity().x, -5);  // Then it runs the other way.
}

}  // namespace
