/*
 * Drives the hero's state machine from chosen starting points and checks which state follows and
 * how the motion turns out. A test usually places the hero, enters a state by name, presses
 * buttons, and then runs frames or waits until the state changes. The large table covers single
 * transitions; the later tests measure jump height, airboost speed, running speed, energy,
 * distance and the snowboard. Elapsed time matters throughout, as the checks are tied to a number
 * of frames or seconds.
 */
#include "hero_stage.h"

namespace kelvane {
namespace {

/// Where the hero is when a case begins.
enum class Place { Standing, Running, Sprinting, High };

// Rows that share a state and a place differ only in their input, which is then what decides the
// outcome. From StateJump in the air, for example, a tapped Jump leads to StateFall and a held one
// to StateBall.
TEST(HeroStates, EachStateLeadsWhereTheInputAndTheGroundSay) {
    const struct {
        const char* before;
        Place place;
        std::vector<Control> held;    ///< Pressed in the case's first frame and held on.
        std::vector<Control> tapped;  ///< Pressed in the first frame and let go in the second.
        const char* after;            ///< The first state that follows.
    } cases[] = {
        {"StateIdle", Place::Standing, {}, {Control::Jump}, "StateJump"},
        {"StateIdle", Place::Standing, {Control::CtrlButton}, {}, "StateSquat"},
        {"StateIdle", Place::Standing, {}, {Control::StrikeButton}, "StateMove"},
        {"StateIdle", Place::High, {}, {}, "StateFall"},
        {"StateMove3D", Place::Running, {}, {Control::Jump}, "StateJump"},
        {"StateMove3D", Place::Sprinting, {}, {Control::Jump}, "StateHurdle"},
        {"StateMove3D", Place::Running, {Control::CtrlButton}, {}, "StateSliding"},
        {"StateMove3D", Place::Running, {Control::Drift}, {}, "StateDrift"},
        {"StateMove3D", Place::High, {}, {}, "StateFall"},
        {"StateSliding", Place::Running, {}, {}, "StateMove"},
        {"StateSquat", Place::Standing, {}, {}, "StateIdle"},
        {"StateSquat", Place::Standing, {Control::CtrlButton}, {Control::StrikeButton}, "StateSquatKick"},
        {"StateJump", Place::High, {}, {Control::Jump}, "StateFall"},
        {"StateJump", Place::High, {Control::Jump}, {}, "StateBall"},
        {"StateFall", Place::High, {}, {Control::Jump}, "StateHoming"},
        {"StateFall", Place::High, {}, {Control::CtrlButton}, "StateStomp"},
        {"StateFall", Place::High, {}, {Control::StrikeButton}, "StateAirboost"},
        {"StateFall", Place::High, {}, {}, "StateIdle"},
        {"StateAirboost", Place::High, {}, {}, "StateFall"},
        {"StateStomp", Place::High, {}, {}, "StateTransition"},
        {"StateHomingTrick", Place::High, {}, {}, "StateFall"},
        {"StateHurt", Place::Standing, {}, {}, "StateIdle"},
        {"StateBubbleBreath", Place::Standing, {}, {}, "StateFall"},
        {"StateTransition", Place::Standing, {Control::CtrlButton}, {}, "StateSquat"},
        {"StateTransition", Place::Running, {Control::CtrlButton}, {}, "StateSliding"},
        {"StateTransition", Place::Running, {}, {}, "StateMove"},
        {"StateTransition", Place::Standing, {}, {}, "StateIdle"},
        {"StateTransition", Place::High, {}, {}, "StateFall"},
        // With no side-view path the side-view run hands over to the free run.
        {"StateMove2D", Place::Running, {}, {}, "StateMove"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(fmt::format("{} with {} held and {} tapped", test.before, test.held.size(), test.tapped.size()));
        HeroStage stage;
        // High means 6 units above the floor, enough for a case to play out in the air before the
        // landing; the other places start on the ground.
        const Vec3 start = test.place == Place::High ? Vec3(0, 6, 0) : Vec3(0);
        // Running and sprinting differ only in speed, and that alone turns a tapped jump from
        // StateJump at 8 into StateHurdle at 20.
        const float speed = test.place == Place::Running ? 8 : test.place == Place::Sprinting ? 20 : 0;
        stage.place(start, {0, 0, speed});
        // The state is entered after the hero has been placed, so its start already sees the
        // case's position and speed.
        stage.enter(test.before);
        for (Control button : test.held) stage.hold(button);
        // Tapped buttons go down in the same frame as the held ones, which lets a row combine
        // them, as the squat kick does with CtrlButton held and StrikeButton tapped.
        for (Control button : test.tapped) stage.hold(button);
        stage.game.frames();
        for (Control button : test.tapped) stage.letGo(button);
        // If the first frame has already changed the state, that state is the answer; waiting on
        // would report a later one. Otherwise up to 6 * 60 = 360 frames are allowed, for slow
        // cases such as the fall that ends in StateIdle.
        const std::string after = stage.state() != test.before ? stage.state() : stage.nextState(6 * 60);
        EXPECT_EQ(after, test.after);
    }
}

TEST(HeroStates, AHeldJumpRisesLongerThanATapAndBothComeDown) {
    // Indexed by the holding flag: [0] is the tap, [1] the held jump.
    float peaks[2];
    for (bool holding : {false, true}) {
        HeroStage stage;
        stage.hold(Control::Jump);
        float peak = 0;
        for (int frame = 0; frame < 120; ++frame) {
            stage.game.frames();
            // A tap let go before the jump first runs would give no rise at all.
            if (frame == 1 && !holding) stage.letGo(Control::Jump);
            // The highest point has to be collected frame by frame, as the hero is on the ground
            // again when the loop ends.
            peak = std::max(peak, stage.hero().object().position().y);
        }
        if (holding) stage.letGo(Control::Jump);
        peaks[holding] = peak;
        EXPECT_NEAR(stage.hero().object().position().y, 0, 0.05f) << "down again";
    }
    EXPECT_GT(peaks[0], 0.2f);
    // The held jump must rise more than a full unit above the tap, so a small difference in timing
    // cannot pass for the longer rise.
    EXPECT_GT(peaks[1], peaks[0] + 1);
}

TEST(HeroStates, TheAirboostFliesLevelThenKeepsMostOfItsSpeed) {
    HeroStage stage;
    // From 20 units up, the hero cannot reach the ground during the test, and a landing would
    // bring the airboost back.
    stage.place({0, 20, 0});
    stage.enter("StateFall");
    stage.game.frames();
    stage.hold(Control::StrikeButton);
    stage.game.frames();
    ASSERT_EQ(stage.state(), "StateAirboost");
    // Measured once the airboost has begun, so the frame of falling before it does not count
    // against level flight.
    const float height = stage.hero().object().position().y;
    stage.game.frames(10);
    EXPECT_NEAR(stage.hero().object().position().y, height, 0.05f);
    EXPECT_NEAR(stage.hero().rigidbody->velocity.z, 70, 0.01f);
    EXPECT_EQ(stage.nextState(30), "StateFall");
    // 56 is 80% of the flight speed of 70; the wider tolerance allows for some change before the
    // speed is read.
    EXPECT_NEAR(stage.hero().rigidbody->velocity.z, 56, 0.5f);
    // Only a landing gives another.
    stage.letGo(Control::StrikeButton);
    // A frame with the button up has to pass, or the second hold would not count as a new press.
    stage.game.frames();
    stage.hold(Control::StrikeButton);
    stage.game.frames(2);
    EXPECT_EQ(stage.state(), "StateFall");
}

TEST(HeroStates, TheHeroRunsOffByItselfAndBoostingIsFaster) {
    // The forward push is always there: once moving, the hero runs on without the stick.
    float speeds[2];
    for (bool boost : {false, true}) {
        HeroStage stage;
        stage.hero().boostMotion = {60, 35, 15, 50, 70};
        // A starting speed of 1 is enough to set the hero moving; no stick input is given in
        // either run.
        stage.place(Vec3(0), {0, 0, 1});
        stage.game.frames(2);
        if (boost) stage.hold(Control::StrikeButton);
        stage.game.wait(3);
        EXPECT_EQ(stage.state(), "StateMove3D");
        EXPECT_EQ(stage.hero().isBoosting, boost);
        speeds[boost] = stage.hero().absoluteVelocity;
    }
    EXPECT_NEAR(speeds[0], 44, 1.5f);
    // The first speed is near 44, so the boosted run has to exceed roughly 54.
    EXPECT_GT(speeds[1], speeds[0] + 10);
}

TEST(HeroStates, RingEnergyDrainsEvenStandingStillAndItsEndKills) {
    {
        HeroStage stage;
        stage.hero().ringEnergy = 0.3f;
        // With 0.3 energy the hero is alive after half a second and dead within 30 more frames,
        // which puts the drain between about 0.3 and 0.6 a second.
        stage.game.wait(0.5f);
        EXPECT_EQ(stage.state(), "StateIdle");
        EXPECT_EQ(stage.nextState(30), "StateDie");
        EXPECT_EQ(stage.hero().ringEnergy, 0);
    }
    HeroStage full;
    full.hero().ringEnergy = 150;
    full.game.frames();
    // The comparison is exact: a drain taken after the cap would leave slightly less than 100.
    EXPECT_EQ(full.hero().ringEnergy, 100);
}

TEST(HeroStates, TheRunIsMeasuredAlongXInStepsOfFourUnits) {
    HeroStage stage;
    stage.hero().startMeasuringDistance();
    Object& camera = find("Main Camera");
    // The distance follows the camera's x and drops the fraction toward zero: 10.9 / 4 = 2.7 gives
    // 2, 3.9 / 4 gives 0, and -7.9 / 4 = -1.98 gives -1, where rounding down would give -2.
    for (const auto& [shift, distance] : {std::pair(10.9f, 2.0f), {3.9f, 0.0f}, {-7.9f, -1.0f}}) {
        camera.setX(stage.hero().startPosX + shift);
        stage.game.frames();
        EXPECT_EQ(stage.hero().distance, distance) << shift;
    }
}

}  // namespace
}  // namespace kelvane

namespace kelvane {
namespace {

TEST(HeroStates, TheBoardSpeedsUpWithTheStickAndSettlesWithout) {
    HeroStage stage;
    Zandor& hero = stage.hero();
    // If the speed climbs evenly, the ride takes about 110 units with the key held and 98 more
    // while it settles.
    stage.place({0, 0, -190});  // Far enough back for the whole ride.
    stage.enter("StateSnowBoard");
    EXPECT_TRUE(hero.isSnowboarding);
    EXPECT_EQ(hero.velocity, 20);
    input().feedKey(Key::Up, true);
    stage.game.wait(3.1f);
    // Exactly 50, though the wait is a little longer than the climb from 20 needs: the speed is
    // held at its top.
    EXPECT_EQ(hero.velocity, 50);
    EXPECT_NEAR(glm::length(hero.rigidbody->velocity), 50, 1);
    input().feedKey(Key::Up, false);
    // Two seconds without the key take off 2 * 1, from 50 to 48.
    stage.game.wait(2);
    EXPECT_NEAR(hero.velocity, 48, 0.1f) << "settles at one unit a second";

    // Once on the board the hero stays on it: in the air it is the board's fall.
    stage.place({hero.object().position().x, 8, hero.object().position().z});
    // The table above shows StateTransition in the air leading to StateFall; while isSnowboarding
    // is set, the same state must choose the board's fall, and landing must return to the board.
    stage.enter("StateTransition");
    EXPECT_EQ(stage.nextState(2), "StateSnowBoardFall");
    EXPECT_EQ(stage.nextState(120), "StateSnowBoard");
}

}  // namespace
}  // namespace kelvane
