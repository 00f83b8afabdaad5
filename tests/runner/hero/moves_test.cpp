/*
 * Steers the hero with presses, swipes and keys over small tracks, and checks its jumps, glides,
 * slams, wall jumps and vines, and the camera that follows it. A test usually waits for a state,
 * acts, and then reads position or speed with a tolerance. `glideAt` returns with its press still
 * held, because the glide lasts only as long as that; its callers have to release it.
 */
#include "hero_run.h"
#include "runner/assembly/reusable.h"

namespace runner {
namespace {

/// The greatest height and the length of the flight that has just begun.
Vec2 measureFlight(float holdSeconds) {
    // The start is read before the press, so the length covers the whole flight. The loop ends at
    // the landing or after five seconds. If the press does not lift the hero out of `running`, the
    // loop is skipped and the height is 0.
    const float takeOff = hero().position().x;
    float height = 0;
    driver::press(kOpenSky);
    for (float time = 0; hero().state != State::running && time < 5; time += kFrameTime) {
        // With a hold of 0.18 the release goes in before the first frame at or past that time, and
        // `held` keeps it from being sent again.
        if (time >= holdSeconds && input().held()) input().feedPointerButton(kOpenSky, false);
        driver::runFrames(1);
        height = std::max(height, hero().position().y);
    }
    return {hero().position().x - takeOff, height};
}

/// Into the air at that height, with a fresh press held.
void glideAt(float height) {
    // The glide needs a second press in the air, so a short jump comes first. Height and vertical
    // speed are then set by hand, which makes the descent start alike each time.
    jumpFor(0.1f);
    hero().object().setY(height);
    hero().body().velocity.y = 0;
    driver::press(kOpenSky);
}

TEST(HeroMoves, JumpsTheArcsThatTheTerrainIsLaidOutFor) {
    const struct { float hold, length, height; } jumps[] = {{0.18f, 17, 8}, {1, 27, 15.5f}};
    TestRun run("");
    for (const auto& jump : jumps) {
        run.wait(0.5f);
        const Vec2 flight = measureFlight(jump.hold);
        EXPECT_NEAR(flight.x, jump.length, 1) << jump.hold;
        EXPECT_NEAR(flight.y, jump.height, 0.7f) << jump.hold;
    }
}

TEST(HeroMoves, TakesNoPressOnAButtonInTheDeadStripOrWithoutTheAbility) {
    TestRun run("");
    run.wait(2);
    // The button is pressed without a release, so the state is read while the finger is still
    // down.
    driver::press(driver::findTapPoint("Pause Button").value());
    EXPECT_EQ(hero().state, State::running);
    driver::release();
    run.wait(1);
    driver::tapAt({20, 20});
    EXPECT_EQ(hero().state, State::running) << "beside the pause popup";
    driver::tap("Play Button_Pause");
    run.wait(1);

    driver::tapAt({0, 400});
    EXPECT_EQ(hero().state, State::running);
    hero().KontrolisaniSkok = false;
    driver::tapAt(kOpenSky);
    EXPECT_EQ(hero().state, State::running);
    // The same hero accepts a jump once the flag is back, which shows that the flag caused the
    // refusal before.
    hero().KontrolisaniSkok = true;
    driver::tapKey(Key::Space);
    EXPECT_EQ(hero().state, State::jumped);
}

TEST(HeroMoves, GlidesWhileASecondPressIsHeld) {
    TestRun run("");
    glideAt(40);
    run.wait(0.5f);
    const Vec2 from = hero().position();
    run.wait(1);
    const Vec2 travel = hero().position() - from;
    // Measured after half a second, when the glide has settled: for every 10 units forward the
    // hero sinks 7.
    EXPECT_NEAR(travel.y / travel.x, -0.7f, 0.05f);
    driver::release();
    run.wait(0.4f);
    EXPECT_LT(hero().body().velocity.y, -35);
}

TEST(HeroMoves, SlamsPastASixteenthOfTheScreenAndShakesTheGroundOnlyFromHighUp) {
    TestRun run("");
    for (const float height : {15, 25}) {
        glideAt(height);
        // A sixteenth of 720 pixels is 45. Exactly that much is not yet a slam, and one pixel more
        // is.
        driver::move(kOpenSky - Vec2(0, 45));
        EXPECT_FALSE(hero().isSliding);
        driver::move(kOpenSky - Vec2(0, 46));
        EXPECT_TRUE(hero().isSliding);
        ASSERT_TRUE(becomes(State::running, 0.4f));
        // The slam from 15 leaves "Impact" off and the one from 25 switches it on. It must be off
        // again half a second later, also for the sake of the next pass.
        EXPECT_EQ(hero().child("Impact").active(), height > 20);
        driver::release();
        run.wait(0.5f);
        EXPECT_FALSE(hero().child("Impact").active());
    }
}

TEST(HeroMoves, IgnoresALandingInTheFirstFiveFramesButIsNotLeftSkating) {
    TestRun run("");
    run.wait(0.5f);
    driver::tapAt(kOpenSky);
    // Throws the hero back to the ground within the first frames of its jump. It then lies at
    // height 0 but is still `jumped`, and has to find its way to `running` soon after.
    hero().body().velocity.y = -90;
    run.frames(6);
    EXPECT_LT(hero().position().y, 0.1f);
    EXPECT_EQ(hero().state, State::jumped);
    EXPECT_TRUE(becomes(State::running, 0.3f));
}

TEST(HeroMoves, PassesUpThroughAPlatformRunsAlongItAndFallsOffItsEnd) {
    TestRun run(R"(<object prefab="runner/platform" width="40" position="40 8"/>)");
    // The platform is 40 wide around 40, so it spans 20 to 60 and the hero is already beneath it
    // at 22. That is why it leaves the far end near 61.
    run.runTo(22);
    jumpFor(0.1f);
    ASSERT_TRUE(becomes(State::running));
    EXPECT_LT(hero().position().y, 1) << "too low a jump falls back";
    jumpFor(0.3f);
    ASSERT_TRUE(becomes(State::running));
    run.frames(2);
    EXPECT_NEAR(hero().position().y, 8, 0.1f);
    ASSERT_TRUE(becomes(State::jumped));
    EXPECT_NEAR(hero().position().x, 61, 1.5f);
}

TEST(HeroMoves, GetsOverACliffFromAStandstillAtItsFootButCannotClimbItsFace) {
    TestRun run(block(30, 60, 7));
    run.wait(2.5f);
    // Six tiny hops against the face must not add up to a climb. The longer press after them
    // clears the 7 units.
    for (int hop = 0; hop < 6; ++hop) {
        jumpFor(0.03f);
        run.wait(0.3f);
    }
    ASSERT_TRUE(becomes(State::running));
    EXPECT_LT(hero().position().x, 30);
    jumpFor(0.25f);
    ASSERT_TRUE(becomes(State::running));
    run.frames(2);
    EXPECT_NEAR(hero().position().y, 7, 0.2f);
}

TEST(HeroMoves, FacesRightAgainAfterAnOddNumberOfWallJumps) {
    // A marker turns the wall jump into an ordinary fall, which lands by another rule.
    for (const std::string& extra : {std::string(), marker("SaZidaNaZid", 32)}) {
        isolated([&] {
            TestRun run(placed("Wall", "bounce_wall", 40) + extra);
            ASSERT_TRUE(becomes(State::saZidaNaZid));
            driver::tapAt(kOpenSky);
            EXPECT_FALSE(facesRight());
            // Without the marker the hero never becomes `jumped` on its way back; with it, it
            // does. Both ways must end with the hero running to the right.
            EXPECT_EQ(becomes(State::jumped, 0.8f), !extra.empty());
            ASSERT_TRUE(becomes(State::running));
            EXPECT_LT(hero().position().x, 30);
            run.wait(0.3f);
            EXPECT_TRUE(facesRight());
            EXPECT_NEAR(hero().body().velocity.x, 18, 0.1f);
        });
    }
}

TEST(HeroMoves, CanStillBounceOffAWallThatItHasSlidDown) {
    TestRun run(placed("Wall", "bounce_wall", 40));
    run.runTo(30);
    jumpFor(0.2f);
    // Long enough to slide down to the foot of the wall, where the tap must still throw the hero
    // back from 40 to before 35.
    run.wait(3);
    EXPECT_LT(hero().position().y, 0.1f);
    driver::tapAt(kOpenSky);
    run.wait(0.3f);
    EXPECT_LT(hero().position().x, 35);
}

TEST(HeroMoves, LandsAndRunsOnAfterAJumpOutOfAStop) {
    TestRun run("");
    // Builds the stop by hand, with no speed allowed. The jump out of it goes through `climbUp`,
    // and the run must regain its speed of 18.
    hero().state = State::wallhit;
    hero().maxSpeedX = 0;
    run.wait(0.5f);
    jumpFor(0.2f);
    EXPECT_EQ(hero().state, State::climbUp);
    EXPECT_GT(hero().position().y, 2);
    ASSERT_TRUE(becomes(State::running));
    run.wait(0.3f);
    EXPECT_NEAR(hero().body().velocity.x, 18, 0.1f);
}

TEST(HeroMoves, SwingsOnAVineOnceForEachPlacementAndLeavesItByTimeTapOrSwipe) {
    TestRun run(placed("Vine", "vine", 30, 22));
    const auto jumpAtVine = [&] {
        ASSERT_TRUE(becomes(State::running));
        // Puts the vine ten units ahead of wherever the hero is, so each jump meets it at the same
        // point of the arc.
        find("Vine").setX(hero().position().x + 10);
        jumpFor(0.45f);
    };
    const auto catchRestoredVine = [&] {
        restoreAll(find("Vine"));
        jumpAtVine();
        ASSERT_TRUE(becomes(State::lijana, 0.2f));
    };

    catchRestoredVine();
    // Still hanging after 0.5 seconds and off by 0.7: left alone, the hero lets go between the
    // two.
    EXPECT_FALSE(becomes(State::jumped, 0.5f));
    EXPECT_TRUE(becomes(State::jumped, 0.2f));
    EXPECT_LT(glm::distance(hero().position(), Vec2(find("Vine").position()) + Vec2(7.5f, -10)), 1);
    run.wait(0.6f);
    EXPECT_NEAR(hero().position().y, 27.5f, 1);

    // Not restored this time, so the hero has to fly past.
    jumpAtVine();
    EXPECT_FALSE(becomes(State::lijana, 0.5f)) << "it is spent";

    catchRestoredVine();
    driver::tapAt(kOpenSky);
    EXPECT_GT(hero().body().velocity.y, 40);

    run.wait(0.5f);
    ASSERT_TRUE(becomes(State::running));
    catchRestoredVine();
    // A swipe of 150 pixels downwards, well past the 45 at which a slam begins, takes the hero
    // from the vine to the ground.
    driver::drag({300, 450}, {300, 300}, 0.1f);
    EXPECT_TRUE(becomes(State::running, 0.2f));
}

TEST(RunnerCamera, SitsOutAJumpRisesToHigherGroundAndLooksDownALongDrop) {
    TestRun run(block(60, 120, 20));
    const auto height = [] { return Camera::main().object().position().y; };
    jumpFor(0.7f);
    // The camera keeps its 8.5 units above the ground although the hero is in the air. On the
    // block of 20 the same distance gives 28.5.
    EXPECT_NEAR(height(), 8.5f, 0.1f);

    run.dropHeroFrom({65, 21});
    run.wait(1.5f);
    EXPECT_NEAR(height(), 28.5f, 0.1f);

    ASSERT_TRUE(becomes(State::jumped));
    run.wait(0.3f);
    // On the long fall from the end of the block the camera goes below the hero, and after the
    // landing it returns to 8.5.
    EXPECT_LT(height(), hero().position().y);
    ASSERT_TRUE(becomes(State::running));
    run.wait(1);
    EXPECT_NEAR(height(), 8.5f, 0.1f);
    EXPECT_NEAR(Camera::main().object().position().x - hero().position().x, 7.5f, 0.5f);
}

}  // namespace
}  // namespace runner
