#include "hero_stage.h"

namespace kelvane {
namespace {

/// A kinematic stone block three units ahead of the hero, turned across his way: he meets one of its sides, and it
/// takes his facing as he starts to push.
constexpr std::string_view kBlock = R"(
    <object name="Block" tag="Pushable" position="0 0 3" rotation="0 90 0">
      <Body3D kinematic="true"/>
      <BoxCollider size="1.1 1.6 1.1" center="0 0.8 0"/>
    </object>)";

TEST(HeroPush, TheHeroWalksABlockAlongWhileTheStickIsHeldAndTurnsItWithTheStick) {
    HeroStage stage(kBlock);
    const Object& block = find("Block");
    input().feedKey(Key::Up, true);
    for (int frame = 0; frame < 90 && stage.state() != "StatePushing"; ++frame) stage.game.frames();
    ASSERT_EQ(stage.state(), "StatePushing");
    stage.game.wait(2);
    EXPECT_EQ(stage.state(), "StatePushing");
    EXPECT_NEAR(block.position().z, 3 + 2 * 2, 1) << "at two units a second";
    EXPECT_NEAR(glm::distance(stage.hero().object().position(), block.position()), 1, 0.1f) << "one unit behind it";

    input().feedKey(Key::Right, true);
    stage.game.wait(1);
    EXPECT_EQ(stage.state(), "StatePushing");
    const Vec3 facing = block.rotation() * kForward;
    EXPECT_GT(facing.x, 0.4f) << "turned to the right, at about thirty degrees a second";
    input().feedKey(Key::Right, false);
    input().feedKey(Key::Up, false);

    const Vec3 left = block.position();
    EXPECT_EQ(stage.nextState(10), "StateIdle");
    stage.game.wait(0.5f);
    EXPECT_LT(glm::distance(block.position(), left), 0.05f) << "the block stays where it was let go";
}

}  // namespace
}  // namespace kelvane
