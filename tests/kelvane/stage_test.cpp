/*
 * Boots the complete game into one scene and checks what a scene change keeps or clears: the hero
 * and its bindings, the checkpoint and counters of the run, and the volume of three music layers.
 * The tests steer play with text scripts given to run, then read singletons and scene objects
 * directly. The boot script has to come first, because the manager and the scene objects are
 * looked up in the running game. Later visits go through enter, which waits for the loading scene
 * before it waits for the target.
 */
#include <gmock/gmock.h>

#include "kelvane/core/game_manager.h"
#include "kelvane/core/hero/player.h"
#include "kelvane/core/main_component.h"
#include "kelvane/core/stage.h"
#include "level/progress/progress_store.h"
#include "support/whole_game.h"

using namespace kelvane;

namespace {

const Vec3 kSpawn{2, 0.2f, 0};

/// Through "Loading", as every scene change of the fast hero goes.
void enter(WholeGame& game, std::string_view scene) {
    GameManager::instance->LoadSceneWithLoading(std::string(scene));
    // The wait for "Loading" matters when the target is the scene already open: without it the
    // second wait would be met at once by the old scene, and the test would read objects that are
    // about to go.
    game.run(fmt::format("frames 1\nuntil-scene Loading 1\nuntil-scene \"{}\" 10\nframes 2", scene));
}

void enterTestStage(WholeGame& game, std::string_view through = "") {
    if (!through.empty()) enter(game, through);
    enter(game, "Test Stage");
}

TEST(Stage, ReloadedAfterAFallKeepsTheOneHeroBoundToItsControlsAndStartsItAtTheSpawnPoint) {
    WholeGame game;
    game.run("boot \"Test Stage\"\nframes 2");
    ASSERT_EQ(findAllTagged("Player").size(), 1);
    EXPECT_FALSE(GameManager::instance->firstTimeLoad);
    EXPECT_EQ(Stage::player.get(), Player::instance.get());
    EXPECT_EQ(GameManager::instance->gameState, GameState::Playing);

    game.run("stick 0 1\nwait 2\nstick-release");
    ASSERT_GT(findTagged("Player").position().x, 30);
    enterTestStage(game);

    // Looked up afresh after the reload, since pointers taken before a scene change may belong to
    // objects that are gone.
    const std::vector<Object*> heroes = findAllTagged("Player");
    ASSERT_EQ(heroes.size(), 1);
    EXPECT_LT(glm::distance(heroes[0]->position(), kSpawn), 0.5f);
    const Player& hero = heroes[0]->get<Player>();
    // The bindings are compared by address with what the reloaded scene holds, so a hero still
    // bound to the previous visit's controls fails here even if they look alike.
    EXPECT_EQ(Stage::player.get(), &hero);
    EXPECT_EQ(hero.screenStick.get(), &find("Touch Controls/Controls/Stick").get<ScreenStick>());
    EXPECT_EQ(hero.boostGauge.get(), &find("Touch Controls/Controls/Boost").get<FillBar>());
    EXPECT_EQ(hero.cameraTarget.get(), &find("Camera Target"));
    EXPECT_EQ(dynamic_cast<const Player*>(level::Hero::current.get()), &hero);

    game.run("stick 0 1\nwait 1\nstick-release");
    EXPECT_TRUE(Main::canControl) << "the stage's start lets the clock run";
    EXPECT_GT(heroes[0]->position().x, 10) << "the stick drives the hero again";
}

TEST(Stage, ForgetsTheCheckpointRingsAndRedStarsUnlessItIsTheSameLevelAgain) {
    const struct {
        std::string_view through;  ///< A scene between the two visits.
        int otherLevel;            ///< The main road's level of the second visit; 0 for the same.
        bool kept;
    } visits[] = {{"", 0, true}, {"MainMenu", 0, false}, {"", 5, false}};
    for (const auto& visit : visits) {
        WholeGame game;
        game.run("boot \"Test Stage\"\nframes 2");
        GameManager& manager = *GameManager::instance;
        manager.lastCheckpoint = 3;
        manager.activeCheckpoints = {true, false};
        manager.rings = 20;
        manager.redStars = 2;
        // Set between the visits, so the second one opens the same scene under another level
        // number. With 5, checkpoint 3 must fall back to -1 and the 20 rings to 0.
        if (visit.otherLevel) StagesParser::currentLevel = visit.otherLevel;
        enterTestStage(game, visit.through);

        SCOPED_TRACE(fmt::format("through \"{}\", level {}", visit.through, visit.otherLevel));
        EXPECT_EQ(manager.lastCheckpoint, visit.kept ? 3 : -1);
        EXPECT_EQ(manager.rings, visit.kept ? 20 : 0);
        EXPECT_EQ(manager.redStars, visit.kept ? 2 : 0);
        EXPECT_EQ(findAllTagged("Player").size(), 1);
    }
}

TEST(Stage, LetsTheHerosSpeedChooseTheLayerOfMusicHeard) {
    WholeGame game;
    game.run("boot \"Test Stage\"\nframes 2");
    const Stage& stage = find("Stage Kit/Stage").get<Stage>();
    const auto heard = [&] {
        return std::array{stage.audioSource->volume(), stage.audioSourceFast->volume(),
                          stage.audioSourceBoost->volume()};
    };
    // The three layers play together and their volumes alone decide which is heard. The exact
    // comparisons below also require a fade to have ended: 0.3 after the button is held the boost
    // layer must stand at 1 and the others at 0.
    EXPECT_TRUE(stage.audioSource->isPlaying() && stage.audioSourceFast->isPlaying() &&
                stage.audioSourceBoost->isPlaying());
    EXPECT_EQ(heard(), (std::array{1.0f, 0.0f, 0.0f}));
    game.run("stick 0 1\nwait 0.5\nhold StrikeButton\nwait 0.3");
    EXPECT_EQ(stage.musicVelocityModes, MusicVelocityModes::Boost);
    EXPECT_EQ(heard(), (std::array{0.0f, 0.0f, 1.0f}));
    game.run("let-go StrikeButton\nwait 0.5");
    EXPECT_EQ(stage.musicVelocityModes, MusicVelocityModes::Fast);
    EXPECT_EQ(heard(), (std::array{0.0f, 1.0f, 0.0f}));
}

TEST(Stage, AWonLevelStartsTheRunAnew) {
    WholeGame game;
    game.run("boot \"Test Stage\"\nframes 2");
    GameManager& manager = *GameManager::instance;
    manager.lastCheckpoint = 3;
    manager.rings = 20;
    level::Hero::current->stopOnWin();
    EXPECT_EQ(manager.lastCheckpoint, -1);
    EXPECT_EQ(manager.rings, 0);
    EXPECT_TRUE(manager.firstTimeLoad);
}

}  // namespace
