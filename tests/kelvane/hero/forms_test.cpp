/*
 * Covers the hero's golden form: the change into it, its flight, and what its buttons do. The form
 * is a second player object that waits inactive with no ring energy and takes over when it is made
 * active and the hero inactive. Its state machine starts only once the game state is Playing, and
 * with no ring energy it dies on the next frame. The tests that activate it directly therefore set
 * both first.
 */
#include "app/behaviours.h"
#include "hero_stage.h"
#include "kelvane/core/game_manager.h"
#include "kelvane/core/hero/super_zandor.h"

namespace kelvane {
namespace {

constexpr std::string_view kGolden = R"(
    <object prefab="kelvane/game_manager"/>
    <object name="Forms"><object name="Golden" tag="Player" layer="Hero" position="0 0 20" active="false">
      <Body3D mass="12" freezeRotation="all"/>
      <CapsuleCollider radius="0.35" height="1" center="0 0.5 0" material="Skin, 0, 0"/>
      <SuperZandor zandor="/Player" ringEnergy="0" change="kelvane/hero/golden_form"/>
      <AudioSource group="Effects"/>
    </object></object>)";

// Goes by way of Forms, which stays active, so it serves before and after the child is switched
// on.
Object& goldenForm() {
    return find("Forms").child("Golden");
}

TEST(HeroForms, TheGoldenFormTakesOverAndWaitsForPlayBeforeItsFirstState) {
    HeroStage stage(kGolden, app::behaviours());
    Zandor& hero = stage.hero();
    // The stage's markup gives the hero no golden form, so the link is made here, ahead of the
    // change that uses it.
    hero.superZandor = goldenForm().get<SuperZandor>();
    stage.place({3, 0, 0});
    hero.ChangeToGoldenForm();
    // The change is still running at 1.7 seconds and done by 1.9, when the hero's object is
    // switched off.
    stage.game.wait(1.7f);
    EXPECT_TRUE(hero.object().active());
    stage.game.wait(0.2f);
    EXPECT_FALSE(hero.object().active());
    SuperZandor& golden = goldenForm().get<SuperZandor>();
    EXPECT_LT(glm::length(golden.object().position() - Vec3(3, 0, 0)), 0.01f) << "where the hero stood";
    EXPECT_EQ(Player::instance.get(), &golden);
    EXPECT_TRUE(golden.object().get<AudioSource>().isPlaying()) << "its arrival chime";

    // With no ring energy it would die at once, but nothing changes its state before it starts.
    stage.game.frames(5);
    EXPECT_FALSE(golden.stateMachine.initiated());
    GameManager::instance->gameState = GameState::Playing;
    stage.game.frames();
    // The first frame of play only enters the idle state; the second finds the ring energy at 0
    // and ends in death.
    EXPECT_EQ(golden.stateMachine.currentStateName(), "StateIdle");
    stage.game.frames();
    EXPECT_EQ(golden.stateMachine.currentStateName(), "StateDie");
}

TEST(HeroForms, TheGoldenFormKeepsToItsFlight) {
    HeroStage stage(kGolden, app::behaviours());
    GameManager::instance->gameState = GameState::Playing;
    Object& goldenObject = goldenForm();
    goldenObject.get<SuperZandor>().ringEnergy = 100;
    goldenObject.setActive(true);
    SuperZandor& golden = goldenObject.get<SuperZandor>();
    // Set after activation but before the first frame, so the form starts in flight instead of
    // idling.
    golden.flying = true;
    stage.game.frames(2);
    EXPECT_EQ(golden.stateMachine.currentStateName(), "StateFly");
    EXPECT_FALSE(golden.rigidbody->useGravity);
    // The machine is forced into a fall, and a single frame brings the form back to flying.
    golden.stateMachine.ChangeState(golden.state("StateFall"));
    stage.game.frames();
    EXPECT_EQ(golden.stateMachine.currentStateName(), "StateFly");
}

TEST(HeroForms, TheGoldenFormHasTheAirboostButNoButtonStartsIt) {
    HeroStage stage(kGolden, app::behaviours());
    GameManager::instance->gameState = GameState::Playing;
    Object& goldenObject = goldenForm();
    // High enough to stay clear of the floor: falling freely through all 29 frames stepped would
    // cost only about 4 units.
    goldenObject.setPosition({0, 20, 20});
    goldenObject.get<SuperZandor>().ringEnergy = 100;
    goldenObject.setActive(true);
    SuperZandor& golden = goldenObject.get<SuperZandor>();
    stage.game.frames(2);
    golden.stateMachine.ChangeState(golden.state("StateFall"));
    stage.hold(Control::StrikeButton);
    stage.game.frames(2);
    EXPECT_EQ(golden.stateMachine.currentStateName(), "StateFall");

    // Entered directly, which shows that the state exists although the held button above did not
    // lead to it.
    golden.stateMachine.ChangeState(golden.state("StateAirboost"));
    stage.game.frames(5);
    EXPECT_FALSE(golden.rigidbody->useGravity);
    EXPECT_NEAR(glm::length(golden.rigidbody->velocity), 70, 0.01f);
    stage.game.frames(20);
    EXPECT_EQ(golden.stateMachine.currentStateName(), "StateFall");
    // 56 is four fifths of the boost's 70, so most of the speed carries over into the fall.
    EXPECT_NEAR(glm::length(golden.rigidbody->velocity), 56, 0.5f);
}

}  // namespace
}  // namespace kelvane
