/*
 * Stands the hero at checkpoint and goal prefabs and reads back what they leave in the game
 * manager and in the save file. Each test builds its own stage from the same markup, moves the
 * hero with place(), then steps frames so that the touch can take effect. GameManager::instance is
 * read after the stage is built, since the manager comes with that markup.
 */
#include "kelvane/core/game_manager.h"
#include "kelvane/stage/gates/goal_ring.h"
#include "kelvane/stage/gates/point_marker.h"
#include "stage_objects.h"

namespace kelvane {
namespace {

constexpr std::string_view kGates = R"(
    <object prefab="kelvane/game_manager"/>
    <object name="Gate" prefab="kelvane/stage/checkpoint" position="0 0 6" id="2.7"/>
    <object name="Later Gate" prefab="kelvane/stage/checkpoint" position="0 0 16" id="3"/>
    <object name="Goal" prefab="kelvane/stage/goal_ring" position="40 0 0"/>
    <object name="Goblin" tag="Enemy" position="40 0 -20"><Body3D/><SphereCollider radius="0.4"/></object>)";

TEST(PointMarker, RecordsItsWholeNumberSwitchesOffAndGrantsTheAchievementOnceInTheSaveFile) {
    ObjectStage stage(kGates);
    GameManager& manager = *GameManager::instance;
    // The goblin has a body and collider of its own and stands in the gate for three frames, so
    // the gate has to tell it from the hero by more than contact.
    find("Goblin").setPosition({0, 0.5f, 6});
    stage.game.frames(3);
    EXPECT_TRUE(find("Gate").get<PointMarker>().active) << "an enemy passes nothing";

    stage.place({0, 0, 6});
    stage.game.frames(3);
    const PointMarker& gate = find("Gate").get<PointMarker>();
    EXPECT_FALSE(gate.active);
    EXPECT_FALSE(find("Gate").child("Laser").activeSelf());
    EXPECT_FALSE(find("Gate").get<BoxCollider>().enabled());
    // The markup gives this gate the id 2.7. Its fraction is cut off, not rounded: rounding would
    // record 3, the number of the later gate.
    EXPECT_EQ(manager.lastCheckpoint, 2);
    EXPECT_EQ(gate.checkpointNumber(), 2) << "the stage finds the gate by the number it recorded";
    EXPECT_EQ(manager.saveData.achievements, "2,");
    const auto stored = loadBinaryRecord(manager.saveDataFile, SaveData::layout());
    ASSERT_TRUE(stored);
    EXPECT_EQ(SaveData::fromValues(*stored).achievements, "2,") << "written, not only held";

    stage.place({0, 0, 16});
    stage.game.frames(3);
    EXPECT_EQ(manager.lastCheckpoint, 3);
    EXPECT_EQ(manager.saveData.achievements, "2,");
}

TEST(GoalRing, ClearsTheCheckpointHoldsTheHeroAndLoadsTheMenuOnceItHasShrunkAndFaded) {
    ObjectStage stage(kGates);
    GameManager& manager = *GameManager::instance;
    // Both fields start at values that the goal has to change, so the later -1 and true cannot be
    // left over from the setup.
    manager.lastCheckpoint = 3;
    manager.firstTimeLoad = false;
    stage.place({40, 0, -0.5f});
    stage.game.frames(3);
    EXPECT_EQ(stage.state(), "State");
    EXPECT_EQ(manager.lastCheckpoint, -1);
    EXPECT_TRUE(manager.firstTimeLoad);
    EXPECT_TRUE(find("Goal").get<GoalRing>().get);
    stage.game.frames(60);
    EXPECT_LT(glm::length(find("Goal").localScale()), 0.2f);
    // Ends at the loading scene or after 600 frames, ten seconds at 60 a second; on a timeout the
    // check after the loop fails.
    for (int frame = 0; frame < 600 && scenes().currentName() != GameManager::kLoadingScene; ++frame) {
        stage.game.frames();
    }
    EXPECT_EQ(scenes().currentName(), GameManager::kLoadingScene);
    EXPECT_EQ(manager.sceneLoading, "MainMenu");
}

}  // namespace
}  // namespace kelvane
