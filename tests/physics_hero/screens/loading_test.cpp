/*
 * Follows the loading scene from its opening until it has unloaded itself, counting loaded scenes
 * by name on the way. The stage may be there once at most, and the persistent Keeper must outlast
 * the change.
 */
#include <gmock/gmock.h>

#include "physics_hero/screens/loading_screen_control.h"
#include "physics_hero/screens/own_scenes.h"
#include "support/whole_game.h"

using namespace platform;
using namespace roller;

namespace {

int copiesOf(std::string_view name) {
    return static_cast<int>(std::ranges::count(scenes().loaded(), name, &LoadedScene::name));
}

TEST(LoadingScreen, LeavesExactlyOneCopyOfTheStageAndUnloadsOnlyItselfOnce) {
    WholeGame game;
    game.load(R"(<object name="Keeper"/>)");
    game.frames();
    find("Keeper").persist();
    LoadingScreenControl::StageLoaded = true;  // Left raised by a stage opened before.
    LoadingScreenControl::StageName1 = "Sunny";
    LoadingScreenControl::StageName2 = "Meadow";
    scenes().load("Stage Loading");
    game.frames(2);
    EXPECT_EQ(find("Loading/Name/First Line").get<TextLabel>().text, "Sunny");
    const std::string& stage = ownSceneName(LoadingScreenControl::StageToLoad);
    EXPECT_EQ(copiesOf(stage), 0);  // The raised flag did not end the screen early.

    // Stops when the screen has gone or after 600 frames; the check below the loop tells the two
    // apart.
    for (int frame = 0; frame < 600 && copiesOf("Stage Loading") == 1; ++frame) {
        game.frames();
        EXPECT_LE(copiesOf(stage), 1);
    }
    EXPECT_EQ(copiesOf("Stage Loading"), 0);
    EXPECT_EQ(copiesOf(stage), 1);
    EXPECT_EQ(scenes().currentName(), stage);
    EXPECT_FALSE(LoadingScreenControl::StageLoaded);
    game.frames(120);  // Nothing more is unloaded once the screen has gone.
    ASSERT_EQ(scenes().loaded().size(), 1u);
    EXPECT_EQ(copiesOf(stage), 1);
    // The results are dropped; the lookups are there to fail if either object is missing.
    find("Keeper");
    find("Rig/Hero");
}

TEST(OwnScenes, ResolvesOnlyItsOwnIndices) {
    EXPECT_EQ(ownSceneName(3), "Palm Cove");
    EXPECT_EQ(ownSceneName(6), "Frost Ridge");
    // 6 is still accepted, so this is the first index past the end.
    EXPECT_THROW(ownSceneName(7), std::exception);
    EXPECT_THROW(ownSceneName(-1), std::exception);
}

}  // namespace
