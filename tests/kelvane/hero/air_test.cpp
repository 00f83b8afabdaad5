/*
 * Puts the hero in the air and plays out three courses: a cling to a wall, a homing strike on a
 * target, and a homing dash with nothing to strike. The stage sets position and state, holds
 * controls and steps frames, and the checks follow the state's name and the body's speed. A frame
 * runs after entering the fall and before the jump is pressed, so that the hero has looked for a
 * target by then.
 */
#include "hero_stage.h"

namespace kelvane {
namespace {

/// An enemy that counts the blows it takes and stays where it is.
class Dummy : public Behaviour, public IDamageable {
public:
    // Keeps the sender's name for each blow, so a test can check both who struck and how often.
    void TakeDamage(Object& sender) override { hits.push_back(sender.name()); }
    std::vector<std::string> hits;
};

TEST(HeroAir, ClingsToAWallAndLeapsOffIt) {
    HeroStage stage(R"(<object name="Wall" position="0 4 0.83"><BoxCollider size="6 12 1"/></object>)");
    Zandor& hero = stage.hero();
    stage.place({0, 8, 0});
    stage.enter("StateFall");
    bool touching = false;
    // Contact shows as a contact point other than zero. The limit of ten frames ends the loop if
    // the wall is not reached.
    for (int frame = 0; frame < 10 && !touching; ++frame) {
        stage.game.frames();
        touching = glm::length(hero.contactPoint.point) > 0;
    }
    ASSERT_TRUE(touching) << "the air control presses the hero to the wall ahead";
    stage.hold(Control::Jump);
    stage.game.frames();
    stage.letGo(Control::Jump);
    ASSERT_EQ(stage.state(), "StateWallJump");
    // The wall is 1 deep and centred at 0.83, so its near face is at 0.33, and the hero hangs 0.4
    // in front of it.
    EXPECT_NEAR(hero.object().position().z, 0.33f - 0.4f, 0.02f);
    const float clungAt = hero.object().position().y;
    stage.game.frames(30);
    EXPECT_EQ(stage.state(), "StateWallJump");
    EXPECT_LT(hero.object().position().y, clungAt);
    EXPECT_GT(hero.object().position().y, clungAt - 1) << "a slow slide";

    stage.hold(Control::Jump);
    stage.game.frames();
    EXPECT_EQ(stage.state(), "StateFall");
    // 15 * sqrt(2), about 21.2, is the speed of two equal parts of 15 at right angles.
    EXPECT_NEAR(glm::length(hero.rigidbody->velocity), 15 * std::sqrt(2.0f), 0.5f);
    EXPECT_LT(glm::dot(hero.object().rotation() * kForward, kForward), -0.99f) << "turned away from the wall";
}

TEST(HeroAir, AHomingAttackStrikesTheTargetAndBouncesOffIt) {
    HeroStage stage(R"(
        <object name="Drone" tag="Target" position="0 6 6">
          <object name="Body" tag="Enemy" layer="Enemy"><Body3D kinematic="true"/><SphereCollider radius="0.5"/><Dummy/></object>
        </object>)",
                    registryOf<Dummy>());
    Zandor& hero = stage.hero();
    stage.place({0, 6, 0});
    stage.enter("StateFall");
    stage.game.frames();
    stage.hold(Control::Jump);
    stage.game.frames();
    ASSERT_EQ(stage.state(), "StateHoming");
    EXPECT_EQ(hero.hommingAttackTarget.get(), &find("Drone"));
    EXPECT_EQ(stage.nextState(60), "StateHomingTrick");
    EXPECT_THAT(find("Drone/Body").get<Dummy>().hits, testing::ElementsAre("Player"));
    EXPECT_NEAR(hero.rigidbody->velocity.y, 18, 1) << "thrown up off the target";
    EXPECT_EQ(stage.nextState(60), "StateFall");
    EXPECT_TRUE(hero.canHomming) << "a strike allows the next homing attack";
}

TEST(HeroAir, WithNoTargetTheHomingIsAShortDash) {
    HeroStage stage;
    Zandor& hero = stage.hero();
    stage.place({0, 20, 0});
    stage.enter("StateFall");
    stage.game.frames();
    stage.hold(Control::Jump);
    stage.game.frames();
    ASSERT_EQ(stage.state(), "StateHoming");
    stage.game.frames();
    EXPECT_NEAR(hero.rigidbody->velocity.z, 40, 0.01f);
    const int frames = [&] {
        int count = 0;
        // The limit of 60 keeps the loop from running on if the dash does not end.
        while (stage.state() == "StateHoming" && count < 60) {
            stage.game.frames();
            ++count;
        }
        return count;
    }();
    EXPECT_NEAR(frames, 12, 1) << "0.2 s";
    // A fifth of the dash speed of 40 is 8.
    EXPECT_NEAR(hero.rigidbody->velocity.z, 8, 0.5f) << "a fifth kept";
    EXPECT_FALSE(hero.canHomming);
}

}  // namespace
}  // namespace kelvane
