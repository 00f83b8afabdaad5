#include "level/level_game.h"
#include "level/road3d/course_distance.h"

namespace level {
namespace {

using enum MissionKind;

/// A goal, two diamonds, a hero whose collider hangs below its body and a stranger, both moved by hand.
constexpr std::string_view kCourse = R"(
  <object name="Goal" prefab="level/course_goal" position="40 0 0"/>
  <object name="Red" prefab="level/course_diamond" colour="red" position="10 0 0"/>
  <object name="Green" prefab="level/course_diamond" colour="green" position="20 0 0"/>
  <object name="Runner" tag="Player" position="0 0 30">
    <Body3D kinematic="true"/>
    <object name="Capsule"><CapsuleCollider radius="0.35" height="1.2" center="0 0.6 0"/></object>
  </object>
  <object name="Stranger" position="0 0 -30"><Body3D kinematic="true"/><SphereCollider radius="0.5"/></object>)";

void moveTo(std::string_view name, float x, LevelGame& game) {
    find(name).setPosition({x, 0.5f, 0});
    game.frames(3);
}

TEST(CourseGoal, WinsTheLevelOnceWhenTheHeroReachesIt) {
    LevelGame game({.targets = {{Distance, 500}}, .levelScene = std::string(kCourse)});
    game.start();
    moveTo("Stranger", 40, game);
    EXPECT_FALSE(game.manager().won());

    moveTo("Runner", 40, game);
    EXPECT_TRUE(game.manager().won());
    EXPECT_FALSE(find("Goal").get<Collider3D>().enabled());
    EXPECT_EQ(std::ranges::count(game.calls(), "stop"), 1);
}

TEST(CourseDiamond, CountsForItsColourAndForDiamondsOfAnyColour) {
    LevelGame game({.targets = {{Diamonds, 2}, {RedDiamonds, 1}}, .levelScene = std::string(kCourse)});
    game.start();
    moveTo("Stranger", 10, game);
    EXPECT_TRUE(find("Red").active());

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
    LevelGame game({.targets = {{Distance, 3}}, .levelScene = R"(<object name="Measure"><CourseDistance/></object>)"});
    game.start();
    Object& camera = find("Main Camera");
    const float start = camera.position().x;
    for (const auto& [shift, shown] : {std::pair(10.9f, "2"), {3.9f, "0"}, {-7.9f, "-1"}, {12, "3"}}) {
        camera.setX(start + shift);
        game.frames();
        EXPECT_EQ(textOf("Mission1/TextFieldSplit Mission1/Field/Current Number"), shown) << shift;
    }
    EXPECT_TRUE(game.manager().won());
}

}  // namespace
}  // namespace level
