/*
 * Pins down how the hero's movement behaves at its edges: a jump pressed on the very frame of
 * landing, a pit's lip taken at speed, a far side just missed, and a fall to death. Each test sets
 * position and velocity, enters a state and steps frames, so the results hang on frame counts. The
 * tests with a pit leave out the stage's wide floor, whose top at height 0 would close the gap.
 */
#include "app/behaviours.h"
#include "hero_stage.h"

namespace kelvane {
namespace {

/// The hero dropped from `height` in the air state `air`, moving `forward` along +z.
struct Drop {
    const char* air;
    float height, forward;
};

/// Frames of the drop until the hero has landed, the landing frame included.
int framesToLand(const Drop& drop) {
    HeroStage stage;
    stage.place({0, drop.height, 0}, {0, 0, drop.forward});
    stage.enter(drop.air);
    for (int frame = 1; frame < 300; ++frame) {
        stage.game.frames();
        // StateFall counts as still in the air whatever state the drop began in, because a ball
        // may turn into a fall before it lands. Any other new state counts as the landing.
        if (stage.state() != drop.air && stage.state() != "StateFall") return frame;
    }
    // Still in the air after 299 frames. The caller asserts a positive number before it uses the
    // result.
    return -1;
}

TEST(HeroFeel, AJumpPressedInTheFrameOfALandingJumps) {
    const Drop drops[] = {{"StateFall", 1, 0},
                          {"StateFall", 2.5f, 8},
                          {"StateFall", 6, 25},
                          {"StateBall", 1.5f, 0},
                          {"StateBall", 4, 20}};
    for (const Drop& drop : drops) {
        SCOPED_TRACE(fmt::format("{} from {} high at {} forward", drop.air, drop.height, drop.forward));
        // The drop runs twice: once to learn the landing frame, then again on a fresh stage with
        // the button added. This relies on equal starts giving equal frames.
        const int landing = framesToLand(drop);
        ASSERT_GT(landing, 0);
        HeroStage stage;
        stage.place({0, drop.height, 0}, {0, 0, drop.forward});
        stage.enter(drop.air);
        // Stops one frame short. If the landing is frame 20, 19 frames pass, the button goes down,
        // and frame 20 lands with it pressed.
        stage.game.frames(landing - 1);
        stage.hold(Control::Jump);
        stage.game.frames();
        EXPECT_EQ(stage.state(), "StateJump");
        stage.game.frames();
        stage.letGo(Control::Jump);
        // The floor's top is at 0, so the highest position seen is the height of the jump itself.
        float rise = 0;
        for (int frame = 0; frame < 30; ++frame) {
            stage.game.frames();
            rise = std::max(rise, stage.hero().object().position().y);
        }
        EXPECT_GT(rise, 0.2f) << "a tap on landing rises as one from standing";
    }
}

TEST(HeroFeel, AtSpeedHeLeavesAPitsRoundedLipInsteadOfRunningDownItsFace) {
    for (const float speed : {20.0f, 30.0f, 44.0f, 60.0f}) {
        SCOPED_TRACE(fmt::format("at {} a second", speed));
        HeroStage stage(R"(
            <object name="Road" prefab="kelvane/courses/pieces/road" kind="Straight" count="2" position="-48 0 0"/>
            <object name="Pit" prefab="kelvane/courses/pieces/pit" gap="12"/>)",
                        {}, false);
        // The stage sets up hero and camera facing +z, but this course runs along +x. Both are
        // turned, and the camera keeps its usual place, 8 behind the hero's start and about 3 up.
        find("Main Camera").setPosition({-28, 3, 0});
        find("Main Camera").setRotation(lookRotation(kRight));
        Zandor& hero = stage.hero();
        hero.object().setRotation(lookRotation(kRight));
        stage.place({-20, 0.05f, 0}, {speed, 0, 0});
        stage.enter("StateMove");
        float steepest = 0;
        std::optional<std::string> pastTheLip;
        // From x -20 to 7 is 27 units, which at the slowest speed of 20 takes about 81 of the 90
        // frames.
        for (int frame = 0; frame < 90 && !pastTheLip; ++frame) {
            stage.game.frames();
            // The largest tilt of his up axis over the whole run, so that a single frame of
            // turning down the face is enough to fail.
            steepest = std::max(steepest, angleBetween(hero.object().rotation() * kUp, kUp));
            if (hero.object().position().x > 7) pastTheLip = stage.state();
        }
        EXPECT_LE(steepest, 45.5f) << "turned no further than the steepest ground";
        // Empty means he never passed x 7; the assertion has to come before the value is read.
        ASSERT_TRUE(pastTheLip) << "he went on over the pit";
        EXPECT_EQ(*pastTheLip, "StateFall");
        EXPECT_GT(hero.rigidbody->velocity.x, speed / 2);
    }
}

TEST(HeroFeel, ALandingJustShortOfTheFarSideIsLiftedOntoItAndALowerOneFalls) {
    const struct {
        float below;  ///< His feet under the far side's top as he meets it.
        // The lift works at 0.8 below the top and no longer at 1.6, so its limit lies between the
        // two.
        bool lifted;
    } landings[] = {{0.3f, true}, {0.8f, true}, {1.6f, false}};
    for (const auto& landing : landings) {
        SCOPED_TRACE(fmt::format("{} below the top", landing.below));
        HeroStage stage(R"(<object name="Pit" prefab="kelvane/courses/pieces/pit" gap="12" position="-18 0 0"/>)", {},
                        false);
        Zandor& hero = stage.hero();
        hero.object().setRotation(lookRotation(kRight));
        stage.place({-1.5f, -landing.below, 0}, {30, 0, 0});
        stage.enter("StateFall");
        stage.game.frames(10);
        // Lifted means both past the edge and with his feet at most 0.1 under the top at height 0.
        // Ten frames at 30 a second cover 5 units, enough to get from x -1.5 to beyond 1.
        EXPECT_EQ(hero.object().position().x > 1 && hero.object().position().y > -0.1f, landing.lifted)
            << hero.object().position().x << ", " << hero.object().position().y;
    }
}

TEST(HeroFeel, AFallIntoAPitEndsInDeathAfterASecondAndTheStageStartsAgain) {
    // Far lower ground elsewhere on the course does not draw the fall out.
    HeroStage stage(R"(
        <object prefab="level/interface"/>
        <object name="Low Road" prefab="kelvane/courses/pieces/road" kind="Straight" count="4" position="-200 -40 0"/>
        <object name="Road" prefab="kelvane/courses/pieces/road" kind="Straight" position="-24 0 0"/>
        <object name="Pit" prefab="kelvane/courses/pieces/pit" gap="40"/>)",
                    app::behaviours(), false);
    // Counts the whole log anew at each call, so the same check serves before and after the fail
    // screen.
    const auto adverts = [&] {
        return std::ranges::count_if(stage.game.log(),
                                     [](const std::string& line) { return line.starts_with("Showing Ad"); });
    };
    Zandor& hero = stage.hero();
    stage.place({8, 0.5f, 0});
    stage.enter("StateFall");
    int frames = 0;
    while (stage.state() != "StateDie" && frames < 300) {
        stage.game.frames();
        ++frames;
    }
    ASSERT_EQ(stage.state(), "StateDie");
    EXPECT_TRUE(hero.fellOut());
    // At 60 frames a second this allows 48 to 72 frames.
    EXPECT_NEAR(frames / 60.0f, 1, 0.2f) << "seconds of falling";
    stage.game.frames(3);
    const float heldAt = hero.object().position().y;
    // With the three frames before it, this wait ends about 0.85 seconds after the death and the
    // next one at about 1.35; the fail screen has to come between them.
    stage.game.wait(0.8f);
    EXPECT_EQ(adverts(), 0);
    EXPECT_EQ(hero.object().position().y, heldAt) << "held where he fell out";
    stage.game.wait(0.5f);
    EXPECT_EQ(adverts(), 1) << "the fail screen, which starts the stage again";
    // Each also accepts an empty list, so this permits that one kind of error and fails on any
    // other. The restart asks for this scene, which is not in the build list.
    EXPECT_THAT(stage.game.takeErrors(), testing::Each(testing::HasSubstr("no scene has the build index -1")));
}

}  // namespace
}  // namespace kelvane
