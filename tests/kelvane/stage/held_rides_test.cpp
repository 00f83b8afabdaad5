/*
 * Follows the hero through two rides that take hold of it and later let it go. Each test places
 * the hero at the ride, waits for the ride's state, then uses nextState() and gameTime() to see
 * when and how the hero comes out.
 */
#include "kelvane/stage/vehicles/struggle.h"
#include "stage_objects.h"

namespace kelvane {
namespace {

constexpr std::string_view kHeld = R"(
    <object name="Select Cannon" prefab="kelvane/stage/select_cannon" position="0 3 6"/>
    <object name="Gale" prefab="kelvane/stage/struggle" position="30 0 -5"/>)";

TEST(SelectCanon, HoldsTheHeroForItsTimeThenFiresItOutAndLetsItStandOnlyLater) {
    ObjectStage stage(kHeld);
    stage.place({0, 2.3f, 6});
    ASSERT_TRUE(stage.until("StateSelectCanon", 10));
    const float held = gameTime();
    EXPECT_EQ(stage.nextState(400), "StateSelectCanonFail");
    // The hold lasts 2.5 seconds, give or take two frames of 1/60 second.
    EXPECT_NEAR(gameTime() - held, 2.5f, 2.0f / 60);
    EXPECT_NEAR(stage.body().velocity.y, -20, 0.5f) << "out of its mouth, along its negative up axis";
    stage.expectFree();
    const float fired = gameTime();
    EXPECT_EQ(stage.nextState(600), "StateIdle");
    EXPECT_GE(gameTime() - fired, 2.8f) << "landed earlier, it waits";
}

TEST(Struggle, PushesTheHeroAlongItsPathUntilTheArmedEndLetsGoAndDisarms) {
    ObjectStage stage(kHeld);
    stage.place({30, 0, -5});
    ASSERT_TRUE(stage.until("StateStruggle", 10));
    const StruggleEndCollision& end = find("Gale/End").get<StruggleEndCollision>();
    EXPECT_TRUE(end.active);
    stage.game.frames(10);
    EXPECT_NEAR(stage.body().velocity.z, 10, 0.5f);
    EXPECT_NE(stage.nextState(200), "StateStruggle");
    // The ride starts at z = -5, so passing 14 means at least 19 units; at 10 a second that is
    // about 115 frames, within the 200 allowed.
    EXPECT_GT(stage.heroObject().position().z, 14) << "let go at the end";
    EXPECT_FALSE(end.active);
}

}  // namespace
}  // namespace kelvane
