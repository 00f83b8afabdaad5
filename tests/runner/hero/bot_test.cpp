#include "bot/autoplay.h"
#include "hero_run.h"

namespace runner {
namespace {

TEST(Bot, ClimbsAChimneyFromAStandstillAtAnyPhaseOfTheFixedStep) {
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

TEST(Bot, CountsADeathDeclinesTheReviveAndWinsTheNextAttempt) {
    WholeGame game;
    game.run("set-int TotalBananas 5\nboot MainScene\nlevel \"_World 1 Banana\" 2");
    EXPECT_FALSE(bot::autoplay(7).won);
    hero().majmunUtepanULetu();

    const bot::Report report = bot::autoplay(200);
    EXPECT_TRUE(report.won);
    EXPECT_EQ(report.deaths, 1);
    EXPECT_NEAR(report.playSeconds, Manage::Instance()->aktivnoVreme - 4.85f, 0.3f);
    EXPECT_GE(prefs().getInt("TotalBananas"), 5);
}

}  // namespace
}  // namespace runner
