/*
 * Plays particle systems and a trail in small scenes and checks them by their live counts or by
 * the colours of drawn frames. Each test loads its own scene and moves time on with wait() and
 * frames(). Counts that come from a rate get a tolerance; those from a burst are exact.
 */
#include "picture.h"

using namespace platform;

namespace {

TEST(Particles, ABurstPlaysUntilItsLastParticleDiesAndReachesChildren) {
    PictureGame game;
    game.show(R"(<object name="Burst"><Particles burst="12" life="0.5" limit="20"/>
                   <object name="Smoke"><Particles rate="10" duration="1" life="5"/></object>
                 </object>)");
    Particles& burst = find("Burst").get<Particles>();
    EXPECT_FALSE(burst.isPlaying());
    burst.play();
    EXPECT_EQ(burst.count(), 12);
    // Twelve are alive, so the limit of 20 leaves room for only 8 of these 100.
    burst.emit(100);
    EXPECT_EQ(burst.count(), 20);
    game.wait(0.4f);
    EXPECT_TRUE(burst.isPlaying());
    game.wait(1.6f);
    EXPECT_FALSE(burst.isPlaying());
    // Only Burst was played, so Smoke's 10 particles show that play() reaches children; their life
    // of 5 seconds outlasts the 2 waited.
    EXPECT_NEAR(find("Smoke").get<Particles>().count(), 10, 1);
}

TEST(Particles, ALoopPausesWithTheGameStopsGentlyAndRestartsWithItsObject) {
    PictureGame game;
    game.show(R"(<object name="Dust"><Particles autoplay="true" loop="true" rate="60" life="0.5"/></object>)");
    Particles& dust = find("Dust").get<Particles>();
    game.wait(3);
    // A steady loop holds rate times life: 60 * 0.5 = 30.
    EXPECT_NEAR(dust.count(), 30, 2);
    dust.stop();
    EXPECT_FALSE(dust.isPlaying());
    setTimeScale(0);
    game.wait(1);
    // Stopping ends the emission but not the live particles, which do not age while time stands
    // still.
    EXPECT_NEAR(dust.count(), 30, 2);
    dust.object().setActive(false);
    game.frames();
    EXPECT_EQ(dust.count(), 0);
    setTimeScale(1);
    dust.object().setActive(true);
    game.wait(0.25f);
    // It starts again from nothing: 60 a second for 0.25 seconds.
    EXPECT_NEAR(dust.count(), 15, 2);
}

TEST(Particles, StayInTheWorldUnlessLocalAndLeaveTheGamesRandomNumbersAlone) {
    PictureGame game;
    for (const auto& [local, colors] : {std::pair{false, "R."}, {true, ".R"}}) {
        game.show(fmt::format(R"(<object name="Source" rotation="90" scale="2">
            <Particles image="a/red" speed="1" angle="0" size="0.3" life="10" local="{}"/></object>)",
                              local));
        seedRandom(1);
        const int undisturbed = randomInt(0, 1 << 30);
        // The same seed must give the same number although a particle is emitted in between.
        seedRandom(1);
        find("Source").get<Particles>().emit(1);
        EXPECT_EQ(randomInt(0, 1 << 30), undisturbed);
        game.wait(1);
        find("Source").setX(5);
        // Rotation 90 and scale 2 turn one second at speed 1 into (0, 2); only the local particle
        // moves along to x = 5.
        EXPECT_EQ(game.colorsAt("0 2, 5 2"), colors);
    }
}

TEST(Trail, FollowsThePathForItsTime) {
    PictureGame game;
    game.show(R"(<object name="Comet" position="-6 0"><Trail time="0.5" endWidth="1" endColor="#fff"/></object>)");
    Object& comet = find("Comet");
    for (int frame = 0; frame < 60; ++frame) {
        comet.translate({0.2f, 0, 0});
        game.frames();
    }
    // The head has gone from x = -6 to 6. The width of 1 reaches 0.5 to either side, and the tail
    // ends between x = -0.5 and 0.5.
    EXPECT_EQ(game.colorsAt("5.5 0.4, 0.5 -0.4, 3 0.7, -0.5 0"), "WW..");
    comet.get<Trail>().time = 0;
    EXPECT_EQ(game.colorsAt("5.5 0"), ".");
}

}  // namespace
