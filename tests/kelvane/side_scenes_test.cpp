/*
 * Drives the whole game through its menus, loading scene, pause and achievement banner, and checks
 * the state that outlives a scene change. Each test first loads MainMenu and runs two frames, and
 * only then uses GameManager::instance. Script commands go in through `run`, whose printed answers
 * end in a newline, while direct calls and fields on the manager set up states that would take
 * long to reach by playing.
 */
#include <gmock/gmock.h>

#include "kelvane/core/achievements.h"
#include "kelvane/core/game_manager.h"
#include "kelvane/core/main_component.h"
#include "kelvane/core/main_menu.h"
#include "kelvane/core/pause_menu.h"
#include "support/whole_game.h"

using namespace kelvane;

namespace {

using Settings = kelvane::Settings;

/// How many objects of that name carry that component.
template <class T>
int countOf(std::string_view name) {
    int count = 0;
    // An object of that name without the component is passed over, so a mere namesake does not
    // count.
    for (const Object* object : findAll(name)) count += object->tryGet<T>() ? 1 : 0;
    return count;
}

std::string sceneName(WholeGame& game) {
    return game.run("print scene");
}

TEST(SideScenes, KeepOneManagerAndOneMainWhoseMemoryOutlastsEveryLoad) {
    WholeGame game;
    game.run("load MainMenu\nframes 2");
    // The reference is held across the loads below. Comparing its address with the instance's
    // shows that the manager is still the same object, not a new one with equal values.
    GameManager& manager = *GameManager::instance;
    manager.lastCheckpoint = 3;
    manager.rings = 42;
    EXPECT_EQ(gravity3D(), Vec3(0, -35, 0));

    manager.LoadSceneWithLoading("MainMenu");
    game.run("frames 2");
    EXPECT_EQ(sceneName(game), "Loading\n");
    game.run("until-scene MainMenu 10\nframes 2");
    EXPECT_EQ(countOf<GameManager>("Game Manager"), 1);
    EXPECT_EQ(countOf<Main>("Main"), 1);
    EXPECT_EQ(GameManager::instance.get(), &manager);
    EXPECT_EQ(manager.lastCheckpoint, 3);
    EXPECT_EQ(manager.rings, 42);
    EXPECT_EQ(manager.gameState, GameState::MainMenu);  // Set by the menu, after "Loading" set it to playing.

    // A scene without a Main has its own gravity; the next one with a Main has -35 again.
    game.run("load MainScene\nframes 2");
    EXPECT_EQ(gravity3D(), Vec3(0, -9.81f, 0));
    game.run("load MainMenu\nframes 2");
    EXPECT_EQ(gravity3D(), Vec3(0, -35, 0));
    EXPECT_EQ(countOf<Main>("Main"), 1);
}

TEST(SideScenes, LoadingOpenedWithNoSceneAskedForStaysPut) {
    WholeGame game;
    game.run("load MainMenu\nframes 2");
    // An empty name means that no scene has been asked for, so Loading has nothing to go on to
    // when its wait is over.
    GameManager::instance->sceneLoading.clear();
    game.run("load Loading\nwait 5");  // Longer than its wait before it loads.
    EXPECT_EQ(sceneName(game), "Loading\n");
}

TEST(SideScenes, LeavingFromThePauseLoadsTheNextScene) {
    WholeGame game;
    game.run("load MainMenu\nframes 2");
    GameManager& manager = *GameManager::instance;
    manager.Pause();
    EXPECT_TRUE(game.run("print active \"Game Manager/Pause Menu\"") == "true\n");
    // Frames keep running at a time scale of 0, which is why the entry can still be tapped.
    game.run("frames 30");
    EXPECT_EQ(game.run("print time-scale"), "0\n");
    game.run("tap \"Menu Entry\"\nframes 2");
    EXPECT_EQ(sceneName(game), "Loading\n");
    // Leaving has to undo the pause as well: the time scale is not part of a scene and would carry
    // over into the next one.
    EXPECT_EQ(timeScale(), 1);
    EXPECT_EQ(game.run("print active \"Game Manager/Pause Menu\""), "false\n");
    game.run("until-scene MainMenu 5");
    EXPECT_EQ(manager.gameState, GameState::MainMenu);
}

TEST(SideScenes, ThePauseMenuOpensWithItsFirstEntryMarked) {
    WholeGame game;
    game.run("load MainMenu\nframes 2");
    PauseMenu& menu = findAll("Game Manager").front()->child("Pause Menu").get<PauseMenu>();
    // Starts from the second entry, so that the 0 below can only come from opening the menu.
    menu.index = 1;
    GameManager::instance->Pause();
    EXPECT_EQ(menu.index, 0);
    EXPECT_EQ(menu.menuItems.at(0)->color, PauseMenu::kMarked);
    EXPECT_EQ(menu.menuItems.at(1)->color, kWhite);
    game.run("tap \"Resume Entry\"\nframes 2");
    EXPECT_EQ(timeScale(), 1);
    EXPECT_EQ(GameManager::instance->gameState, GameState::Playing);
}

TEST(MainMenu, ShowsTheVolumesAndStoresAChangedOne) {
    WholeGame game;
    game.run("load MainMenu\nframes 2");
    // The slider shows twice the setting less 100: 80 gives 2 * 80 - 100 = 60, and 50 gives 0.
    const struct { float setting, shown; } volumes[] = {{80, 60}, {50, 0}, {0, -100}, {100, 100}};
    for (const auto& volume : volumes) {
        Settings changed = GameManager::instance->settings;
        changed.musicVolume = volume.setting;
        GameManager::instance->ChangeSettings(changed);
        game.run("frames 1");
        EXPECT_EQ(game.run("print value Options/Panel/Music/Slider"), fmt::format("{}\n", volume.shown));
    }

    game.run("tap \"Options Button\"\nwait 3");
    // The other way round, -40 becomes (-40 + 100) / 2 = 30, and the mixer receives 30 - 100 =
    // -70.
    game.run("send Menu SetEffectsVolume -40\nframes 1");
    EXPECT_EQ(GameManager::instance->settings.effectsVolume, 30);
    EXPECT_EQ(service<Mixer>().parameter("EffectsVolume"), -70);
    // Read back from the file, since the manager's own copy would match even if nothing had been
    // stored.
    const auto stored = loadBinaryRecord("Settings.kelv", Settings::layout());
    ASSERT_TRUE(stored);
    EXPECT_EQ(Settings::fromValues(*stored).effectsVolume, 30);
}

TEST(MainMenu, FadesOutAndOpensTheStageThroughLoading) {
    WholeGame game;
    game.run("load MainMenu\nframes 2");
    GameManager& manager = *GameManager::instance;
    manager.blackscreen->color = kBlack;  // Already dark: the scene changes in the first frame.
    find("Menu").get<MainMenu>().StateFadeOutAndLoad();
    EXPECT_EQ(manager.sceneLoading, "Test Stage");
    EXPECT_EQ(manager.gameState, GameState::Loading);
    game.run("frames 2");
    EXPECT_EQ(sceneName(game), "Loading\n");
    EXPECT_EQ(manager.blackscreen->color, Color(0, 0, 0, 0));  // Kept clear while loading.
}

TEST(MainMenu, TestsAVoiceWithNoLinesQuietly) {
    WholeGame game;
    game.run("load MainMenu\nframes 2");
    MainMenu& menu = find("Menu").get<MainMenu>();
    // With an empty list there is no clip to pick, and the call has to return without reporting an
    // error.
    menu.voiceVolumeTestAudioClipsOriskel.clear();
    menu.PlayTestVoice();
    EXPECT_TRUE(game.takeErrors().empty());
}

TEST(AchievementBanner, SpeaksTheSettingsLanguageAndStaysWhilePaused) {
    WholeGame game;
    game.run("load MainMenu\nframes 2");
    GameManager& manager = *GameManager::instance;
    manager.settings.languageType = LanguageType::Portuguese;
    // Setting the count is enough: the banner comes up in the next frame without a direct call to
    // grant anything.
    manager.rings = 100;
    game.run("frames 1");
    const auto line = [&](std::string_view part) {
        return game.run(fmt::format("print text \"Game Manager/Achievement Banner/Panel/{}\"", part));
    };
    EXPECT_EQ(line("Unlocked"), "conquista desbloqueada\n");
    EXPECT_EQ(line("Name"), "Ah! Uma vida extra!\n");
    EXPECT_EQ(line("Reason"), "Coletou 100 Rings\n");
    AchievementUI& ui = *manager.achievementUI;
    EXPECT_EQ(ui.target, ui.show);

    manager.Pause();
    // Ten seconds is longer than the 5.1 that hide the banner after resuming, so its time does not
    // run down during the pause.
    game.run("wait 10");
    EXPECT_EQ(ui.target, ui.show);
    manager.Resume();
    game.run("wait 5.1");
    EXPECT_EQ(ui.target, ui.hide);
}

}  // namespace
