/*
 * Destroys one robot of each prefab and checks which kill counter of Manage goes up. Those
 * counters are static and shared, so every robot runs inside isolated() and its counter is
 * expected to stand at exactly 1.
 */
#include "app/behaviours.h"
#include "foes_stage.h"
#include "level/manager/level_manager.h"

namespace kelvane {
namespace {

TEST(KillMissions, EachRobotCountsAsItsOwnKindOfEnemyAndNeverAsAGorilla) {
    const struct {
        std::string_view prefab;
        int* counter;
    } robots[] = {
        {"fighter", &Manage::robot_walkKilled},       {"crab", &Manage::robot_walkKilled},
        {"bumper", &Manage::robot_walkKilled},        {"beetle", &Manage::robot_walkKilled},
        {"rotor", &Manage::robot_walkKilled},         {"shooter", &Manage::robot_flyKilled},
        {"wheeled_robot", &Manage::robot_rollKilled},
    };
    for (const auto& robot : robots) {
        isolated([&] {
            HeroStage stage(
                fmt::format(R"(<object name="Robot" prefab="kelvane/stage/{}" position="0 0 8"/>)", robot.prefab),
                app::behaviours());
            stage.game.frames(2);
            // Points are compared as a gain over this value, so anything scored while the stage
            // started does not matter.
            const int points = Manage::points;
            find("Robot").get<Enemy>().TakeDamage(stage.hero().object());
            // The results are read 1.2 seconds after the blow, which leaves time for a kill that
            // is credited with a delay.
            stage.game.wait(1.2f);
            EXPECT_EQ(*robot.counter, 1) << robot.prefab;
            // Together with the check above, a sum of 1 shows that neither of the other two
            // counters moved.
            EXPECT_EQ(Manage::robot_walkKilled + Manage::robot_flyKilled + Manage::robot_rollKilled, 1) << robot.prefab;
            EXPECT_EQ(Manage::gorillasKilled + Manage::fly_GorillasKilled + Manage::koplje_GorillasKilled, 0);
            EXPECT_EQ(Manage::points, points + 20) << robot.prefab;
        });
    }
}

}  // namespace
}  // namespace kelvane
