/*
 * Takes one hero through a whole cannon shot, from stepping up to it and being seated, through the
 * aiming and the wait for Jump, to the flight and his return to normal movement.
 */
#include "kelvane/stage/gimmicks/cannon.h"
#include "stage_objects.h"

namespace kelvane {
namespace {

constexpr std::string_view kCannon = R"(
    <object name="Cannon" prefab="kelvane/stage/cannon" position="10 0 0" rotation="0 90 0" aim="0 6 20"/>)";

TEST(Cannon, SeatsTheHeroAimsAndFiresAtJumpAlongTheBarrel) {
    ObjectStage stage(kCannon);
    stage.place({8.5f, 0, 0});
    ASSERT_TRUE(stage.until("StateCanon", 10));
    const Cannon& cannon = find("Cannon").get<Cannon>();
    // The aiming may take up to 240 frames; the loop leaves as soon as the cannon waits, and the
    // assertion after it catches one that never does.
    for (int frame = 0; frame < 240 && cannon.cannonState != CannonState::Wait; ++frame) stage.game.frames();
    ASSERT_EQ(cannon.cannonState, CannonState::Wait);
    EXPECT_EQ(stage.heroObject().parent()->name(), "shotPosition");
    EXPECT_FALSE(stage.body().useGravity);
    stage.game.frames(30);
    EXPECT_EQ(cannon.cannonState, CannonState::Wait) << "without the automatic shot it waits for the player";

    // Read before the shot, while he is still parented to shotPosition.
    const Vec3 seat = stage.heroObject().position();
    stage.hold(Control::Jump);
    stage.game.frames();
    stage.letGo(Control::Jump);
    stage.game.frames(12);
    EXPECT_EQ(cannon.cannonState, CannonState::Shot);
    EXPECT_GT(glm::distance(stage.heroObject().position(), seat), 3) << "fired along the barrel";
    EXPECT_FALSE(stage.heroObject().parent());
    EXPECT_EQ(stage.nextState(300), "StateMove3D");
    stage.expectFree();
}

}  // namespace
}  // namespace kelvane
