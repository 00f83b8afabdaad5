/*
 * Plays the hero's special moves through the keys and checks the speed, the action and the rolling
 * state they leave behind. Each test waits a few frames for the expected action to start, lets it
 * run and then looks at the hero once the regular action is back. Keys are released between moves,
 * because a new move needs a new press. Cases that differ in hero or timing run on a fresh stage
 * each, while the bounces share one, since they build on each other.
 */
#include <gmock/gmock.h>

#include "hero_stage.h"
#include "physics_hero/actions/bounce.h"
#include "physics_hero/actions/charge_dash.h"
#include "physics_hero/actions/homing.h"
#include "physics_hero/actions/landing_dash.h"
#include "physics_hero/actions/line_dash.h"

using namespace platform;
using namespace roller;

namespace {

TEST(ChargeDash, LaunchesAlongTheCameraWithItsChargeAsSpeedOrNotAtAllWhenShort) {
    const struct {
        int heldFrames;
        float speed;  ///< Just after the release.
        float tolerance;
    } charges[] = {
        {20, 0, 0.01f},   // 17 steps of 0.3: short of the least charge of 10.
        {120, 30, 1.5f},  // 100 steps.
        {420, 45, 0.5f},  // Charged full at 100, and then held to the motor's cap.
    };
    for (const auto& each : charges) {
        isolated([&] {
            HeroStage stage;
            stage.frames(3);
            HeroStage::key(Key::K, true);
            ASSERT_TRUE(stage.framesUntil([] { return HeroStage::actions().Action == kChargeDash; }, 5));
            stage.frames(each.heldFrames);
            EXPECT_LT(glm::length(HeroStage::velocity()), 0.01f);  // Held still while charging.
            HeroStage::key(Key::K, false);
            // A charge that is too short also ends in the regular action, so only the speed tells
            // the two outcomes apart.
            ASSERT_TRUE(stage.framesUntil([] { return HeroStage::actions().Action == kRegular; }, 5));
            stage.frames(2);
            const Vec3 launched = HeroStage::velocity();
            EXPECT_NEAR(glm::length(launched), each.speed, each.tolerance) << each.heldFrames;
            // At a speed near zero the direction means nothing, so it is checked only for a real
            // launch.
            if (each.speed > 0) {
                EXPECT_GT(launched.x, glm::length(launched) * 0.99f) << each.heldFrames;  // The camera looks along +x.
                EXPECT_TRUE(HeroStage::motor().isRolling);
            }
        });
    }
}

TEST(Bounce, EachBounceInARowRisesHigherUntilTheLastSpeedRepeats) {
    HeroStage stage;
    stage.frames(3);
    Action06_Bounce& bounce = HeroStage::hero().get<Action06_Bounce>();
    // A short jump brings the hero into the air, where the first bounce has to start.
    HeroStage::key(Key::Space, true);
    stage.frames(10);
    HeroStage::key(Key::Space, false);
    std::vector<float> bounces;
    for (int each = 0; each < 4; ++each) {
        // Down from the air, whether from the jump or from the bounce before.
        ASSERT_TRUE(stage.framesUntil([] { return !HeroStage::motor().Grounded; }, 60));
        // Gives the hero some height before the drop.
        stage.frames(6);
        HeroStage::key(Key::L, true);
        ASSERT_TRUE(stage.framesUntil([] { return HeroStage::actions().Action == kBounce; }, 5)) << each;
        // Released once the action has started, so that the next round can press it afresh.
        HeroStage::key(Key::L, false);
        EXPECT_LT(HeroStage::velocity().y, -bounce.DropSpeed * 0.9f);
        ASSERT_TRUE(stage.framesUntil([&] { return bounce.HasBounced; }, 120)) << each;
        // Read right at the rebound, when the amount belongs to this bounce.
        bounces.push_back(bounce.CurrentBounceAmount);
        // The hero has to be back in the regular action, still rising, before the next round sends
        // it down again.
        ASSERT_TRUE(stage.framesUntil([] { return HeroStage::actions().Action == kRegular; }, 30)) << each;
    }
    // Each bounce adds 3 until 20 is reached; the fourth is there to show that the row then stays
    // at 20.
    EXPECT_THAT(bounces, testing::ElementsAre(14, 17, 20, 20));
    // Standing on the ground starts the row again.
    ASSERT_TRUE(stage.framesUntil([] { return HeroStage::motor().Grounded; }, 300));
    stage.frames(3);
    // The count must go back to 0, or the next row would start at the highest bounce.
    EXPECT_EQ(bounce.BounceCount, 0);
}

}  // namespace

namespace {

TEST(LineDash, FliesFromRingToRingAndLeavesTheChainAtItsEndingSpeed) {
    // The rings climb 1 for every 6 along the road, so they are about 6.1 apart and the dash has
    // to steer upwards as well as forwards.
    HeroStage stage(R"(<repeat with="x, y" in="6, 1.5; 12, 2.5; 18, 3.5">
                         <object name="Ring {index}" tag="Ring" position="{x} {y} 0"/>
                       </repeat>)");
    stage.frames(3);
    // The pointers are collected once, before any ring is switched off, so the loop can go on
    // asking each of them whether it is active.
    std::vector<Object*> rings = findAllTagged("Ring");
    ASSERT_EQ(rings.size(), 3u);
    HeroStage::key(Key::I, true);
    ASSERT_TRUE(stage.framesUntil([] { return HeroStage::actions().Action == kLineDash; }, 5));
    HeroStage::key(Key::I, false);
    // Each ring is picked up as the hero reaches it, which here only switches it off.
    size_t collected = 0;
    // Ends when the dash does, or after 120 frames if it finds no end.
    for (int frame = 0; frame < 120 && HeroStage::actions().Action == kLineDash; ++frame) {
        stage.frames();
        for (Object* ring : rings) {
            // A ring that is already off is skipped, so each counts once. Switching it off is what
            // makes the dash look for the next ring, and with none left the dash ends.
            if (ring->active() && glm::distance(ring->position(), HeroStage::hero().position()) < 1) {
                ring->setActive(false);
                ++collected;
            }
        }
    }
    EXPECT_EQ(collected, 3u);
    EXPECT_EQ(HeroStage::actions().Action, kRegular);
    const Action07_LineDash& dash = HeroStage::hero().get<Action07_LineDash>();
    // The speed on leaving comes from the action's own fields and not from the speed of the dash.
    EXPECT_NEAR(glm::length(HeroStage::velocity()), dash.MinimumEndingSpeed * dash.EndingSpeedFactor, 1.5f);
    EXPECT_GT(HeroStage::velocity().x, 0);
    EXPECT_TRUE(HeroStage::moveInput().LockInput);
}

}  // namespace

namespace {

// Drops three heroes from the same height with jump pressed in the air. The plain hero must start
// its air dash; the other two must start the landing dash, which launches only if the key is still
// down on landing.
TEST(LandingDash, TakesThePlaceOfTheAirDashAndLaunchesOnLandingWhileJumpIsHeld) {
    const struct {
        std::string prefab;
        bool letGoBeforeLanding;
        int action;  ///< Started by jump in the air.
        bool launches;
    } heroes[] = {
        {"roller/hero", false, kHoming, false},
        {"roller/hero_landing_dash", true, kLandingDash, false},
        {"roller/hero_landing_dash", false, kLandingDash, true},
    };
    for (const auto& hero : heroes) {
        isolated([&] {
            // Falling from high enough for a full charge, and moving along the road.
            HeroStage stage({}, {0, 16, 0}, hero.prefab);
            stage.frames(3);
            // Replaces the whole velocity, so the fall gathered in the first three frames starts
            // again from zero.
            HeroStage::velocity() = {12, 0, 0};
            stage.frames(3);
            HeroStage::key(Key::Space, true);  // Pressed in the air, and held.
            ASSERT_TRUE(stage.framesUntil([] { return HeroStage::actions().Action != kRegular; }, 10)) << hero.prefab;
            EXPECT_EQ(HeroStage::actions().Action, hero.action) << hero.prefab;
            if (hero.action == kHoming) {
                // There is nothing to home in on here, so the homing action has to run as an air
                // dash. The return ends this case only, as it leaves the lambda and not the loop.
                EXPECT_TRUE(HeroStage::hero().get<Action02_Homing>().IsAirDash);
                return;
            }
            if (hero.letGoBeforeLanding) {
                // Lets go shortly after the action has started and long before the ground, so the
                // fall still happens but the launch must not.
                stage.frames(2);
                HeroStage::key(Key::Space, false);
            }
            ASSERT_TRUE(stage.framesUntil([] { return HeroStage::motor().Grounded; }, 200));
            stage.frames(3);
            // Both landing dash cases end in the regular action, so rolling is what tells a launch
            // from a plain landing.
            EXPECT_EQ(HeroStage::actions().Action, kRegular);
            EXPECT_EQ(HeroStage::motor().isRolling, hero.launches) << hero.letGoBeforeLanding;
            if (hero.launches) {
                // Along the run, at the charge of a fall of about 0.9 s.
                EXPECT_GT(HeroStage::velocity().x, 8);
                EXPECT_NEAR(HeroStage::velocity().z, 0, 0.5f);
            }
            HeroStage::key(Key::Space, false);
        });
    }
}

}  // namespace
