#include <gmock/gmock.h>

#include "hero_stage.h"
#include "physics_hero/actions/hurt.h"
#include "physics_hero/rails/rail.h"

using namespace platform;
using namespace roller;

namespace {

/// A rail of five waypoints 5 apart along +x, 3 up, over a bar that mounts the hero as it comes down.
constexpr std::string_view kRailScene = R"(
    <object name="Rail"><Rail WaypointsHolder="Waypoints"/>
      <object name="Waypoints">
        <repeat with="i" from="0" to="4"><object name="Waypoint {i}" position="{i * 5} 3 0"/></repeat>
      </object>
      <object name="Bar" tag="Rail" position="10 2.4 0"><BoxCollider size="22 0.2 1" isTrigger="true"/></object>
    </object>)";

Rail_Interaction& riding() {
    return HeroStage::hero().get<Rail_Interaction>();
}

TEST(Rails, WhereverTheHeroMountsItIsLetGoAtTheEndsAndCanAlwaysJumpAgain) {
    const struct {
        std::string name;
        float x;  ///< Where it drops onto the rail.
        bool rides;
    } mounts[] = {{"in the middle", 9.5f, true}, {"nearest the last", 19, false}, {"nearest the first", 1, false}};
    for (const auto& mount : mounts) {
        isolated([&] {
            HeroStage stage(kRailScene, {mount.x, 10, 0});
            stage.frames(30);  // It comes down after more than 20 steps, so that it may mount.
            if (mount.rides) HeroStage::velocity() = {20, 0, 0};
            float furthest = 0;
            bool mounted = false;
            for (int frame = 0; frame < 240; ++frame) {
                stage.frames();
                mounted = mounted || riding().rail;
                if (riding().rail) furthest = std::max(furthest, HeroStage::hero().position().x);
            }
            ASSERT_TRUE(mounted) << mount.name;
            EXPECT_FALSE(riding().rail) << mount.name;
            EXPECT_NE(HeroStage::actions().Action, kRail) << mount.name;  // Back in the regular action.
            if (mount.rides) {
                // On to the last waypoint, and on by no more than a step of its own speed before it is let go.
                EXPECT_GE(furthest, 20) << mount.name;
                EXPECT_LT(furthest, 20 + 20 * kFixedStep * 2) << mount.name;
            }
            ASSERT_TRUE(stage.framesUntil([] { return HeroStage::motor().TimeOnGround > 0.1f; }, 300));
            HeroStage::key(Key::Space, true);
            EXPECT_TRUE(stage.framesUntil([] { return HeroStage::actions().Action == kJump; }, 5)) << mount.name;
        });
    }
}

TEST(Rails, HoldingJumpLeapsOffAfterTenRidingSteps) {
    HeroStage stage(kRailScene, {9.5f, 10, 0});
    stage.frames(30);
    HeroStage::velocity() = {8, 0, 0};
    ASSERT_TRUE(stage.framesUntil([] { return bool(riding().rail); }, 60));
    HeroStage::key(Key::Space, true);
    int frames = 0;
    while (HeroStage::actions().Action == kRail && frames < 60) {
        stage.frames();
        ++frames;
    }
    EXPECT_EQ(HeroStage::actions().Action, kJump);
    EXPECT_GE(frames * 50 / 60, Rail_Interaction::kJumpOffRest);
    stage.frames(2);
    EXPECT_FALSE(riding().rail);
}

TEST(Hurt, AKnockBackLastsUntilTheHeroHasLandedAfterTwentySteps) {
    HeroStage stage;
    stage.frames(3);
    HeroStage::velocity() = {10, 0, 4};
    HeroStage::actions().ChangeAction(kHurt);
    Action04_Hurt& hurt = HeroStage::hero().get<Action04_Hurt>();
    hurt.InitialEvents();
    EXPECT_EQ(HeroStage::velocity(), Vec3(5, hurt.KnockbackUpwardsForce, 2));  // Half the run, thrown up.
    stage.frames(20);
    EXPECT_EQ(HeroStage::actions().Action, kHurt);
    EXPECT_FALSE(HeroStage::motor().Grounded);
    ASSERT_TRUE(stage.framesUntil([] { return HeroStage::actions().Action == kRegular; }, 120));
    EXPECT_TRUE(HeroStage::motor().Grounded);
    EXPECT_EQ(hurt.counter, 0);
}

}  // namespace
