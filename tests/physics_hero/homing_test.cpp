#include <gmock/gmock.h>

#include "hero_stage.h"
#include "physics_hero/actions/homing.h"
#include "physics_hero/actions/jump.h"
#include "physics_hero/targets/target_finder.h"

using namespace platform;
using namespace roller;

namespace {

std::string target(std::string_view name, Vec3 at) {
    return fmt::format(R"(<object name="{}" tag="HomingTarget" position="{} {} {}"/>)", name, at.x, at.y, at.z);
}

Action02_Homing& homing() {
    return HeroStage::hero().get<Action02_Homing>();
}

/// Jumps holding jump for `held` frames, and presses it again at once: the press is seen two frames later.
void jumpAndPressAgain(HeroStage& stage, int held) {
    HeroStage::key(Key::Space, true);
    ASSERT_TRUE(stage.framesUntil([] { return HeroStage::actions().Action == kJump; }, 5));
    stage.frames(held);
    HeroStage::key(Key::Space, false);
    HeroStage::key(Key::Space, true);
    stage.frames(4);
    HeroStage::key(Key::Space, false);
}

TEST(TargetFinder, PicksTheNearestTargetOnScreenWithinTheSquaredDistance) {
    const struct {
        std::string name;
        std::vector<Vec3> targets;
        int chosen;  ///< Index, or -1 for none.
    } cases[] = {
        {"ahead", {{10, 2, 0}}, 0},
        {"the nearer of two", {{15, 2, 0}, {8, 2, 1}}, 1},
        {"beyond the root of the limit", {{21, 0.5f, 0}}, -1},
        {"behind the camera", {{-9, 3, 0}}, -1},
        {"off the side of the screen", {{2, 0.5f, 15}}, -1},
        {"none", {}, -1},
    };
    for (const auto& each : cases) {
        isolated([&] {
            std::string objects;
            for (size_t i = 0; i < each.targets.size(); ++i) objects += target(fmt::format("T{}", i), each.targets[i]);
            HeroStage stage(objects);
            stage.frames(3);
            const HomingAttackControl& finder = HeroStage::hero().get<HomingAttackControl>();
            EXPECT_EQ(finder.HasTarget, each.chosen >= 0) << each.name;
            if (each.chosen >= 0) {
                EXPECT_EQ(HomingAttackControl::TargetObject.get(), &find(fmt::format("T{}", each.chosen))) << each.name;
            }
        });
    }
}

TEST(HomingIcon, MarksTheTargetInReachFacingTheHeroAndNothingOnceTheHeroIsGone) {
    HeroStage stage(target("Drone", {12, 1, 0}));
    stage.frames(3);
    const Object& icon = find("Homing Icon");
    Object& drone = find("Drone");
    Object& hero = HeroStage::hero();
    EXPECT_EQ(icon.parent(), nullptr) << "it leaves the hero";
    EXPECT_EQ(icon.position(), Vec3(12, 1, 0));
    EXPECT_GT(icon.localScale().x, 1);
    EXPECT_GT(glm::dot(icon.rotation() * kForward, Vec3(-1, 0, 0)), 0.9f) << "it faces the hero";

    drone.setActive(false);
    stage.frames(2);
    EXPECT_EQ(icon.localScale(), Vec3(0));
    drone.setActive(true);
    HomingAttackControl::UpdateHomingTargets();
    stage.frames(2);
    EXPECT_GT(icon.localScale().x, 1);
    hero.setActive(false);  // As the win popup does.
    stage.frames();
    EXPECT_EQ(icon.localScale(), Vec3(0));

    // A hero without a mark still finds its target.
    hero.setActive(true);
    HomingAttackControl& finder = hero.get<HomingAttackControl>();
    finder.Icon = {};
    stage.frames(2);
    EXPECT_TRUE(finder.HasTarget);
    EXPECT_EQ(icon.localScale(), Vec3(0));
}

TEST(Homing, AJumpHomesOntoTheTargetAfterItsFirstMomentsAndEndsOnTime) {
    HeroStage stage(target("Drone", {12, 4, 0}));
    stage.frames(3);
    // Too early in a jump that the pad's button holds, the on-screen button starts nothing. (Letting go of jump
    // ends the jump's push, which also ends the wait.)
    controls().feed(Control::A, 1, true);
    ASSERT_TRUE(stage.framesUntil([] { return HeroStage::actions().Action == kJump; }, 5));
    controls().feed(Control::Jump, 2, true);
    stage.frames();
    ASSERT_TRUE(controls().pressed(Control::Jump));
    stage.frames();
    EXPECT_LT(HeroStage::hero().get<Action01_Jump>().Counter, Action01_Jump::kAirActionDelay);
    EXPECT_EQ(HeroStage::actions().Action, kJump);
    controls().feed(Control::Jump, 2, false);
    controls().feed(Control::A, 1, false);
    stage.framesUntil([] { return HeroStage::motor().TimeOnGround > 0.1f; }, 300);

    jumpAndPressAgain(stage, 8);
    ASSERT_EQ(HeroStage::actions().Action, kHoming);
    EXPECT_FALSE(homing().IsAirDash);
    EXPECT_EQ(homing().Target.get(), &find("Drone"));
    EXPECT_FALSE(homing().HomingAvailable);
    stage.frames(30);
    // Snapped on in every step, and off it by no more than one step of flight in between.
    EXPECT_LT(glm::distance(HeroStage::hero().position(), find("Drone").position()), homing().Speed * kFixedStep);
    // Steps are counted: the attack lasts its limit and then lets go.
    ASSERT_TRUE(stage.framesUntil([] { return HeroStage::actions().Action != kHoming; }, 120));
    EXPECT_EQ(HeroStage::actions().Action, kRegular);
}

TEST(Homing, ATargetThatVanishesInFlightEndsTheAttack) {
    for (const bool destroyed : {true, false}) {
        isolated([&] {
            HeroStage stage(target("Drone", {18, 6, 0}));
            stage.frames(3);
            jumpAndPressAgain(stage, 8);
            ASSERT_EQ(HeroStage::actions().Action, kHoming);
            stage.frames(2);
            if (destroyed) {
                find("Drone").destroy();
            } else {
                find("Drone").setActive(false);  // As a beaten enemy is.
            }
            stage.frames(3);
            EXPECT_EQ(HeroStage::actions().Action, kRegular) << destroyed;
            EXPECT_FALSE(HeroStage::motor().Grounded);
            // The hero falls and can jump again.
            ASSERT_TRUE(stage.framesUntil([] { return HeroStage::motor().TimeOnGround > 0.1f; }, 300));
            HeroStage::key(Key::Space, true);
            EXPECT_TRUE(stage.framesUntil([] { return HeroStage::actions().Action == kJump; }, 5));
        });
    }
}

TEST(Homing, TheAirDashFliesAlongTheLastStickDirectionForOneStepAndNeverSnaps) {
    HeroStage stage(R"(<object name="Ruins"><object name="Old Drone" position="2 2 1" active="false"/></object>)");
    Object& oldDrone = find("Ruins").child("Old Drone");
    stage.frames(3);
    HeroStage::key(Key::Left, true);  // Towards +z.
    stage.frames(20);
    HeroStage::key(Key::Left, false);
    stage.frames(30);
    ASSERT_EQ(HeroStage::motor().RawInput, Vec3(0));
    // An attack left behind a beaten enemy nearby.
    homing().Target = oldDrone;

    jumpAndPressAgain(stage, 5);
    EXPECT_TRUE(homing().IsAirDash);
    EXPECT_EQ(HeroStage::actions().Action, kRegular);  // One step only.
    EXPECT_GT(HeroStage::velocity().z, homing().AirDashSpeed * 0.9f);
    EXPECT_GT(glm::distance(HeroStage::hero().position(), oldDrone.position()), 0.5f);
}

}  // namespace
