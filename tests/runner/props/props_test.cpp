/*
 * Places pickups, barrels and hazards in the path of the real hero, lets him run over them and
 * checks the coins, points, shield and life that come of it. Most tests build a TestRun from the
 * XML of placed(), advance it with runTo or wait, and then read the static counters of Manage.
 * Tests that go through several cases wrap each one in isolated() and build a new run there.
 */
#include "../test_run.h"
#include "runner/assembly/reusable.h"

using namespace runner;

namespace {

constexpr float kReach = 2;  // The height at which a running hero meets a pickup.

/// Whether any picture of the object can be seen, leaving aside the icon of its reward.
bool isShown(std::string_view name) {
    // The flag gathers over the whole subtree, so one visible sprite is enough. A part without a
    // Sprite gives an empty reference, which must be tested before it is used. A sprite no wider
    // than 0.5 counts as gone even if it is still switched on.
    bool shown = false;
    find("Things").child(name).forTree([&](Object& part) {
        const Ref<Sprite> sprite = part.tryGet<Sprite>();
        shown |= sprite && part.name() != "Icon" && sprite->isVisible() && sprite->bounds().size().x > 0.5f;
    });
    return shown;
}

// The coin at 10 counts 1, and the one at 30 counts 2 because the pickup at 20 lies between them,
// which makes 3. Points are not doubled: 10 + 10 = 20.
TEST(Coin, CountsDoubleAfterThatPickupAndAlwaysPaysTenPoints) {
    TestRun run(placed("Coin", "props/coin", 10, kReach) + placed("Double", "props/double_coins", 20, kReach) +
                placed("Coin", "props/coin", 30, kReach));
    run.runTo(15);
    EXPECT_EQ(Manage::coinsCollected, 1);
    run.runTo(35);
    EXPECT_EQ(run.run("print text CoinsGamePlayText"), "3\n");
    EXPECT_EQ(Manage::points, 20);
}

// The coin "High" hangs at height 9 and is passed at x = 8, before the magnet at 25, so it must
// stay uncounted. Only "Pulled" may raise the count to 1.
TEST(Coin, IsDrawnInByThePickedUpMagnetAndCountedOnce) {
    TestRun run(placed("High", "props/coin", 8, 9) + placed("Magnet", "props/magnet", 25, kReach) +
                placed("Pulled", "props/coin", 50, 9));
    const Object& coin = find("Pulled");
    // The hero comes from the left, so the pull first shows as an x below 50. The waits that
    // follow are measured from this moment and pin the catch between 0.7 and 0.8 seconds later.
    ASSERT_TRUE(driver::waitUntil([&] { return coin.position().x < 50; }, 5));
    run.wait(0.7f);
    EXPECT_EQ(Manage::coinsCollected, 0);
    run.wait(0.1f);
    EXPECT_EQ(Manage::coinsCollected, 1);
    EXPECT_FALSE(isShown("Pulled"));
    // Long enough for the coin to return to its place, which must neither count it again nor leave
    // it where it was caught.
    run.wait(6);
    EXPECT_EQ(Manage::coinsCollected, 1);
    EXPECT_TRUE(nearlyEqual(coin.position(), {50, 9, 0}));
}

TEST(Coin, ReturnsAfterFiveSecondsOnlyWhileThingsMayRespawn) {
    for (const bool respawns : {true, false}) {
        isolated([&] {
            TestRun run(placed("Coin", "props/coin", 10, kReach));
            run.runTo(10);
            MonkeyController2D::canRespawnThings = respawns;
            // Keeps the hero 5 units short of the coin, so that he cannot take it again when it
            // returns. This call itself lasts a second: with the 3.5 below, the first check comes
            // about 4.5 seconds after the pickup and the second about 5.5, on either side of the
            // five.
            run.holdHeroAt({5, 0});
            run.wait(3.5f);
            EXPECT_FALSE(isShown("Coin"));
            run.wait(1);
            EXPECT_EQ(isShown("Coin"), respawns);
        });
    }
}

TEST(Pickup, IsWholeAgainWhereverItIsPlacedNext) {
    // What a single collection is worth. Kinds with two zeros are tested only for vanishing and
    // coming back.
    const struct {
        std::string_view kind;
        int coins, points;
    } pickups[] = {{"coin", 1, 10},    {"diamond_red", 0, 50}, {"diamond_blue", 0, 50}, {"diamond_green", 0, 50},
                   {"banana", 0, 200}, {"bag_small", 100, 0},  {"bag_medium", 250, 0},  {"bag_big", 500, 0},
                   {"shield", 0, 0},   {"magnet", 0, 0},       {"double_coins", 0, 0},  {"fog_banana", 0, 0}};
    for (const auto& pickup : pickups) {
        isolated([&] {
            SCOPED_TRACE(pickup.kind);
            TestRun run(placed("Pickup", fmt::format("props/{}", pickup.kind), 10, kReach));
            // With respawning off, the placement further down is the only thing that can bring the
            // pickup back.
            MonkeyController2D::canRespawnThings = false;
            run.runTo(15);
            EXPECT_FALSE(isShown("Pickup"));

            // What the first collection has set going must not hide it later.
            find("Things").setX(35);
            // The pickup stands at 10 inside Things, so it is now at 35 + 10 = 45, ahead of the
            // hero. At 40 it must still be visible, and at 50 it has been taken twice: a bag_big
            // then makes 1000 coins.
            restoreAll(find("Things"));
            run.runTo(40);
            EXPECT_TRUE(isShown("Pickup"));
            run.runTo(50);
            EXPECT_EQ(Manage::coinsCollected, 2 * pickup.coins);
            EXPECT_EQ(Manage::points, 2 * pickup.points);
        });
    }
}

TEST(Pickup, ThatGivesALifeNeedsNoLifeManager) {
    // Written out by hand because placed() cannot pass the trigger and image attributes. The
    // height of 2 is that of kReach.
    TestRun run(R"(<object name="Heart" prefab="runner/props/pickup" trigger="Srce_collect" image="heart"
                           position="10 2"/>)");
    run.runTo(15);
    EXPECT_FALSE(isShown("Heart"));
}

TEST(CoinVisibility, ShowsTheCoinAgainWhenTheViewComesBack) {
    TestRun run(R"(<object name="Coin" position="10 5"><Sprite image="props/coin"/><CoinVisibility/></object>)");
    const auto& face = find("Things/Coin").get<Renderer>();
    // The camera gets a second to follow the hero to 100, which leaves the coin at 10 far behind
    // the view.
    run.holdHeroAt({100, 0});
    EXPECT_FALSE(face.enabled());
    run.hero().object().setX(0);
    find("Things/Coin").setX(110);
    run.frames(2);
    EXPECT_TRUE(face.enabled());
}

TEST(Barrel, CountsOnceALifeAndIsWholeAfterRenewal) {
    TestRun run(placed("Barrel", "props/barrel", 10));
    Object& barrel = find("Barrel").child(0).child(0);
    run.runTo(60);
    EXPECT_EQ(Manage::barrelsSmashed, 1);

    barrel.send("ObnoviBure");
    // Puts the barrel at 100 + 10 = 110. When the hero passes 100 he has not reached it, so it
    // must look whole; by 115 he has smashed it a second time, and the two smashes together give
    // 40 points.
    find("Things").setX(100);
    run.runTo(100);
    EXPECT_TRUE(barrel.child("Look/Barrel").active());
    EXPECT_FALSE(barrel.child("Look/BarrelBrokenBottom").active());
    run.runTo(115);
    EXPECT_EQ(Manage::barrelsSmashed, 2);
    EXPECT_EQ(Manage::points, 40);
}

// The first contact may cost only the shield. Moving Things to 15 puts the hazard at 25, where the
// hero arrives without a shield and dies, which also ends runTo(30) early. A hazard must add
// neither to the smashed barrels nor to the points.
TEST(Hazard, TakesTheShieldAndAfterItsNextPlacementTheHero) {
    for (const std::string_view kind : {"barrel_tnt", "plant", "spikes"}) {
        isolated([&] {
            SCOPED_TRACE(kind);
            TestRun run(placed("Hazard", fmt::format("props/{}", kind), 10));
            run.hero().activeShield = true;
            run.runTo(16);
            EXPECT_FALSE(run.heroIsDead() || run.hero().activeShield);

            find("Things").setX(15);
            restoreAll(find("Things"));
            run.runTo(30);
            EXPECT_TRUE(run.heroIsDead());
            EXPECT_EQ(Manage::barrelsSmashed + Manage::points, 0);
        });
    }
}

}  // namespace
