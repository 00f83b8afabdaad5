#include "level/level_game.h"
#include "level/road3d/course_distance.h"

namespace level {
namespace {

using enum MissionKind;
using testing::HasSubstr;

/// A goal, two diamonds, a hero whose collider hangs below its body and a stranger, both moved by hand.
constexpr std::string_view kCamera =
    R"(<object name="Main Camera" tag="MainCamera" position="0 0 -10"><Camera layers="Default"/></object>)";

// The two bodies wait at z 30 and -30, off the line on which the goal and the diamonds lie, so
// nothing is touched until a test moves one of them.
constexpr std::string_view kCourse = R"(
  <object name="Goal" prefab="level/course_goal" position="40 0 0"/>
  <object name="Red" prefab="level/course_diamond" colour="red" position="10 0 0"/>
  <object name="Green" prefab="level/course_diamond" colour="green" position="20 0 0"/>
  <object name="Runner" tag="Player" position="0 0 30">
    <Body3D kinematic="true"/>
    <object name="Capsule"><CapsuleCollider radius="0.35" height="1.2" center="0 0.6 0"/></object>
  </object>
  <object name="Stranger" position="0 0 -30"><Body3D kinematic="true"/><SphereCollider radius="0.5"/></object>)";

// Sets the body down at the place at once, so it touches nothing on the way: from 10 to 40 the
// diamond at 20 stays where it is. The frames give the physics time to report the contact.
void moveTo(std::string_view name, float x, LevelGame& game) {
    find(name).setPosition({x, 0.5f, 0});
    game.frames(3);
}

TEST(CourseGoal, WinsTheLevelOnceWhenTheHeroReachesIt) {
    // A distance of 500 is out of reach here, so a win can come from the goal alone.
    LevelGame game({.targets = {{Distance, 500}}, .levelScene = fmt::format("{}{}", kCamera, kCourse)});
    game.start();
    // The stranger has a body and a collider like the runner but lacks the "Player" tag, so its
    // contact must not count.
    moveTo("Stranger", 40, game);
    EXPECT_FALSE(game.manager().won());

    moveTo("Runner", 40, game);
    EXPECT_TRUE(game.manager().won());
    EXPECT_FALSE(find("Goal").get<Collider3D>().enabled());
    EXPECT_EQ(std::ranges::count(game.calls(), "stop"), 1);
}

TEST(CourseGoal, AndDiamondsCountNothingForAFallenHero) {
    LevelGame game({.targets = {{Distance, 500}}, .levelScene = fmt::format("{}{}", kCamera, kCourse)});
    game.start();
    dynamic_cast<StandIn&>(*Hero::current).dead = true;
    moveTo("Runner", 10, game);
    moveTo("Runner", 40, game);
    EXPECT_TRUE(find("Red").active());
    EXPECT_FALSE(game.manager().won());
}

TEST(CourseDiamond, CountsForItsColourAndForDiamondsOfAnyColour) {
    LevelGame game({.targets = {{Diamonds, 2}, {RedDiamonds, 1}}, .levelScene = fmt::format("{}{}", kCamera, kCourse)});
    game.start();
    moveTo("Stranger", 10, game);
    EXPECT_TRUE(find("Red").active());

    // One red diamond moves both missions: it is the first of two in any colour and the one red
    // that is asked for. The level stays open until the green one brings the first mission to two.
    moveTo("Runner", 10, game);
    EXPECT_FALSE(tryFind("Red"));
    EXPECT_EQ(Manage::points, 50);
    EXPECT_EQ(textOf("Mission1/TextField Mission1/Field/Number"), "1/2");
    EXPECT_EQ(textOf("Mission2/TextField Mission2/Field/Number"), "1/1");
    EXPECT_FALSE(game.manager().won());

    moveTo("Runner", 20, game);
    EXPECT_EQ(Manage::greenDiamonds, 1);
    EXPECT_TRUE(game.manager().won());
}

TEST(CourseDistance, CountsTheCamerasWayAlongXInFoursAndWinsTheMission) {
    LevelGame game({.targets = {{Distance, 3}},
                    .levelScene = fmt::format(R"({}<object name="Measure"><CourseDistance/></object>)", kCamera)});
    game.start();
    Object& camera = find("Main Camera");
    const float start = camera.position().x;
    // The way is divided by four and cut towards zero: 10.9 / 4 = 2.7 shows 2, and -7.9 / 4 =
    // -1.97 shows -1 where rounding down would give -2. The shift of 12 gives 3 and wins, so it
    // has to come last.
    for (const auto& [shift, shown] : {std::pair(10.9f, "2"), {3.9f, "0"}, {-7.9f, "-1"}, {12, "3"}}) {
        camera.setX(start + shift);
        game.frames();
        EXPECT_EQ(textOf("Mission1/TextFieldSplit Mission1/Field/Current Number"), shown) << shift;
    }
    EXPECT_TRUE(game.manager().won());
}

/// A short course of the kit: straight road from the origin to x = 96, with a diamond and the goal at its end.
constexpr std::string_view kTestCourse = R"(<prefab>
  <object name="Test Course">
    <repeat with="x" in="0; 24; 48; 72">
      <object name="Road {index}" position="{x} 0 0">
        <MeshRenderer mesh="courses/kit/Straight" lit="false"/>
        <MeshCollider mesh="courses/kit/Straight_collision" material="Grass, 0, 0"/>
      </object>
    </repeat>
    <object name="Diamond" prefab="level/course_diamond" colour="green" position="30 0 0"/>
    <object name="Goal" prefab="level/course_goal" position="90 0 0"/>
  </object>
</prefab>)";

/// A level of the fast hero's on the test course, or with no course text on the shipped course of that name.
struct KelvaneLevel : LevelGame {
    explicit KelvaneLevel(std::map<MissionKind, int> targets, std::string_view course = kTestCourse,
                          std::string courseName = "banana")
        : LevelGame({.targets = std::move(targets),
                     .withHero = false,
                     .hero = "kelvane",
                     .course = courseName,
                     .levelScene = R"(<object name="Rig Placer"><RigPlacer/></object>)"}) {
        // The course text has to be in place before start, which loads the level. An empty text
        // adds nothing, and the shipped course of that name is used.
        if (!course.empty()) addAsset(fmt::format("prefabs/kelvane/courses/{}.xml", courseName), course);
        start();
    }
};

TEST(KelvaneLevels, PlaceOneHeroOnTheLevelsCourseWhoRunsItForTheMissions) {
    KelvaneLevel game({{Distance, 5}, {GreenDiamonds, 1}});
    ASSERT_EQ(findAllTagged("Player").size(), 1);
    EXPECT_TRUE(Hero::current);
    EXPECT_TRUE(find("Kelvane/Course/Road 0").active());

    // Five fours are 20 units, and the diamond lies at 30 on the same straight road, so this one
    // run has to serve both missions.
    game.run("stick 0 1\nwait 1.5");
    EXPECT_GE(std::stoi(textOf("Mission1/TextFieldSplit Mission1/Field/Current Number")), 5) << "the run is measured";
    EXPECT_EQ(Manage::greenDiamonds, 1);
    EXPECT_TRUE(game.manager().won()) << "both missions are done";
}

TEST(KelvaneLevels, WaitAtTheStartOfEveryShippedCourseUntilTheStickIsPushed) {
    // The roads' crown lies a little below where the stage kit places the hero.
    for (const char* course : {"banana", "banana_boss", "savanna", "savanna_boss", "jungle", "jungle_boss", "temple",
                               "temple_boss", "volcano", "volcano_boss", "ice", "ice_boss"}) {
        KelvaneLevel game({{Distance, 500}}, "", course);
        const Object& hero = findTagged("Player");
        // Start has waited past the opening of the door, yet the hero must still stand at x 2. The
        // five seconds after this would show a slow drift to the side.
        EXPECT_NEAR(hero.position().x, 2, 0.01f) << course << ": the door has opened";
        game.run("wait 5");
        EXPECT_NEAR(hero.position().z, 0, 0.01f) << course << ": he keeps to the crown of the road";
        EXPECT_EQ(hero.get<Animator>().currentState(), "Idle") << course;
        game.run("stick 0 1\nwait 1\nstick-release");
        EXPECT_GT(hero.position().x, 10) << course;
    }
}

TEST(KelvaneLevels, AreWonAtTheGoalWhenAMissionIsStillOpen) {
    // The road ends at x 96, which is about 24 in the units of the mission. The 500 can't be
    // reached, so the win has to come from the goal at 90.
    KelvaneLevel game({{Distance, 500}});
    game.run("stick 0 1\nwait 4");
    EXPECT_TRUE(game.manager().won());
}

TEST(KelvaneLevels, StartAgainOnceAfterADeathWithOneHeroAtTheStart) {
    KelvaneLevel game({{Distance, 500}});
    // The long wait covers the death and the restart. The single advert in the log then shows that
    // the level was restarted once, and the heroes are looked up after it.
    game.run("stick 0 1\nwait 1\nstick-release\nsend Player DoDamageOrDie\nwait 10");
    EXPECT_EQ(game.logged("Showing Ad"), 1);
    const std::vector<Object*> heroes = findAllTagged("Player");
    ASSERT_EQ(heroes.size(), 1);
    EXPECT_LT(heroes[0]->position().x, 3);
    EXPECT_FALSE(game.manager().won());
    game.run("stick 0 1\nwait 1");
    EXPECT_GT(heroes[0]->position().x, 10);
}

TEST(KelvaneLevels, AreWonByTheBotThroughTheStickAndButtons) {
    // The fast hero's test course, with its climb, walls, rails across a pit and rope.
    KelvaneLevel game({{Distance, 500}}, R"(<prefab><object name="Trial" prefab="kelvane/test_course"/></prefab>)");
    // The bot gets 60 to finish. The line about a rail must be logged exactly once, so the check
    // also covers how he crosses the pit.
    game.run("autoplay 60");
    EXPECT_TRUE(game.manager().won());
    EXPECT_EQ(game.logged("for a rail"), 1) << "onto the rails across the pit";
}

}  // namespace
}  // namespace level
