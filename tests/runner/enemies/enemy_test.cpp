/*
 * Puts enemies on a track and checks what their deaths pay and count, when they kill, and how they
 * move. In most tests `enemyAt` writes the scene XML, `TestRun` builds the level from it, and
 * `body` and `pose` look the enemy up by name when asked. Outcomes are read from the static
 * counters of `Manage`, so the tests that loop over kinds or missions wrap each pass in
 * `isolated`.
 */
#include "runner/enemies/enemy.h"

#include "../test_run.h"
#include "level/progress/progress_store.h"
#include "runner/view.h"

using namespace runner;
using driver::waitUntil;

namespace {

/// Named as the pool names it.
std::string enemyAt(std::string_view kind, float x, float y = 0) {
    // Only the prefix decides the name: "gorilla_run" becomes a "Gorilla" made from
    // "enemies/gorilla_run", and a kind with another prefix becomes a "Baboon".
    return placed(kind.starts_with("gorilla") ? "Gorilla" : "Baboon", fmt::format("enemies/{}", kind), x, y);
}

Object& body() {
    // Takes the first child of "Things", so the enemy under test has to be the first object placed
    // there.
    return find("Things").child(0).child("Body");
}

std::string_view pose() {
    return body().get<Animator>().currentState();
}

/// Drops the hero on the enemy, wherever that is, and waits for the blow to pay.
bool stomp() {
    // A rise in points is the sign of a hit, so the old total is read before the drop. The hero
    // starts 1.5 units above the centre of the "_BabunNadrlja" collider, which also works for an
    // enemy that has moved. Without a payment in 0.3 seconds the result is false.
    const int before = Manage::points;
    TestRun::dropHeroFrom(Vec2(body().child("_BabunNadrlja").get<Collider2D>().bounds().center()) + Vec2(0, 1.5f));
    return waitUntil([&] { return Manage::points > before; }, 0.3f);
}

using Kills = std::array<int, 6>;

Kills kills() {
    // The order has to match the `Kills` literals in the tests. A flying gorilla is `{0, 0, 0, 1,
    // 1}`: it counts once among all gorillas and once among the flying ones.
    return {Manage::robot_walkKilled, Manage::robot_flyKilled,    Manage::robot_rollKilled,
            Manage::gorillasKilled,   Manage::fly_GorillasKilled, Manage::koplje_GorillasKilled};
}

TEST(Enemy, PaysAndCountsOnceForEachOfItsLives) {
    constexpr Kills kWalker{1}, kGorilla{0, 0, 0, 1};
    const struct {
        std::string_view kind;
        int coins, points;
        Kills kills;
    } enemies[] = {
        {"baboon_patrol", 3, 40, kWalker},      {"gorilla_patrol", 3, 40, kGorilla},
        {"baboon_jump", 4, 50, kWalker},        {"gorilla_jump", 4, 50, kGorilla},
        {"baboon_run", 4, 70, kWalker},         {"gorilla_run", 4, 70, kGorilla},
        {"baboon_run_jump", 5, 80, kWalker},    {"gorilla_run_jump", 5, 80, kGorilla},
        {"baboon_drum", 3, 40, kWalker},        {"gorilla_drum", 3, 40, kGorilla},
        {"baboon_fly", 4, 60, {0, 1}},          {"gorilla_fly", 4, 60, {0, 0, 0, 1, 1}},
        {"baboon_boomerang", 6, 70, {0, 0, 1}}, {"gorilla_spear", 6, 70, {0, 0, 0, 1, 0, 1}},
    };
    for (const auto& enemy : enemies) {
        isolated([&] {
            SCOPED_TRACE(enemy.kind);
            TestRun run(enemyAt(enemy.kind, 30));
            // The counters run on through both lives, so the expected values are multiples:
            // "baboon_fly" pays 4 coins and 60 points at first, and must stand at 8 and 120 after
            // the second stomp.
            for (const int lives : {1, 2}) {
                run.frames(10);
                ASSERT_TRUE(stomp());
                run.frames(4);
                EXPECT_GT(run.hero().body().velocity.y, 20) << "the hero bounces";
                EXPECT_EQ(Manage::coinsCollected, enemy.coins * lives);
                EXPECT_EQ(Manage::points, enemy.points * lives);
                for (size_t i = 0; i < enemy.kills.size(); ++i) EXPECT_EQ(kills()[i], enemy.kills[i] * lives) << i;

                // It is placed again in the middle of its death.
                run.hero().object().setPosition({0, 20, 0});
                // The hero is lifted away first, so that it does not touch the enemy as it
                // returns. Anything left over from the unfinished death would spoil the next pass
                // or the checks after the loop.
                restoreAll(find("Things"));
            }
            run.holdHeroAt({0, 20});
            EXPECT_TRUE(body().child("Baboon").active());
            EXPECT_THAT(std::string(pose()), testing::Not(testing::StartsWith("Death")));
        });
    }
}

TEST(Enemy, KillsAnUnprotectedHeroAfterEveryPlacement) {
    for (const std::string_view kind :
         {"baboon_patrol", "gorilla_run", "gorilla_drum", "baboon_fly", "baboon_boomerang", "gorilla_spear"}) {
        isolated([&] {
            SCOPED_TRACE(kind);
            TestRun run(enemyAt(kind, 30));
            // The enemy dies once before it is placed again, so the second meeting tests one that
            // has been restored and not a fresh one.
            ASSERT_TRUE(stomp());
            run.runTo(90);
            EXPECT_FALSE(body().child("Baboon").active()) << "switched off behind the view";

            // Moving the parent carries the enemy from 30 to 130, ahead of the hero at 90 and
            // short of the 140 it then runs to.
            find("Things").setX(100);
            if (kind == "baboon_fly") find("Things").setY(-3);
            restoreAll(find("Things"));
            run.runTo(140);
            EXPECT_TRUE(run.heroIsDead());
        });
    }
}

TEST(Enemy, ComesAliveInThePoolsAndPiecesOfARealLevel) {
    WholeGame level;
    level.run("boot MainScene");
    StagesParser::currentLevel = 41;  // The runner's.
    level.run("load \"_World 1 Banana\"\nwait 1");
    // Collected once, before the journey. An enemy may be destroyed on the way, which is why the
    // loop tests each reference before using it.
    const auto waiting = findComponents<BabunDogadjaji_new>();

    // The hero is carried along above all harm.
    std::set<const Object*> seen;
    // A kinematic body is not pulled down by gravity, so the position written in each frame holds.
    TestRun::hero().body().setKinematic(true);
    find("Rig").get<Animator>().setEnabled(false);
    for (float x = 0; x < 1500; x += 0.4f) {
        TestRun::hero().object().setPosition({x, 60, 0});
        level.frames();
        for (const auto& enemy : waiting) {
            if (!enemy) continue;
            const Vec3 at = enemy->object().position();
            // Looks only at enemies 18 to 22 units ahead of the hero. At 0.4 units a frame, one
            // that stands still stays in that window for about ten frames. Those parked below -100
            // and those that run are passed over.
            if (at.y < -100 || std::abs(at.x - x - 20) > 2 || enemy->run || enemy->runAndJump) continue;
            ASSERT_TRUE(enemy->child("../Baboon").active() && enemy->get<Collider2D>().live())
                << enemy->object().path();
            seen.insert(&enemy->object());
        }
    }
    // Without this the test would also pass if no enemy ever entered the window. The set holds
    // each object once, so at least eleven different ones are needed.
    EXPECT_GT(seen.size(), 10);
}

TEST(Enemy, CopiedFromATemplateCanWinItsMission) {
    const std::pair<std::string_view, MissionTemplate> missions[] = {{"baboon_fly", {.robot_fly = 1}},
                                                                     {"baboon_boomerang", {.robot_roll = 1}},
                                                                     {"gorilla_spear", {.koplje_gorilla = 1}}};
    for (const auto& mission : missions) {
        isolated([&] {
            SCOPED_TRACE(mission.first);
            TestRun run("", mission.second);
            Object& templates = createObject("Templates");
            // Under an inactive parent the original stays dormant, and only the copy that moves to
            // "Things" takes part.
            templates.setActive(false);
            Object& original = placePrefab(fmt::format("runner/enemies/{}", mission.first), templates);
            if (mission.first.starts_with("gorilla")) original.setName("Gorilla");
            Object& copy = copyObject(original, {30, 0, 0});
            // "Things" is empty in this run, so the copy becomes its first child, where `body` and
            // `stomp` look. It is restored only after it has its place.
            copy.setParent(find("Things"));
            restoreAll(copy);
            run.frames(10);
            ASSERT_TRUE(stomp());
            EXPECT_TRUE(waitUntil([] { return Manage::Instance()->won(); }, 2));
        });
    }
}

TEST(Enemy, DiesOfAProtectedHerosTouch) {
    const struct {
        std::string_view kind;
        // A pointer to the flag that protects the hero, so one loop can raise either the shield or
        // the invincibility.
        bool MonkeyController2D::*protection;
        int points;
    } cases[] = {{"gorilla_drum", &MonkeyController2D::activeShield, 40},
                 {"gorilla_spear", &MonkeyController2D::activeShield, 70},
                 {"gorilla_run", &MonkeyController2D::invincible, 70}};
    for (const auto& touch : cases) {
        isolated([&] {
            SCOPED_TRACE(touch.kind);
            TestRun run(enemyAt(touch.kind, 40));
            run.hero().*touch.protection = true;
            run.runTo(50);
            EXPECT_FALSE(run.heroIsDead());
            // In the two shield cases this shows that the touch used the shield up; in the
            // invincible case it was never raised.
            EXPECT_FALSE(run.hero().activeShield);
            EXPECT_EQ(Manage::points, touch.points);
            EXPECT_EQ(Manage::gorillasKilled, 1);
        });
    }
}

TEST(Enemy, DiesOfASlamsShockWithoutBouncingTheHero) {
    TestRun run(enemyAt("baboon_drum", 6));
    run.holdHeroAt({0, 0});
    // Handed back to physics after being held, so that a bounce would show in its height. The
    // enemy is six units away, which leaves the "Impact" object as the cause of its death.
    run.hero().body().setKinematic(false);
    run.hero().child("Impact").setActive(true);
    run.frames(8);
    EXPECT_EQ(pose(), "Death");
    EXPECT_EQ(Manage::robot_walkKilled, 1);
    EXPECT_LT(run.hero().position().y, 0.2f);
}

TEST(Enemy, WaitsForTheViewAndThenPatrolsOutAndBack) {
    TestRun run(enemyAt("baboon_patrol", 100));
    run.holdHeroAt({50, 0});
    EXPECT_EQ(body().position().x, 100);

    run.hero().object().setX(75);
    ASSERT_TRUE(waitUntil([] { return pose() == "Walking_right"; }, 4));
    // The patrol goes left first: 5 * 2.65 is 13.25, so it turns near 86.75. The change to
    // "Walking_left" then marks its return to 100.
    EXPECT_NEAR(body().position().x, 100 - 5 * 2.65f, 0.4f);
    ASSERT_TRUE(waitUntil([] { return pose() == "Walking_left"; }, 3));
    EXPECT_NEAR(body().position().x, 100, 0.4f);
}

TEST(Enemy, LeapsOnceInsideTheViewAndRunsOnAfterLanding) {
    TestRun run(enemyAt("baboon_run_jump", 30));
    run.hero().state = MonkeyController2D::State::idle;
    run.hero().object().setLayer(Layer("MonkeyShadow"));
    ASSERT_TRUE(waitUntil([] { return pose() == "Jump"; }, 3));
    // The leap depends on the edge of the view and not on the hero: it comes when the enemy is 30
    // units inside the right edge.
    EXPECT_NEAR(body().position().x, rightOfView() - 30, 0.5f);
    EXPECT_FLOAT_EQ(body().get<Body2D>().velocity.x, -11.9f);
    EXPECT_EQ(body().get<Body2D>().velocity.y, 43);
    ASSERT_TRUE(waitUntil([] { return pose() == "Running"; }, 1.3f));
    // Here the wait has to run out: a second leap within a second of landing is the failure.
    EXPECT_FALSE(waitUntil([] { return pose() == "Jump"; }, 1));
}

TEST(OlderEnemy, SparesOnlyAShieldedHero) {
    TestRun run(placed("Baboon", "enemies/older_baboon", 20));
    // The same flag saves the hero from "gorilla_run" in the test above, but this enemy kills in
    // spite of it.
    run.hero().invincible = true;
    run.runTo(30);
    EXPECT_TRUE(run.heroIsDead());
    EXPECT_EQ(run.run("print state Carrier/Body"), "Strike_1\n");
}

}  // namespace
