/*
 * Walks through the scenes around a stage: spawning the chosen hero, the controller that opens the
 * stage select, and the debug scene that goes through the loading screen. The choice of hero
 * travels in a persistent object, which must exist before the spawning scene is loaded.
 */
#include <gmock/gmock.h>

#include "physics_hero/feedback/zandor_sounds_control.h"
#include "physics_hero/screens/character_select.h"
#include "physics_hero/screens/loading_screen_control.h"
#include "physics_hero/screens/own_scenes.h"
#include "physics_hero/screens/scene_controller.h"
#include "support/whole_game.h"

using namespace platform;
using namespace roller;

namespace {

// The rig has the same path for either hero, so the first footstep clip tells them apart. The list
// must not be empty.
std::string footstep() {
    return find("Rig/Hero").get<ZandorSoundsControl>().FootSteps.front();
}

TEST(SpawnCharacter, PlacesTheChosenHeroOnceOrElseItsOwn) {
    const struct {
        std::string choice;  ///< Empty for none.
        std::string heard;
    } cases[] = {{"", "bandi"}, {"Rufi", "rufi"}, {"Bandi", "bandi"}, {"Nobody", "bandi"}};
    for (const auto& c : cases) {
        isolated([&] {
            WholeGame game;
            game.load(R"(<object name="Keeper"/>)");
            game.frames();
            if (!c.choice.empty()) {
                Object& selector = createObject(CharacterSelect::kName);
                selector.add<CharacterSelect>().DesiredCharacter = c.choice;
                // Without this, loading the next scene would take the choice away with it.
                selector.persist();
            }
            scenes().load("roller_spawn");
            game.frames(2);
            EXPECT_THAT(footstep(), testing::HasSubstr(c.heard)) << c.choice;
            EXPECT_EQ(findAll("Rig/Hero").size(), 1u);
            EXPECT_NEAR(find("Rig/Hero").position().x, -10, 0.5f);
            EXPECT_FALSE(tryFind(CharacterSelect::kName)) << "the choice is used once";
            // No hero goes by this name; errors logged on the way to the fallback are collected
            // here.
            if (c.choice == "Nobody") game.takeErrors();
        });
    }
}

TEST(SceneController, StaysForTheRunAndOpensTheStageSelectOnceEvenFromASecondCopy) {
    WholeGame game;
    game.load(R"(<object name="Keeper"/>)");
    game.frames();
    for (int visit = 0; visit < 2; ++visit) {
        scenes().load("roller_scene_controller");
        game.frames(2);
        EXPECT_EQ(scenes().currentName(), ownSceneName(kOwnStageSelect)) << visit;
        // The second visit loads the controller's scene again, and still one copy must remain.
        EXPECT_EQ(findComponents<SceneController>().size(), 1u) << visit;
    }
    // Asked for again from the stage select, it stays there.
    SceneController::LoadGameplay();
    const int frame = static_cast<int>(frameCount());
    game.frames(3);
    EXPECT_EQ(scenes().currentName(), ownSceneName(kOwnStageSelect));
    EXPECT_GT(frameCount(), frame);
}

TEST(DebugLoadStage, OpensTheLoadingScreenThatBringsInTheFirstStage) {
    WholeGame game;
    game.load(R"(<object name="Keeper"/>)");
    game.frames();
    scenes().load("roller_debug_stage");
    game.frames(2);
    EXPECT_EQ(LoadingScreenControl::StageToLoad, DebugLoadStage::kStage);
    bool arrived = false;
    for (int frame = 0; frame < 600 && !arrived; ++frame) {
        game.frames();
        // Both in the same frame: the hero is there and the loading screen is gone.
        arrived = tryFind("Rig/Hero") && !tryFind("Loading");
    }
    EXPECT_TRUE(arrived);
}

}  // namespace
