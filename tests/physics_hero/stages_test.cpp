/*
 * Plays courses and stages of the roller game in a whole running game and checks where the hero,
 * the rings and the scenes stand afterwards. A WholeGame comes first; then load() places prefabs
 * under chosen names, or run() follows a script of commands. Objects are looked up by path or tag,
 * so the names in the loaded text must match the paths asked for. The bot tests hand control to
 * bot::playRoller, which reports deaths and seconds through its arguments.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include <map>

#include "bot/roller_pilot.h"
#include "bot/skill.h"
#include "physics_hero/hurt/hurt_control.h"
#include "physics_hero/interaction/objects_interaction.h"
#include "support/whole_game.h"

using namespace platform;
using namespace roller;

namespace {

constexpr std::string_view kIslands[] = {"banana", "savanna", "jungle", "temple", "volcano", "ice"};

TEST(Courses, EachIsPlayedFromItsStartToItsGoalInFortyFiveToNinetySecondsWithoutADeath) {
    for (const std::string_view island : kIslands) {
        WholeGame game;
        game.load(fmt::format(R"(<object name="Course" prefab="roller/courses/{}"/>
                                 <object name="Rig" prefab="roller/rig"/>
                                 <edit path="Course/Goal"><object name="Goal Ring" prefab="roller/goal_ring"/></edit>)",
                              island));
        game.frames(30);
        int deaths = 0;
        float seconds = 0;
        // The limit of 150 s lies well above the 90 s allowed below, so a slow run can still reach
        // the goal and then fail on its time.
        EXPECT_TRUE(bot::playRoller(150, deaths, seconds)) << island;
        EXPECT_EQ(scenes().currentName(), "StageCompleteScreen") << island;
        EXPECT_EQ(deaths, 0) << island;
        EXPECT_THAT(seconds, testing::AllOf(testing::Ge(45), testing::Le(90))) << island;
    }
}

TEST(Courses, TheBotTakesFewerRingsTheLessItsSkillAttendsToThemAndDiesNoMoreForThat) {
    std::map<std::string_view, size_t> ringsTaken;
    for (const bot::Skill& skill : bot::kSkills) {
        bot::skill = skill;
        WholeGame game;
        game.load(R"(<object name="Course" prefab="roller/courses/jungle"/><object name="Rig" prefab="roller/rig"/>)");
        game.frames(30);
        const size_t rings = findAllTagged("Ring").size();
        int deaths = 0;
        float seconds = 0;
        bot::playRoller(30, deaths, seconds);  // Well short of the goal, where the course would go.
        EXPECT_EQ(deaths, 0) << skill.name;
        ringsTaken[skill.name] = rings - findAllTagged("Ring").size();
    }
    // bot::skill is global and outlives the test; left alone, later tests in the process would
    // play with the loop's last skill.
    bot::skill = bot::kSkills[0];
    // These names must match those in bot::kSkills, as operator[] yields 0 for a name that is not
    // there. Good and middling may tie; weak has to be strictly lower.
    EXPECT_GE(ringsTaken["good"], ringsTaken["middling"]);
    EXPECT_GT(ringsTaken["middling"], ringsTaken["weak"]) << ringsTaken["weak"];
}

TEST(Courses, StartAtTheOriginWithAllTheirFloorAboveTheSea) {
    for (const std::string_view island : kIslands) {
        WholeGame game;
        game.load(fmt::format(R"(<object name="Course" prefab="roller/courses/{}"/>)", island));
        const std::vector<Object*> path = find("Course/Path").children();
        // Stops the whole test, not just this island, because front() on an empty vector is
        // undefined.
        ASSERT_FALSE(path.empty()) << island;
        EXPECT_EQ(path.front()->position(), Vec3(0)) << island;
        for (const Object* point : path) {
            EXPECT_GE(point->position().y, 0) << island << " at " << point->name();
        }
        EXPECT_GT(find("Course/Goal").position().x, 1000) << island << ": the goal stands at the far end, along +x";
    }
}

TEST(Stages, OneWithoutALevelManagerOpensAgainOnceItsHeroHasDied) {
    WholeGame game;
    game.run("boot \"Palm Cove\"\nframes 30");
    // Keeps hold of the first hero itself. A new lookup by the same path would find its successor,
    // and the reopening would go unnoticed.
    const Ref<Object> first = find("Rig/Hero");
    first->get<HurtControl>().isDead = true;
    game.run("frames 90");
    EXPECT_FALSE(first) << "the stage was opened again";
    EXPECT_EQ(scenes().currentName(), "Palm Cove");
    EXPECT_FALSE(find("Rig/Hero").get<HurtControl>().isDead);
    game.run("frames 90");
    EXPECT_EQ(scenes().loaded().size(), 1u);
}

TEST(Stages, OneOpenedFromTheStageSelectAnswersTheStickAndCountsTheRingsTaken) {
    WholeGame game;
    // Full stick up for two seconds; seen through the stage's camera that means along +x, the way
    // the course runs.
    game.run("boot StageSelect\nwait 1\ntap \"Palm Cove\"\nuntil-scene \"Palm Cove\" 10\nwait 1\nstick 0 1\nwait 2");
    EXPECT_GT(find("Rig/Hero").position().x, 20) << "the hero steers by the stage's camera, not the loading screen's";
    EXPECT_GT(Objects_Interaction::RingAmount, 0) << "the first row of rings lies on its way";
    EXPECT_EQ(find("Ring Counter/Counter/Rings Number").get<TextLabel>().text,
              std::to_string(Objects_Interaction::RingAmount));
}

TEST(RoadRig, BringsTheCourseThatItIsGivenWithItsWinTrigger) {
    WholeGame game;
    game.load(R"(<object name="Rig Holder" prefab="rigs/roller" course="volcano"/>)");
    game.frames(2);
    EXPECT_EQ(find("Course/Goal").position(), Vec3(1535.1f, 4, 42.1f)) << "the volcano's course";
    find("Course/Goal/Course Goal");
    EXPECT_LT(glm::distance(find("Rig/Hero").position(), Vec3(0, 0.5f, 0)), 0.5f);
}

}  // namespace
