/*
 * Checks how PlayerAnimation turns the hero's state messages and motion into animator parameters,
 * with PlayerEffects joining in for the spin charge. The fixture adds the listener to the player
 * and points it at the animator of a separate model. Some tests send messages by name through
 * tell() and read the parameters at once; others run frames, so that per-frame updates and clip
 * changes take place. Parameters keep their values between messages, so tests set or reset them
 * before checking.
 */
#include "../hero/hero_stage.h"
#include "kelvane/core/listeners/player_animation.h"
#include "kelvane/core/listeners/player_effects.h"

namespace kelvane {
namespace {

// The hero's animator, on a model of its own beside him, with the holder and figure that it animates.
constexpr std::string_view kModel = R"(
    <object name="Model">
      <Animator file="kelvane/nuri"/>
      <object name="Mesh Holder"><object name="Figure" model="nuri"/></object>
    </object>)";

// The stage is built before the listener is added, since find() needs its objects to exist. stage
// is also declared first, so it is destroyed after the animation reference.
class HeroAnimation : public testing::Test {
protected:
    HeroAnimation() : stage(kModel, registry()) {
        animation = find("Player").add<PlayerAnimation>();
        animation->animator = find("Model").get<Animator>();
        // Two idle actions, with IDs 0 and 1; the idle test depends on this number.
        animation->idleActions = 2;
    }

    static platform::Registry registry() {
        platform::Registry listeners;
        listeners.add<PlayerAnimation, PlayerEffects>();
        return listeners;
    }

    /// Runs the operation of that name, as the hero's state change or the model's clip would.
    void tell(std::string_view message) { StateMachine::State(*animation, message)(); }
    // Flags and triggers are read as floats too, so one check serves them all: 1 means set and 0
    // means cleared.
    float parameter(std::string_view name) const { return animation->animator->getFloat(name); }

    HeroStage stage;
    Ref<PlayerAnimation> animation;
};

TEST_F(HeroAnimation, StateMessagesSetTheirParameters) {
    struct Case {
        std::string_view message, parameter;
        float value;
    };
    // A message may have several rows, one for each parameter: StateHomingStart has to set
    // "Homming Start" and also put HommingTrickID back to 0.
    const Case cases[] = {
        {"StateJumpStart", "Jump", 1},
        {"StateBallStart", "JumpBall", 1},
        {"StateHurdleStart", "Hurdle", 1},
        {"StateHomingStart", "Homming Start", 1},
        {"StateHomingStart", "HommingTrickID", 0},
        {"StateWallJumpStart", "WallJumpStart", 1},
        {"GrindDamage", "Do Damage Action", 1},
        {"StateGrindSwitchLeftStart", "Grind Switch Left", 1},
        {"StateSlidingStart", "Sliding", 1},
        {"StateSlidingEnd", "Sliding", 0},
        {"StateRopeEnd", "Rope", 1},
        {"StateJumpPoleStart", "SpringStart", 1},
        {"StateCanonStart", "Ball", 1},
        {"StateRollEnd", "Ball", 0},
        {"StateQuickstepRightStart", "Quick Step Right", 1},
        {"GrindJump", "GrindJump", 1},
        {"StateSkydiveStart", "SkyDiveStart", 1},
        {"StateChangeToSuperZandorStart", "ChangeStart", 1},
    };
    for (const Case& c : cases) {
        // Starts from the opposite value, so a message that does nothing fails the check.
        animation->animator->setFloat(c.parameter, c.value == 0 ? 1 : 0);
        tell(c.message);
        EXPECT_EQ(parameter(c.parameter), c.value) << c.message;
    }

    // Pairs that start one and reset the other.
    animation->animator->setTrigger("PulleyEnd");
    tell("StatePulleyStart");
    EXPECT_EQ(parameter("PulleyEnd"), 0);
    EXPECT_EQ(parameter("PulleyStart"), 1);

    // A rebound trick draws one of five.
    seedRandom(3);
    std::set<int> tricks;
    // With a fair draw, the chance that 100 draws miss one of the five is tiny, and the fixed seed
    // makes the outcome repeatable.
    for (int draw = 0; draw < 100; ++draw) {
        tell("StateHomingTrickStart");
        tricks.insert(animation->animator->getInt("HommingTrickID"));
    }
    EXPECT_EQ(tricks, (std::set<int>{1, 2, 3, 4, 5}));
}

TEST_F(HeroAnimation, EveryThirdIdleLoopPlaysTheNextActionUntilTheHeroMoves) {
    std::vector<int> actions;
    for (int loop = 1; loop <= 12; ++loop) {
        // Cleared before each loop, otherwise a trigger left over from an earlier loop would be
        // counted again.
        animation->animator->resetTrigger("Do Idle Action");
        tell("IdleLoop");
        if (parameter("Do Idle Action") == 1) actions.push_back(animation->animator->getInt("Idle Action ID"));
    }
    // An action plays on loops 3 and 6; loops 9 and 12 add nothing, as both actions have been
    // used.
    EXPECT_EQ(actions, (std::vector<int>{0, 1})) << "two actions, each once";

    stage.place(Vec3(0, 0, 0), Vec3(0, 0, 5));
    stage.game.frames(1);
    EXPECT_EQ(animation->idleActionID, 0) << "moving starts the actions over";
}

TEST_F(HeroAnimation, TheCrouchShowsWhileTheHeroSquats) {
    stage.hold(Control::CtrlButton);
    stage.enter("StateSquat");
    // Sent by hand as well, so the listener gets the start message whatever the stage's enter()
    // passes on.
    tell("StateSquatStart");
    stage.game.frames(2);
    ASSERT_EQ(stage.state(), "StateSquat");
    EXPECT_EQ(parameter("Squat"), 1);

    stage.letGo(Control::CtrlButton);
    stage.enter("StateIdle");
    stage.game.frames(2);
    // The test sends no end message of its own before this check.
    EXPECT_EQ(parameter("Squat"), 0) << "out of the crouch the flag is cleared";
}

TEST_F(HeroAnimation, TheRopeClipLastsWhileHeHangsAndGivesWayToTheFallWhenHeLetsGo) {
    Animator& animator = *animation->animator;
    tell("StateRopeStart");
    // Parameters change at once, but the animator needs frames to move to the new clip.
    stage.game.frames(2);
    ASSERT_EQ(animator.currentState(), "Rope");
    stage.game.wait(1);
    EXPECT_EQ(animator.currentState(), "Rope") << "it loops while he hangs";
    tell("StateRopeEnd");
    stage.game.frames(2);
    EXPECT_THAT(animator.currentState(), testing::AnyOf("Fall", "Land")) << "standing here, he lands at once";
}

TEST_F(HeroAnimation, TheSpinChargeShowsTheBallInTheHerosPlaceAndHimAgainAfterIt) {
    Object& figure = find("Model").child("Mesh Holder/Figure");
    animation->mesh = figure;
    Ref<PlayerEffects> effects = find("Player").add<PlayerEffects>();
    // The ball and the hero's mesh are both children of the figure, so they can be switched
    // separately while the figure stays active.
    effects->dashBall = figure.child("dashBall");
    effects->playerMesh = figure.child("playerMesh");
    stage.hero().ringEnergy = 100;
    stage.hold(Control::CtrlButton);
    stage.enter("StateChargeDash");
    stage.game.frames(2);
    EXPECT_TRUE(effects->dashBall->active()) << "the ball shows";
    EXPECT_FALSE(effects->playerMesh->active()) << "and the hero does not";

    // Letting go of CtrlButton releases the charge into StateRoll, and that is when the two have
    // to swap back.
    stage.letGo(Control::CtrlButton);
    stage.game.frames(2);
    ASSERT_EQ(stage.state(), "StateRoll");
    EXPECT_FALSE(effects->dashBall->active());
    EXPECT_TRUE(effects->playerMesh->active()) << "the hero is seen again";
    // Were the figure itself switched off, neither child could be seen.
    EXPECT_TRUE(figure.active());
}

TEST_F(HeroAnimation, TurningCountsOnlyAtHighSpeed) {
    stage.game.frames(5);
    EXPECT_EQ(parameter("Tangent"), 0);
    // Running straight ahead fast, as if he had just turned left.
    const auto runFast = [&] {
        stage.hero().rigidbody->velocity = stage.hero().object().rotation() * kForward * 30.0f;
    };
    runFast();
    stage.game.frames(1);
    ASSERT_EQ(stage.hero().speedMode, SpeedMode::High);
    // The last direction is faked as the hero's right, so facing forward now looks like a sharp
    // left turn, which must read as negative.
    animation->lastTangent = stage.hero().object().rotation() * kRight;
    runFast();
    stage.game.frames(1);
    EXPECT_LT(parameter("Tangent"), -1);
    // The value is smoothed, so it gets 60 frames of straight running to fade.
    for (int frame = 0; frame < 60; ++frame) {
        runFast();
        stage.game.frames(1);
    }
    EXPECT_NEAR(parameter("Tangent"), 0, 0.05) << "a straight run settles back to 0";
}

}  // namespace
}  // namespace kelvane
