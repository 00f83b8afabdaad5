/*
 * Follows the homing reticle from a hero who gains, loses and regains a target. The stage puts the
 * hero in the air, the hero picks its closest target while homing is allowed, and the LockOn
 * component shows the reticle and shrinks its circle from that choice. Changes to the hero reach
 * the reticle when the next frame runs, so a frame stands between each change and its check.
 */
#include "kelvane/core/display/lock_on.h"
#include "../hero/hero_stage.h"

namespace kelvane {
namespace {

constexpr std::string_view kReticle = R"(
    <object name="Interface Camera" position="0 0 -10"><Camera size="3.6" depth="1" clear="depth" layers="UI"/></object>
    <object name="Reticle Holder" layer="UI">
      <LockOn lockon="Reticle" circle="Reticle/Circle" arrow="Reticle/Arrow" interfaceCamera="/Interface Camera"/>
      <object name="Reticle" active="false"><object name="Circle"/><object name="Arrow"/></object>
    </object>
    <object name="Target" tag="Target" position="0 20 4"/>)";

/// The reticle, or one of its parts, shown or not.
Object& part(std::string_view name = "") {
    Object& reticle = find("Reticle Holder").child("Reticle");
    return name.empty() ? reticle : reticle.child(name);
}

TEST(HomingReticle, MarksTheTargetInTheAirAndSpringsOnEachNewOne) {
    platform::Registry registry;
    registry.add<Zandor, LostRing, LockOn>();
    HeroStage stage(kReticle, std::move(registry));
    LockOn& reticle = find("Reticle Holder").get<LockOn>();
    // Level with the target and 4 units from it.
    stage.place({0, 20, 0});
    stage.enter("StateFall");
    stage.hero().canHomming = true;
    stage.game.frames();
    ASSERT_EQ(stage.hero().closestTarget.get(), &find("Target"));
    EXPECT_TRUE(reticle.enableLockOn);
    EXPECT_TRUE(part().active());
    EXPECT_EQ(part("Circle").localScale(), Vec3(5));
    // It closes most of the way to its own size each frame, and the arrow keeps the circle's size.
    stage.game.frames();
    // Each frame closes 50 * kFrameTime of the gap to size 1. With a frame of 1/60 s the first
    // step takes 5 to 5 - 4 * 0.83, about 1.67.
    const float closed = 5 - (5 - 1) * 50 * kFrameTime;
    EXPECT_NEAR(part("Circle").localScale().x, closed, 1e-4f);
    EXPECT_EQ(part("Arrow").localScale(), part("Circle").localScale());
    stage.game.frames(10);
    EXPECT_NEAR(part("Circle").localScale().x, 1, 1e-3f);
    // Lost and found again: a new lock.
    stage.hero().canHomming = false;
    stage.game.frames();
    EXPECT_FALSE(part().active());
    EXPECT_FALSE(reticle.lastTarget);
    stage.hero().canHomming = true;
    stage.game.frames();
    // The circle is back at 5 although the target is the same object, because losing it cleared
    // lastTarget.
    EXPECT_EQ(part("Circle").localScale(), Vec3(5));
}

TEST(HomingReticle, WithoutAHeroItStaysHidden) {
    TestGame game(registryOf<LockOn>());
    game.load(kReticle);
    // The scene does hold a target, so it is the lack of a hero that keeps the reticle hidden.
    game.frames(3);
    EXPECT_FALSE(part().active());
}

}  // namespace
}  // namespace kelvane
