/*
 * Sets enemies before the hero and follows them from seeing him, through being struck and knocked
 * away, to the burst. The enemies are written by enemyAt, with extra fields as attributes, and
 * most stages add kFoeTemplates. A burst shows as an object that bursts() counts, which also lets
 * a shot be counted when the burst is given as its projectile. Several tests set a velocity by
 * hand after a strike, to get a known flight in place of the knock.
 */
#include "foes_stage.h"
#include "level/manager/level_manager.h"

namespace kelvane {
namespace {

/// A sensing-only robot six units ahead of the hero, facing it.
HeroStage robotAhead(std::string_view fields = "") {
    // Turned by 180 degrees the robot looks along -z, towards a hero at the origin.
    return HeroStage(enemyAt("Rotor", "Robot", {0, 0, 6}, 180, fields) + std::string(kFoeTemplates), foes());
}

// Looks the robot up by name on each call, so it suits the time while the object exists; after the
// burst the tests ask tryFind instead.
Rotor& robot() {
    return find("Robot").get<Rotor>();
}

TEST(Enemy, SeesTheHeroOnlyInsideItsConeAndRange) {
    // The robot stands at z 6, so a hero at z -4 is 10 away and just out of range, and one at -3.9
    // is 9.9 away and seen. Sideways, 2.0 over 5.5 is 20 degrees and 2.6 over 5.5 is 25, so the
    // edge of the cone lies between them.
    const struct {
        Vec3 hero;
        std::string_view fields;
        bool seen;
    } cases[] = {
        {{0, 0, 0}, "", true},
        {{0, 0, -4}, "", false},  // exactly at its view range of 10
        {{0, 0, -3.9f}, "", true},
        {{2.0f, 0, 0.5f}, "", true},   // 20 degrees off its forward direction
        {{2.6f, 0, 0.5f}, "", false},  // 25 degrees off
        {{0, 0, 9}, "", false},        // behind it
        {{0, 0, 0}, R"(enemyType="Passive")", false},
    };
    for (const auto& each : cases) {
        HeroStage stage = robotAhead(each.fields);
        // With gravity off and the hero kinematic neither falls nor is pushed, which keeps the
        // distances and angles as the table gives them.
        robot().object().get<Body3D>().useGravity = false;
        stage.hero().rigidbody->setKinematic(true);
        stage.hero().object().setPosition(each.hero);
        stage.game.frames(2);
        EXPECT_EQ(static_cast<bool>(robot().target), each.seen)
            << "hero at " << each.hero.x << " " << each.hero.z << " " << each.fields;
    }
}

TEST(Enemy, StruckByTheHeroFliesASecondThenBurstsAndCountsOneKill) {
    HeroStage stage = robotAhead();
    stage.game.frames(2);
    // The kill count is static and may hold kills from earlier tests, so the check is for one more
    // than this.
    const int kills = Manage::robot_walkKilled;
    // The hero has to be aiming at the robot beforehand, or the empty list after the strike would
    // prove nothing.
    ASSERT_EQ(stage.hero().targets.size(), 1u);
    robot().TakeDamage(stage.hero().object());
    EXPECT_FALSE(robot().isAlive);
    // Read before a frame runs, so neither gravity nor drag has changed the knock. At 45 degrees a
    // speed of 20 is about 14.1 up and 14.1 along z.
    const Vec3 knock = robot().rigidbody->velocity;
    EXPECT_NEAR(glm::length(knock), 20, 0.01f);
    EXPECT_NEAR(knock.y, knock.z, 0.01f) << "45 degrees up, straight away from the hero";
    EXPECT_TRUE(stage.hero().targets.empty()) << "the hero no longer homes onto the flying wreck";
    stage.game.wait(0.9f);
    EXPECT_TRUE(find("Robot").active()) << "still flying";
    EXPECT_EQ(bursts(), 0);
    stage.game.wait(0.2f);
    EXPECT_FALSE(tryFind("Robot")) << "its health switched it off";
    EXPECT_EQ(bursts(), 1);
    EXPECT_EQ(Manage::robot_walkKilled, kills + 1);
    EXPECT_EQ(Manage::gorillasKilled, 0);
}

TEST(Enemy, BurstsAtOnceWhenInstantOrStruckByAnythingButTheHero) {
    const struct {
        std::string_view fields;
        bool byHero;
    } cases[] = {{R"(isInstantDestroy="true")", true}, {"", false}};
    for (const auto& each : cases) {
        HeroStage stage = robotAhead(each.fields);
        stage.game.frames(2);
        Rotor& struck = robot();
        struck.TakeDamage(each.byHero ? stage.hero().object() : find("Floor"));
        // Checked with no frame in between: the burst has to happen within TakeDamage itself, with
        // no flight before it.
        EXPECT_FALSE(struck.object().activeSelf()) << each.fields;
        EXPECT_EQ(bursts(), 1) << each.fields;
    }
}

TEST(Enemy, AChainKnockFliesAtTheNextEnemyBehindIt) {
    HeroStage stage(enemyAt("Rotor", "Robot", {0, 0, 6}, 180, R"(isChainDestroy="true")") +
                        enemyAt("Rotor", "Next", {1, 0, 11}, 180) + std::string(kFoeTemplates),
                    foes());
    stage.game.frames(2);
    const Vec3 from = robot().object().position();
    const Vec3 to = find("Next").position();
    robot().TakeDamage(stage.hero().object());
    // The direction to the next enemy is made a unit vector before the upward part is added, so
    // the knock rises at 45 degrees whatever the distance. Here it comes to roughly (2.8, 14.1,
    // 13.9).
    const Vec3 expected = normalized(normalized(to - from) + kUp) * 20.0f;
    EXPECT_NEAR(glm::length(robot().rigidbody->velocity - expected), 0, 0.01f);
}

TEST(Enemy, BurstingRewardsTheHeroWithRingEnergy) {
    HeroStage stage = robotAhead();
    stage.game.frames(2);
    // Starts at 50, so the gain of 2 can be told apart from a refill.
    stage.hero().ringEnergy = 50;
    robot().Explode();
    EXPECT_EQ(stage.hero().ringEnergy, 52);
}

TEST(Enemy, ARouteOfOnePointKeepsHeadingForIt) {
    HeroStage stage(enemyAt("Crelk", "Roller", {0, 0, 20}, 0, R"(movementType="Waypoint" waypoint="/Route")") +
                        R"(<object name="Route"><object name="Only" position="0 0 24"/></object>)" +
                        std::string(kFoeTemplates),
                    foes());
    stage.game.wait(3);
    Crelk& roller = find("Roller").get<Crelk>();
    // There is no second point, so the index must stay at 0 and not step past the end of the
    // route.
    EXPECT_EQ(roller.waypointIndex, 0);
    EXPECT_LT(glm::length(roller.object().position() - Vec3(0, 0, 24)), 1.5f);
}

TEST(EnemyBrawler, AKnockedFighterBurstsTheEnemyItFliesInto) {
    HeroStage stage(enemyAt("EnemyBrawler", "Fighter", {0, 0, 6}, 180, R"(enemyType="Passive")") +
                        enemyAt("Rotor", "Bystander", {0, 0, 12}, 180, R"(enemyType="Passive")") +
                        std::string(kFoeTemplates),
                    foes());
    stage.game.frames(2);
    EnemyBrawler& fighter = find("Fighter").get<EnemyBrawler>();
    Object& bystander = find("Bystander");
    fighter.TakeDamage(stage.hero().object());
    // Replaces the rising knock with level flight at the bystander, 6 units on, which takes about
    // 0.3 s.
    fighter.rigidbody->velocity = {0, 0, 20};
    stage.game.frames(30);
    EXPECT_FALSE(bystander.activeSelf());
    EXPECT_FALSE(fighter.object().activeSelf()) << "both burst at once, well before the second of flight";
    EXPECT_EQ(bursts(), 2);
}

TEST(EnemyPindlop, LoadsAMissileOnEachRailAndFiresBoth) {
    // Brings its own Templates, which need a missile beside the burst; kFoeTemplates is left out
    // so that the name is not there twice.
    HeroStage stage(enemyAt("EnemyPindlop", "Crab", {0, 0, 20}, 180, R"(missile="/Templates/Missile")") +
                        R"(<object name="Templates" active="false"><object name="Burst"/>
                             <object name="Missile" tag="Missile"><Body3D useGravity="false"/><SphereCollider radius="0.1"/>
                               <PindlopMissile isHoming="false"/></object>
                           </object>)",
                    foes());
    Object& crab = find("Crab");
    createObject("Rail L", crab).setLocalPosition({0.6f, 2.2f, 0});
    createObject("Rail R", crab).setLocalPosition({-0.6f, 2.2f, 0});
    stage.game.frames(2);
    EnemyPindlop& pindlop = crab.get<EnemyPindlop>();
    // The rails are set before SpawnMissile, which hangs a missile on each; Shot then has to take
    // both off again so that they fly free of the crab.
    pindlop.missilePointL = crab.child("Rail L");
    pindlop.missilePointR = crab.child("Rail R");
    pindlop.SpawnMissile();
    ASSERT_TRUE(pindlop.missileL && pindlop.missileR);
    EXPECT_EQ(pindlop.missileL->parent().get(), &crab.child("Rail L"));
    pindlop.Shot();
    EXPECT_FALSE(pindlop.missileL->parent());
    EXPECT_FALSE(pindlop.missileR->parent());
    EXPECT_TRUE(pindlop.missileL->get<PindlopMissile>().shot);
}

TEST(SimpleEnemy, BumpsTheHeroButNotOnceStruck) {
    for (const bool struck : {false, true}) {
        HeroStage stage(
            enemyAt("SimpleEnemy", "Bumper", {0, 0, 1.5f}, 180, R"(enemyType="Passive")") + std::string(kFoeTemplates),
            foes());
        stage.hero().rings() = 5;
        SimpleEnemy& bumper = find("Bumper").get<SimpleEnemy>();
        stage.game.frames(1);
        if (struck) {
            bumper.TakeDamage(stage.hero().object());
            // Both runs get the same speed towards the hero, so having been struck is the one
            // difference between them.
            bumper.rigidbody->velocity = {0, 0, -10};
        } else {
            bumper.rigidbody->velocity = {0, 0, -10};
        }
        stage.game.frames(10);
        EXPECT_EQ(stage.state() == "StateHurt", !struck) << (struck ? "struck" : "alive");
        EXPECT_EQ(bumper.stateMachine.currentStateName() == "StateAttackSuccess", !struck)
            << "a struck robot keeps the knock that it was given";
    }
}

TEST(EnemyZumbraLite, SkipsTheShotWhenTheHeroHasLeftItsView) {
    // The shooter faces +z with the hero behind it, so it finds no target. Its shot is the burst
    // template, so bursts() would count one fired.
    HeroStage stage(
        enemyAt("EnemyZumbraLite", "Shooter", {0, 0, 30}, 0, R"(shot="/Templates/Burst" shotPosition="Target")") +
            std::string(kFoeTemplates),
        foes());
    stage.game.frames(2);
    EnemyZumbraLite& shooter = find("Shooter").get<EnemyZumbraLite>();
    ASSERT_FALSE(shooter.target);
    // Called by hand with no target, as when the hero slips away after the attack has begun; it
    // must return without making a shot.
    shooter.Shot();
    EXPECT_EQ(bursts(), 0);
}

}  // namespace
}  // namespace kelvane
