// Pickups, deaths, the revive and the two good ends.

#include "hero_run.h"
#include "level/progress/progress_store.h"
#include "level/sound/sound_bank.h"

namespace runner {
namespace {

// Waits for a button that can really be tapped, for up to five seconds; an offer that exists but
// cannot be reached does not count.
bool offerComes() {
    return driver::waitUntil([] { return driver::findTapPoint("Button Play_Revive").has_value(); }, 5);
}

TEST(HeroPickups, PayByTheirNamesAndReturnAfterAWhile) {
    // The mission asks for 100 coins and the bag brings 250, so the mission would be won if the
    // bag reported to it.
    TestRun run(placed("Banana", "props/banana", 10, 2) + placed("Red", "props/diamond_red", 15, 2) +
                    placed("Blue", "props/diamond_blue", 20, 2) + placed("Bag", "props/bag_medium", 25, 2),
                {.coins = 100});
    run.runTo(30);
    EXPECT_EQ(Manage::points, 300);
    EXPECT_EQ(prefs().getInt("TotalBananas"), 1);
    EXPECT_EQ(std::tuple(Manage::redDiamonds, Manage::blueDiamonds, Manage::greenDiamonds), std::tuple(1, 1, 0));
    EXPECT_EQ(Manage::coinsCollected, 250);
    EXPECT_FALSE(Manage::Instance()->won()) << "a bag tells the coin mission nothing";

    // The times count from the hero's arrival at 30, a while after it took the banana at 10. The
    // banana is still gone after 4 seconds and back after 4.6.
    run.wait(4);
    EXPECT_FALSE(tryFind("Banana_collect"));
    run.wait(0.6f);
    EXPECT_TRUE(tryFind("Banana_collect"));
}

TEST(HeroPickups, FogClosesInAndLiftsAgain) {
    TestRun run(placed("Fog", "props/fog_banana", 10, 2));
    const Object& fog = find("FogOfWar");
    // Read before the hero reaches the pickup, as the size to which the fog must return at the
    // end.
    const float open = fog.localScale().x;
    run.wait(6);
    EXPECT_TRUE(fog.get<Renderer>().enabled());
    EXPECT_NEAR(fog.localScale().x, 12, 0.01f);
    // A hard landing shakes the camera that holds the fog while it lifts.
    run.wait(1.1f);
    // Proves that the lifting has begun, so the shake below really falls in the middle of it.
    EXPECT_GT(fog.localScale().x, 12.5f);
    Camera::main().object().get<Animator>().play("CameraShakeTrasGround");
    run.wait(1.1f);
    EXPECT_FALSE(fog.get<Renderer>().enabled());
    EXPECT_NEAR(fog.localScale().x, open, 0.01f);
}

TEST(HeroDeath, OnTheGroundOrInAGlideEndsInSilenceAndTheOffer) {
    for (const bool gliding : {false, true}) {
        isolated([&] {
            TestRun run(marker("Enemy", 30));
            run.runTo(15);
            if (gliding) {
                jumpFor(0.4f);
                // This press is not released, so the hero is still gliding when it meets the
                // marker at 30.
                driver::press(kOpenSky);
            }
            run.frames(3);
            EXPECT_TRUE(isPlaying(gliding ? PlaySounds::Glide_NEW : PlaySounds::Run));
            ASSERT_TRUE(becomes(State::wasted));
            EXPECT_EQ(hero().animator->currentState(), gliding ? "Spike_death" : "DeathStart");
            // The flag is cleared by a death in a glide and stays set after one on the ground.
            EXPECT_EQ(MonkeyController2D::canRespawnThings, !gliding);
            ASSERT_TRUE(offerComes());
            EXPECT_FALSE(isPlaying(PlaySounds::Run) || isPlaying(PlaySounds::Glide_NEW));
            // The marker stands at 30, so a body that rests before 25 has been thrown back, and
            // the next check has it on the ground even after a glide.
            EXPECT_LT(hero().position().x, 25);
            EXPECT_NEAR(hero().position().y, 0, 0.5f);
        });
    }
}

TEST(HeroDeath, DoesNotKnockTheHeroIntoACliffBehindIt) {
    TestRun run(block(10, 30, 12));
    // Two units past the right end of the block, so the throw backwards would drive the body into
    // its face at 30.
    hero().object().setX(32);
    run.wait(0.1f);
    hero().majmunUtepan();
    ASSERT_TRUE(offerComes());
    EXPECT_GT(hero().position().x, 30.5f);
}

TEST(HeroDeath, IsNotUndoneByAWallAVineAMarkerOrTheFinish) {
    // Each lies in the way of the body as it is thrown back from (30, 10).
    const std::string obstacles[] = {placed("Wall", "bounce_wall", 26), placed("Vine", "vine", 26, 20),
                                     marker("SaZidaNaZid", 27) + marker("SaZidaNaZid", 25),
                                     placed("Line", "finish", 27)};
    for (const std::string& obstacle : obstacles) {
        // The hero is killed in the air at (30, 10) and flies back over the obstacle at 25 to 27.
        // An obstacle that still acted on it would change the state from `wasted` or keep the
        // offer from coming.
        isolated([&] {
            TestRun run(obstacle);
            run.dropHeroFrom({30, 10});
            hero().majmunUtepanULetu();
            hero().object().setLayer(Layer("Monkey3D"));  // So that the triggers do reach it.
            EXPECT_TRUE(offerComes()) << obstacle;
            EXPECT_EQ(hero().state, State::wasted) << obstacle;
        });
    }
}

TEST(HeroRevive, ProtectsForThreeSecondsYetSpendsAShield) {
    // The first marker kills, the second is met under protection, and the third shows that the
    // protection has ended.
    TestRun run(marker("Enemy", 20) + marker("Enemy", 45) + marker("Enemy", 80));
    ASSERT_TRUE(offerComes());
    StagesParser::currentBananas = 1;
    run.wait(1);
    driver::tap("Button Play_Revive");
    run.runTo(30);
    hero().applyPowerUp(PowerUp::Shield);
    run.runTo(50);
    EXPECT_TRUE(hero().inPlay());
    // The shield taken at 30 is gone by 50, although the hero came through the marker at 45 alive.
    EXPECT_FALSE(hero().activeShield);

    ASSERT_TRUE(becomes(State::wasted));
    // A death past 75 can only be the work of the marker at 80.
    EXPECT_GT(hero().position().x, 75);
    EXPECT_TRUE(hero().majmun->child("HeroBody_LP").get<Renderer>().enabled());
}

TEST(HeroWin, StopsTheHeroWhereverTheMissionIsDone) {
    // Each entry brings the hero from its run into the state in which the win is to catch it. The
    // vine at 20 serves the last one.
    const std::pair<const char*, std::function<void()>> moments[] = {
        {"running", [] {}},
        {"jumping", [] { jumpFor(0.2f); }},
        {"swinging",
         [] {
             jumpFor(0.45f);
             ASSERT_TRUE(becomes(State::lijana));
         }},
    };
    for (const auto& [name, reach] : moments) {
        isolated([&] {
            TestRun run(placed("Vine", "vine", 20, 22) + marker("Enemy", 26));
            run.runTo(10);
            reach();
            Manage::Instance()->ShowWinScreen();
            run.wait(2);
            // The hero has two seconds to come to rest. Ten seconds later it must be at the same x
            // and at height 0, so one caught in a jump or on the vine has to come down first.
            const Vec2 place = hero().position();
            run.wait(10);
            EXPECT_EQ(hero().state, State::completed) << name;
            EXPECT_LT(glm::distance(hero().position(), {place.x, 0}), 0.1f) << name;
            EXPECT_FALSE(isPlaying(PlaySounds::Run)) << name;
        });
    }
}

TEST(HeroFinish, CrossedInTheAirLandsPastVinesAndMarkersThenDancesRunsOffAndWins) {
    TestRun run(placed("Line", "finish", 20) + placed("Vine", "vine", 25, 22) + marker("SaZidaNaZid", 27) +
                marker("SaZidaNaZid", 30));
    run.runTo(10);
    // Carries the hero across the line at 20 without touching the ground. The vine at 25 and the
    // markers at 27 and 30 lie in its further flight and must not change the state.
    jumpFor(0.7f);
    EXPECT_EQ(hero().state, State::completed);
    EXPECT_FALSE(MonkeyController2D::canRespawnThings);
    ASSERT_TRUE(driver::waitUntil([] { return hero().animator->currentState() == "Dancing"; }, 2));
    EXPECT_EQ(hero().state, State::completed);

    // The dance holds its place for two seconds. In the next 1.2 the hero runs more than 12 units,
    // and the win comes between 3.2 and 3.5 seconds after the dance was first seen.
    const float danceFloor = hero().position().x;
    run.wait(2);
    EXPECT_NEAR(hero().position().x, danceFloor, 0.1f);
    run.wait(1.2f);
    EXPECT_GT(hero().position().x, danceFloor + 12);
    EXPECT_FALSE(Manage::Instance()->won());
    run.wait(0.3f);
    EXPECT_TRUE(Manage::Instance()->won());
}

TEST(HeroInALevel, WearsTheStoredOutfitOutrunsTheBossAndLeavesNoSoundBehind) {
    WholeGame game;
    game.run("boot MainScene");
    // Set before the level is loaded, since the hero is dressed as the level starts. The 4 is
    // found again as the name of the child under "Head".
    StagesParser::glava = 4;
    StagesParser::majica = 2;
    StagesParser::imaKosu = false;
    game.run("level \"_World 2 Banana\" 2");
    const Object& model = *hero().majmun;
    EXPECT_TRUE(model.child("ROOT/Hip/Spine/Chest/Neck/Head/4").child(0).active());
    EXPECT_TRUE(model.child("custom_Majica").active());
    EXPECT_FALSE(model.child("Kosa").active());

    ASSERT_TRUE(becomes(State::running, 8));
    EXPECT_TRUE(hero().KontrolisaniSkok && hero().Glide && hero().SlideNaDole);
    game.wait(1);
    // The boss is still there and past 0 after one second, and gone after seven.
    EXPECT_GT(find("Boss").position().x, 0);
    game.wait(6);
    EXPECT_EQ(timeScale(), 1) << "only the first level has tutorials";
    EXPECT_FALSE(tryFind("Boss"));

    // Confirms that the sound is playing, or its absence after the change of scene would prove
    // nothing.
    EXPECT_TRUE(isPlaying(PlaySounds::Run));
    game.run("load MainScene");
    EXPECT_FALSE(isPlaying(PlaySounds::Run));
}

}  // namespace
}  // namespace runner
