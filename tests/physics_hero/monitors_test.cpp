/*
 * Brings a monitor or a robot to the hero in mid-jump and follows what breaks, what the hero gains
 * and what the next hit does. These objects start far off at (30, 0, 30) and are moved only once
 * the jump has begun, because a hero on foot does not burst a monitor. The rewards come with a
 * delay, so the tests wait in seconds before they look.
 */
#include <gmock/gmock.h>

#include "hero_stage.h"
#include "physics_hero/hurt/hurt_control.h"
#include "physics_hero/interaction/monitor_data.h"
#include "physics_hero/interaction/monitors_interactions.h"
#include "physics_hero/interaction/objects_interaction.h"

using namespace platform;
using namespace roller;

namespace {

/// Jumps, and once the hero is curled in the air puts `name` where it is.
void jumpInto(HeroStage& stage, std::string_view name) {
    stage.frames(3);
    HeroStage::key(Key::Space, true);
    ASSERT_TRUE(stage.framesUntil([] { return HeroStage::actions().Action == kJump; }, 10));
    HeroStage::key(Key::Space, false);
    stage.frames(3);
    Object& target = find(name);
    target.setPosition(HeroStage::hero().position() - Vec3(0, 1, 0));
}

TEST(ItemBox, ACurledHeroBurstsItAndItsRingsArriveASecondLater) {
    HeroStage stage(R"(<object name="Box" prefab="roller/monitor" rings="10" position="30 0 30"/>)");
    jumpInto(stage, "Box");
    stage.frames(2);
    EXPECT_FALSE(tryFind("Box"));
    EXPECT_EQ(Objects_Interaction::RingAmount, 0) << "not before the giver's second";
    stage.wait(1.2f);
    EXPECT_EQ(Objects_Interaction::RingAmount, 10);
    stage.wait(2.5f);
    EXPECT_TRUE(findComponents<RingGiverControl>().empty()) << "the giver is gone";
}

TEST(ItemBox, OnFootTheHeroOnlyBumpsIt) {
    HeroStage stage(R"(<object name="Box" prefab="roller/monitor" position="3 0 0"/>)");
    HeroStage::velocity() = {8, 0, 0};
    stage.frames(60);
    EXPECT_TRUE(tryFind("Box"));
}

TEST(Shield, TakesExactlyOneHitWithoutAWindowAndTheNextOneKills) {
    HeroStage stage(R"(<object name="Box" prefab="roller/monitor_shield" position="30 0 30"/>)");
    jumpInto(stage, "Box");
    stage.wait(1.2f);
    ASSERT_TRUE(Monitors_Interactions::HasShield);
    EXPECT_TRUE(HeroStage::hero().child("Shield").active());

    HurtControl& hurt = HeroStage::hero().get<HurtControl>();
    stage.frames(30);
    Objects_Interaction& interaction = HeroStage::hero().get<Objects_Interaction>();
    // Called directly, the hit needs no hazard in the scene. The hero holds no rings, so a hit
    // that the shield does not take kills at once.
    interaction.DamagePlayer();
    EXPECT_FALSE(Monitors_Interactions::HasShield);
    EXPECT_FALSE(hurt.isDead);
    EXPECT_FALSE(hurt.IsHurt) << "no window of invincibility";
    // The flag has to fall within the call itself, but the visible shield gets two frames to
    // follow it.
    stage.frames(2);
    EXPECT_FALSE(HeroStage::hero().child("Shield").active());
    ASSERT_TRUE(stage.framesUntil([] { return HeroStage::actions().Action == kRegular; }, 200));
    interaction.DamagePlayer();
    EXPECT_TRUE(hurt.isDead);
}

TEST(AttackBounce, AJumpStrikeBreaksTheRobotAndThrowsTheHeroUpOnce) {
    HeroStage stage(R"(<object name="Robot" prefab="roller/enemy" position="30 0 30"/>)");
    // Taken before the strike, so that the robot's state can still be read through it once the
    // robot is switched off.
    const Ref<Object> robot = tryFind("Robot");
    jumpInto(stage, "Robot");
    // Its hitbox reaches higher than its shell, which the hero then clears.
    find("Robot").setPosition(HeroStage::hero().position() - Vec3(0, 1.75f, 0));
    // The hero strikes while falling at 5. A bounce that merely set the bouncing power could not
    // exceed it, so the check below shows that the speed of the fall is turned upwards and added.
    HeroStage::velocity().y = -5;
    stage.frames(1);
    EXPECT_FALSE(robot->active());
    const Objects_Interaction& interaction = HeroStage::hero().get<Objects_Interaction>();
    EXPECT_GT(HeroStage::velocity().y, interaction.BouncingPower) << "the bounce and the fall, upwards";
    EXPECT_FALSE(HeroStage::hero().get<HurtControl>().isDead);
}

}  // namespace
