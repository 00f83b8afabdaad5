/*
 * Lets the automatic player loose on small tracks and in a real level, and checks its deaths, its
 * wins and what it knows of the track.
 */
#include "bot/autoplay.h"
#include "bot/course.h"
#include "hero_run.h"
#include "runner/view.h"

namespace runner {
namespace {

TEST(Bot, ClimbsAChimneyFromAStandstillAtAnyPhaseOfTheFixedStep) {
    // Each pass starts one frame later, so the climb is tried at six offsets from the physics
    // step.
    for (int frames = 0; frames < 6; ++frames) {
        isolated([&] {
            TestRun run(block(40, 200, 18) + placed("Chimney", "terrain/chimney", 40) +
                        placed("Baboon", "enemies/baboon_drum", 59, 18));
            run.wait(4);
            run.frames(frames);
            EXPECT_EQ(bot::autoplay(5).deaths, 0);
            EXPECT_GT(hero().position().x, 60) << frames;
        });
    }
}

TEST(Bot, KnowsNoMoreOfTheTrackThanIsOnScreen) {
    TestRun run(placed("Near", "props/banana", 15, 2) + placed("Far", "props/banana", 50, 2) + block(44, 80, 6));
    run.holdHeroAt({0, 0});
    const float edge = rightOfView();
    // The edge has to lie between the near banana at 15 and the block at 44, or the checks below
    // would prove nothing.
    ASSERT_TRUE(edge > 15 && edge < 44) << edge;

    const bot::Course course(hero());
    EXPECT_EQ(course.things.size(), 1);
    EXPECT_EQ(course.groundAt(edge + 10), 0) << "the step beyond the edge is not seen";
    EXPECT_EQ(course.groundAt(edge + 25), 0);
}

TEST(Bot, CountsADeathDeclinesTheReviveAndWinsTheNextAttempt) {
    WholeGame game;
    game.run("set-int TotalBananas 5\nboot MainScene\nlevel \"_World 1 Banana\" 2");
    EXPECT_FALSE(bot::autoplay(7).won);
    // Kills the hero by hand between the two calls, which is the one death the report must show.
    hero().majmunUtepanULetu();

    const bot::Report report = bot::autoplay(200);
    EXPECT_TRUE(report.won);
    EXPECT_EQ(report.deaths, 1);
    EXPECT_NEAR(report.playSeconds, Manage::Instance()->aktivnoVreme - 4.85f, 0.3f);
    EXPECT_GE(prefs().getInt("TotalBananas"), 5);
}

}  // namespace
}  // namespace runner
