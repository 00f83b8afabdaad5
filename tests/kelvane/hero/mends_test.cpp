/*
 * Guards the hand-over of the hero's state machine between him and stage objects, the finality of
 * his death, and movement around ropes, ledges, crates and walls. Catapult plays the stage object:
 * it gives the machine a state made of itself and a name, and the machine calls its operations of
 * that name, with Start on entry and End on leaving. Tests of the hand-over take the hero first
 * and then try to end or disturb that state. The movement tests place him by an obstacle and step
 * frames.
 */
#include "app/behaviours.h"
#include "hero_stage.h"
#include "level/manager/level_manager.h"

namespace kelvane {
namespace {

/// A stage object that takes the hero over and counts what it hears of its state.
class Catapult : public Behaviour {
public:
    // States are looked up by these strings, so the Start and End names must be the state's name
    // with that suffix. StateFallDead has neither, so entering or leaving it changes no count.
    static void describe(Type<Catapult>& type) {
        type.operation("StateCatapult", &Catapult::StateCatapult);
        type.operation("StateCatapultStart", &Catapult::StateCatapultStart);
        type.operation("StateCatapultEnd", &Catapult::StateCatapultEnd);
        type.operation("StateFallDead", &Catapult::StateFallDead);
    }
    // Empty, so the state never ends by itself; the hero stays in it until something else changes
    // it.
    void StateCatapult() {}
    void StateFallDead() {}
    void StateCatapultStart() { ++starts; }
    void StateCatapultEnd() { ++ends; }

    /// Takes the hero over with its own state, as the hand-off does.
    bool takeOver(std::string_view name = "StateCatapult") {
        Zandor& hero = find("Player").get<Zandor>();
        // False when the hero refuses the state, as he does once dead.
        return hero.stateMachine.ChangeState(StateMachine::State(*this, name), object());
    }
    /// Hands the hero back.
    void handBack() {
        Zandor& hero = find("Player").get<Zandor>();
        hero.stateMachine.ChangeState(hero.state("StateTransition"), object());
    }

    // Entries into and exits from StateCatapult, kept per object, so a second catapult does not
    // disturb the first one's counts.
    int starts = 0, ends = 0;
};

// The second catapult takes the hero from the first. Thorn is a bare object that serves as the
// source of a blow.
constexpr std::string_view kCatapults = R"(
    <object name="Catapult"><Catapult/></object>
    <object name="Other Catapult"><Catapult/></object>
    <object name="Thorn" position="3 0 0"/>)";

platform::Registry catapults() {
    platform::Registry registry;
    registry.add<Catapult>();
    return registry;
}

TEST(HeroMends, AStageObjectHearsItsStateEndExactlyOnceHoweverItEnds) {
    const struct {
        const char* how;
        std::function<void(HeroStage&)> end;
    } endings[] = {
        {"by its own hand-back", [](HeroStage&) { find("Catapult").get<Catapult>().handBack(); }},
        {"by a blow",
         [](HeroStage& stage) {
             // Rings decide what a blow does: with 3 he is hurt and lives, while the same call
             // without rings, in the next case, kills him.
             stage.hero().rings() = 3;
             stage.hero().TakeDamage(find("Thorn"));
         }},
        {"by death", [](HeroStage& stage) { stage.hero().TakeDamage(find("Thorn")); }},
        {"by the end of ring energy",
         [](HeroStage& stage) {
             // So little that one frame uses it up, which ends the state from the hero's side.
             stage.hero().ringEnergy = 0.01f;
             stage.game.frames();
         }},
        {"by another object",
         [](HeroStage&) { ASSERT_TRUE(find("Other Catapult").get<Catapult>().takeOver("StateFallDead")); }},
    };
    for (const auto& ending : endings) {
        HeroStage stage(kCatapults, catapults());
        Catapult& catapult = find("Catapult").get<Catapult>();
        ASSERT_TRUE(catapult.takeOver());
        EXPECT_EQ(catapult.starts, 1);
        ending.end(stage);
        // Long enough for whatever follows the ending to play out, so that a second, late End
        // would be counted too.
        stage.game.wait(3);
        EXPECT_EQ(catapult.ends, 1) << ending.how;
    }
}

TEST(HeroMends, NothingBringsTheDeadHeroBack) {
    HeroStage stage(kCatapults, catapults());
    stage.hero().TakeDamage(find("Thorn"));
    ASSERT_EQ(stage.state(), "StateDie");
    // Protection is lifted and rings are given, so neither can be what turns the next blow away;
    // only his being dead can.
    stage.hero().ignoreDamage = false;
    stage.hero().rings() = 5;
    stage.hero().TakeDamage(find("Thorn"));
    EXPECT_FALSE(find("Catapult").get<Catapult>().takeOver());
    stage.hero().BubbleBreath();
    // Waits past the five seconds after which a dead hero's fail screen is due.
    stage.game.wait(6);
    EXPECT_EQ(stage.state(), "StateDie");
}

TEST(HeroMends, WhileAFallToDeathHoldsTheHeroItsOwnEntriesAreRefused) {
    HeroStage stage(kCatapults, catapults());
    Catapult& fallDead = find("Catapult").get<Catapult>();
    ASSERT_TRUE(fallDead.takeOver("StateFallDead"));
    stage.hero().rings() = 5;
    stage.hero().TakeDamage(find("Thorn"));
    // The same amount ends an ordinary catapult state within a frame; this state has to outlast
    // it.
    stage.hero().ringEnergy = 0.01f;
    stage.game.frames(3);
    EXPECT_EQ(stage.state(), "StateFallDead");
    // The blow is refused as a whole: he keeps his rings as well as his state.
    EXPECT_EQ(stage.hero().rings(), 5);
}

TEST(HeroMends, TheHeroLetsGoOfARopeWithJumpAndIsABodyAgain) {
    HeroStage stage(
        R"(<object name="Rope" tag="Rope" position="0 4 5"><BoxCollider size="2 2 2" isTrigger="true"/></object>)");
    Zandor& hero = stage.hero();
    // The rope's trigger reaches from height 3 to 5, so at 3.8 he starts inside it.
    stage.place({0, 3.8f, 5});
    stage.game.frames(2);
    ASSERT_EQ(stage.state(), "StateRope");
    // Kinematic and without a collider, he is moved by neither gravity nor contacts while he
    // hangs.
    EXPECT_TRUE(hero.rigidbody->kinematic());
    EXPECT_FALSE(hero.collider->enabled());
    stage.game.frames(30);
    // Exactly the rope's own position, not the point where he touched it.
    EXPECT_EQ(hero.object().position(), Vec3(0, 4, 5)) << "hangs on";

    stage.hold(Control::Jump);
    stage.game.frames();
    stage.letGo(Control::Jump);
    EXPECT_EQ(stage.state(), "StateFall");
    EXPECT_FALSE(hero.rigidbody->kinematic());
    EXPECT_TRUE(hero.collider->enabled());
    // He falls from 4 through the lower half of the trigger, where a new catch would be possible.
    stage.game.frames(30);
    EXPECT_NE(stage.state(), "StateRope") << "not caught again on the way down";
    EXPECT_LT(hero.object().position().y, 3);
}

TEST(HeroMends, AStompOntoSomethingThatIsNotGroundStillEnds) {
    // The crate's top is at 2.5, and its layer is not one that counts as ground, so the stomp has
    // to end by some other sign than ground below.
    HeroStage stage(R"(<object name="Crate" layer="Props" position="0 2 0"><BoxCollider size="4 1 4"/></object>)");
    stage.place({0, 6, 0});
    stage.enter("StateStomp");
    EXPECT_EQ(stage.nextState(60), "StateTransition");
    EXPECT_NEAR(stage.hero().object().position().y, 2.5f, 0.1f) << "stands on the crate";
}

TEST(HeroMends, AStompNearALedgesFarEdgeStandsTheHeroOnIt) {
    // The ledge's top is at 2 and its far edge at z 12; the hero faces it.
    for (const float z : {10.0f, 11.0f, 11.7f}) {
        SCOPED_TRACE(z);
        // At z 11.7 only 0.3 of ledge is left ahead of him, less than his capsule's radius of
        // 0.35, so he partly overhangs the edge.
        HeroStage stage(R"(<object name="Ledge" position="0 1 10"><BoxCollider size="12 2 4"/></object>)");
        Zandor& hero = stage.hero();
        stage.place({0, 5, z});
        stage.enter("StateStomp");
        stage.game.frames(60);
        EXPECT_EQ(stage.state(), "StateIdle");
        EXPECT_NEAR(hero.object().position().y, 2, 0.05f) << "on the ledge";
        EXPECT_NEAR(hero.object().position().z, z, 0.05f) << "not slid off";
        EXPECT_LT(angleBetween(hero.object().rotation() * kForward, {0, 0, 1}), 1) << "still facing the run";
    }
}

TEST(HeroMends, ARunMetWithAStraightDropKeepsItsHeading) {
    HeroStage stage;
    Zandor& hero = stage.hero();
    // Straight down, so the velocity has no level part from which a heading could be taken.
    stage.place({0, 0.02f, 0}, {0, -30, 0});
    stage.enter("StateMove3D");
    stage.game.frames(30);
    EXPECT_LT(angleBetween(hero.object().rotation() * kForward, {0, 0, 1}), 1);
    EXPECT_NEAR(hero.object().position().x, 0, 0.05f) << "not thrown sideways";
}

TEST(HeroMends, AWallBrushedInAFallIsForgottenOnceLeft) {
    // The wall's face is at x 0.33 and his capsule's radius 0.35, so falling at x 0 he touches it
    // from the start. It reaches up to 10, above his start at 8.
    HeroStage stage(R"(<object name="Wall" position="0.83 4 0"><BoxCollider size="1 12 6"/></object>)");
    Zandor& hero = stage.hero();
    stage.place({0, 8, 0}, {2, 0, 0});
    stage.enter("StateFall");
    bool touched = false;
    for (int frame = 0; frame < 10 && !touched; ++frame) {
        stage.game.frames();
        // A contact point of zero stands for no wall touched.
        touched = glm::length(hero.contactPoint.point) > 0;
    }
    ASSERT_TRUE(touched) << "brushes the wall";
    // Set 5 units away at the same height; the two frames after it give the old contact time to be
    // dropped before jump is pressed.
    stage.place({-5, hero.object().position().y, 0});
    stage.game.frames(2);
    stage.hold(Control::Jump);
    stage.game.frames();
    // In open air jump leads to homing; a remembered wall would have made it a wall jump.
    EXPECT_EQ(stage.state(), "StateHoming") << "no jump from a wall left behind";
    EXPECT_LT(hero.object().position().x, -4);
}

TEST(HeroMends, ABlowBeforeTheHeroStartsChangesNoState) {
    // Loaded by hand, because HeroStage steps a frame in its constructor and the hero would have
    // started by then.
    TestGame game(registryOf<Zandor, LostRing>());
    game.load(fmt::format("{}{}", kHeroStage, R"(<object name="Thorn" position="3 0 0"/>)"));
    Zandor& hero = find("Player").get<Zandor>();
    hero.TakeDamage(find("Thorn"));
    EXPECT_FALSE(hero.stateMachine.initiated());
    game.frames();
    EXPECT_NE(hero.stateMachine.currentStateName(), "StateDie");
}

}  // namespace
}  // namespace kelvane

namespace kelvane {
namespace {

TEST(HeroMends, TheDeadHeroAsksForTheFailScreenOnceFiveSecondsLater) {
    HeroStage stage(R"(<object prefab="level/interface"/>)", app::behaviours());
    const auto adverts = [&] {
        return std::ranges::count_if(stage.game.log(),
                                     [](const std::string& line) { return line.starts_with("Showing Ad"); });
    };
    // With no rings a blow kills whatever its source, here the hero's own object.
    stage.hero().TakeDamage(find("Player"));
    ASSERT_EQ(stage.state(), "StateDie");
    stage.game.wait(4.9f);
    EXPECT_EQ(adverts(), 0);
    // Runs to 7.9 seconds after the death, so a second request soon after the first would show as
    // a count of 2.
    stage.game.wait(3);
    EXPECT_EQ(adverts(), 1);
    // The restart that follows asks for this test's scene, which has no place in the build list.
    EXPECT_THAT(stage.game.takeErrors(), testing::Each(testing::HasSubstr("no scene has the build index -1")));
}

}  // namespace
}  // namespace kelvane
