/*
 * Puts the heroes of two older scenes through one shared set of tests, then checks what is
 * particular to each. `Course` boots a scene, finds the hero by its tag and waits until it is
 * moving; its other methods steer it or wait for it. Each `TEST_P` runs once for each scene name,
 * while the last two tests name their scene themselves. A restart of the level replaces the hero,
 * so its reference has to be fetched again.
 */
#include "runner/legacy/older_monkey.h"

#include "level/manager/level_manager.h"
#include "level/progress/progress_store.h"
#include "support/whole_game.h"

using namespace runner;
using State = MonkeyController2D::State;

namespace {

constexpr const char* kBackup = "older_runner";
constexpr const char* kOldest = "oldest_runner";
constexpr Vec2 kSky{900, 500};  // A pixel with no button.

/// One of the two scenes, with its hero under way.
class Course : public WholeGame {
public:
    explicit Course(std::string_view scene) {
        run(fmt::format("boot {}", scene));
        // The hero exists only once the scene has booted. Waiting for 0.5 then makes sure that it
        // is under way before a test begins.
        hero = findTagged("Monkey").get<OlderMonkey>();
        runTo(0.5f);
    }

    void runTo(float x) {
        ASSERT_TRUE(driver::waitUntil([&] { return hero->position().x >= x; }, 15)) << x;
    }
    bool reaches(State state, float within) {
        return driver::waitUntil([&] { return hero->state == state; }, within);
    }

    // Measured from the "Course" object, so the result does not depend on where the scene puts its
    // ground.
    float height() const { return hero->position().y - find("Course").position().y; }

    void skipTo(float x) {
        // Changes x alone, and two frames pass so that the game can react to the new place.
        hero->object().setX(x);
        frames(2);
    }

    void jump(float seconds) {
        driver::press(kSky);
        wait(seconds);
        driver::release();
    }

    Ref<OlderMonkey> hero;
};

class OlderHeroes : public testing::TestWithParam<const char*> {
protected:
    // Members are initialised in this order, and `hero` refers to an object that `course` has
    // loaded, so `course` must stay first.
    Course course{GetParam()};
    OlderMonkey& hero = *course.hero;
};

}  // namespace

TEST_P(OlderHeroes, SpendTheShieldOnAHazardForGood) {
    course.runTo(40);
    EXPECT_TRUE(hero.activeShield);
    // The barrel is already broken while the shield is still up, so it is the later spikes that
    // use the shield.
    EXPECT_TRUE(find("Barrel/Look").child("BarrelBrokenBottom").active());
    course.runTo(100);
    EXPECT_FALSE(hero.activeShield);
    EXPECT_FALSE(find("First Spikes/Points").get<Collider2D>().enabled());
}

TEST_P(OlderHeroes, FailTheLevelWithoutAnOfferHoweverTheyDie) {
    // The passes are not isolated: the second plays in the level that restarted after the first
    // death, which is why the hero is looked up afresh.
    for (const bool inTheAir : {false, true}) {
        ASSERT_TRUE(driver::waitUntil([] { return findTagged("Monkey").position().x > 1; }, 15));
        course.hero = findTagged("Monkey").get<OlderMonkey>();
        course.skipTo(inTheAir ? 108.5f : 104);
        // A press released at once is enough to have the hero off the ground when it dies.
        if (inTheAir) course.jump(0);
        ASSERT_TRUE(course.reaches(State::wasted, 1));
        EXPECT_EQ(course.hero->animator->currentState(), inTheAir ? "Spike_death" : "Death1");
        EXPECT_FALSE(find("Pause").get<Collider3D>().enabled());
        EXPECT_TRUE(driver::waitUntil([&] { return !course.hero; }, 4)) << "the level starts again by itself";
    }
}

TEST_P(OlderHeroes, HangOnAVineUntilATapOnTheRight) {
    course.skipTo(140);
    course.jump(0.3f);
    ASSERT_TRUE(course.reaches(State::lijana, 1));
    // This hero has no time limit on the vine, unlike the one that lets go within 0.7 seconds.
    // Only the place of the tap counts: x 300 leaves it hanging and x 900 frees it.
    course.wait(2);
    driver::tapAt({300, 500});
    EXPECT_EQ(hero.state, State::lijana);
    driver::tapAt(kSky);
    EXPECT_TRUE(course.reaches(State::running, 3));
}

TEST_P(OlderHeroes, NeedALongerSwipeToSlam) {
    course.jump(0.3f);
    driver::press(kSky);
    // An eighth of 720 is 90 pixels. That much does nothing, and 91 starts the slam.
    driver::move(kSky - Vec2(0, 720 / 8));
    course.frames(2);
    EXPECT_NE(hero.animator->currentState(), hero.swoosh_State);
    driver::move(kSky - Vec2(0, 720 / 8 + 1));
    course.frames(3);
    EXPECT_LT(hero.body().velocity.y, -20);
    // The flag stays unset even in a slam, so the test judges by the falling speed.
    EXPECT_FALSE(hero.isSliding);
}

TEST_P(OlderHeroes, RunOnAfterATapThatCannotLiftThem) {
    // Without the ability the press still leads to `jumped`, but the hero does not rise and must
    // be running again within half a second.
    hero.KontrolisaniSkok = false;
    driver::press(kSky);
    EXPECT_EQ(hero.state, State::jumped);
    driver::release();
    EXPECT_TRUE(course.reaches(State::running, 0.5f));
    EXPECT_LT(course.height(), 0.1);
}

TEST_P(OlderHeroes, IgnoreATapOnThePauseButton) {
    driver::press(*driver::findTapPoint("Pause Button"));
    EXPECT_EQ(hero.state, State::running);
}

TEST_P(OlderHeroes, AreHeldByALedgeOnlyFromTheGround) {
    course.addAsset(
        "prefabs/ledge.xml",
        R"(<prefab><object tag="GrabLedge"><BoxCollider2D size="2 60" isTrigger="true"/></object></prefab>)");
    Object& passed = placePrefab("ledge");
    Object& held = placePrefab("ledge");
    // The jump takes the hero over the ledge at 12. It is back on the ground for the one at 30,
    // whose trigger begins at 29.
    passed.setX(12);
    held.setX(30);
    course.jump(0.2f);
    course.runTo(29);
    course.wait(0.3f);
    EXPECT_FALSE(passed.get<Collider2D>().enabled());
    EXPECT_LT(hero.position().x, 32) << "it would have run five units";
}

TEST_P(OlderHeroes, RunOnFromALedgeOnlyOnceAboveIt) {
    course.jump(0.2f);
    // The climb is started by hand with a chosen target. With "Platform" the hero stays `jumped`;
    // with "Course", which lies at its feet, it goes on running.
    hero.startRoutine(hero.ClimbLedge(find("Platform"), 0));
    course.frames(2);
    EXPECT_EQ(hero.state, State::jumped);
    hero.startRoutine(hero.ClimbLedge(find("Course"), 0));
    course.frames(2);
    EXPECT_EQ(hero.state, State::running);
}

// The scene name doubles as the test name, for which GoogleTest takes only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Both, OlderHeroes, testing::Values(kBackup, kOldest),
                         [](const auto& test) { return std::string(test.param); });

TEST(OlderBackupHero, ScoresPickupsThatSoonReturnAndBanksNothing) {
    Course course(kBackup);
    course.runTo(38);
    // Both totals are read at 38, before the pickups that lie ahead of 46, so only their effect is
    // compared.
    const int points = Manage::points;
    const int bananas = StagesParser::currentBananas;
    course.runTo(46);
    EXPECT_EQ(Manage::points, points + 200);
    EXPECT_EQ(StagesParser::currentBananas, bananas);
    EXPECT_FALSE(tryFind("Banana_collect"));
    course.wait(1.5f);
    EXPECT_TRUE(tryFind("Banana_collect"));
    EXPECT_TRUE(tryFind("Shield_collect"));
}

TEST(OlderOldestHero, ClimbsTheLedgeAndNeverSeesAPowerUpAgain) {
    Course course(kOldest);
    EXPECT_NEAR(course.height(), 0, 0.05);
    course.runTo(100);
    EXPECT_FALSE(tryFind("Banana_Shield"));
}
