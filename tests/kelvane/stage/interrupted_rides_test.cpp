/*
 * Strikes the hero in the middle of six rides and checks that each one gives back what it had
 * taken over. A table holds the way into every ride, and one loop plays the same steps on a fresh
 * stage: place, wait for the state, ride on, strike, inspect.
 */
#include "stage_objects.h"

namespace kelvane {
namespace {

/// Each ride is entered as a running hero meets it; a blow then ends it half-way.
constexpr std::string_view kRides = R"(
    <object name="Thorn" position="0 0 -30"/>
    <object name="Zip Line" prefab="kelvane/stage/pulley" position="0 0 30"/>
    <object name="Rocket" prefab="kelvane/stage/rocket" position="30 0 0"/>
    <object name="Fan" prefab="kelvane/stage/fan" position="-30 0 0" height="6"/>
    <object name="Trick Ramp" prefab="kelvane/stage/trick_jump" position="60 0 0"/>
    <object name="Cannon" prefab="kelvane/stage/cannon" position="-60 0 0" aim="0 6 20"/>
    <object name="Reel" prefab="kelvane/stage/up_reel" position="90 9.8 0"/>)";

TEST(InterruptedRides, ABlowHandsTheHeroBackWithItsWeightBodyParentAndTheGameSpeed) {
    const struct {
        const char* ride;
        Vec3 start;
        const char* state;
        int frames;  ///< Into the ride before the blow.
    } rides[] = {
        {"zip line", {0, 0, 10.5f}, "StatePulley", 10}, {"rocket", {30, 0, 0}, "StateRocket", 20},
        {"fan", {-30, 0, 0}, "StateFloat", 60},         {"trick jump", {60, 0, 2.5f}, "StateComboTrickJump", 10},
        {"cannon", {-60, 0, -1.5f}, "StateCanon", 120}, {"reel", {90, 0, 0}, "StateUpReel", 4},
    };
    for (const auto& ride : rides) {
        ObjectStage stage(kRides);
        stage.place(ride.start);
        ASSERT_TRUE(stage.until(ride.state, 20)) << ride.ride << " took " << stage.state();
        // The blow falls between 4 frames (reel) and 120 frames (cannon) into the ride. The state
        // is checked again afterwards, because a ride that had already ended would make the blow
        // prove nothing.
        stage.game.frames(ride.frames);
        ASSERT_EQ(stage.state(), ride.state) << ride.ride;
        // Without rings the blow would kill, and the hero would not reach "StateHurt".
        stage.hero().rings() = 3;
        stage.hero().TakeDamage(find("Thorn"));
        EXPECT_EQ(stage.state(), "StateHurt") << ride.ride;
        stage.game.frames(3);
        // expectFree() makes its checks out of sight of this loop, so the trace is what names the
        // ride when one of them fails.
        SCOPED_TRACE(ride.ride);
        stage.expectFree();
        EXPECT_GT(glm::length(stage.body().velocity), 1) << "knocked away, not held";
    }
}

}  // namespace
}  // namespace kelvane
