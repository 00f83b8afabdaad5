/*
 * Exercises the game manager from its stored files to its fades and pause notices, and the events
 * that change its counts. A test that needs given files writes them before the manager is made,
 * since that is when they are read; the stored helpers then decode the files afresh, so a check
 * sees what reached the disk and not what the manager holds in memory. Settings are written when
 * they change, and save data when an achievement is granted. Most checks run through the static
 * instance, which exists once the scene is loaded.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <fstream>

#include "kelvane/core/achievements.h"
#include "kelvane/core/event_manager.h"
#include "kelvane/core/game_manager.h"
#include "kelvane/core/main_component.h"
#include "support/test_game.h"

using namespace kelvane;
using testing::HasSubstr;

namespace {

using Settings = kelvane::Settings;

constexpr std::string_view kManager = R"(<object name="Manager"><GameManager/></object>)";

// Loads the scene and lets a frame pass, so the instance may be used as soon as this returns.
TestGame& start(TestGame& game, std::string_view scene = kManager) {
    game.load(scene);
    game.frames();
    return game;
}

Settings storedSettings() {
    return Settings::fromValues(loadBinaryRecord("Settings.kelv", Settings::layout()).value());
}

SaveData storedSaveData() {
    return SaveData::fromValues(loadBinaryRecord("SaveData.kelv", SaveData::layout()).value());
}

// Replaces the whole file with the given bytes, in binary so that none are translated. The stream
// closes at the end of the statement, so a manager made afterwards reads a complete file.
void store(std::string_view name, std::string_view bytes) {
    std::ofstream(dataFolder() / name, std::ios::binary) << bytes;
}

TEST(GameManager, AFirstStartWritesBothFilesAndTheNextReadsThemBack) {
    TestGame game(registryOf<GameManager>());
    start(game);
    // The path text keeps its backslash, and the file lies in the data folder under its own name.
    EXPECT_EQ(GameManager::instance->settingsPath(), dataFolder().string() + "\\Settings.kelv");
    EXPECT_TRUE(std::filesystem::exists(dataFolder() / "Settings.kelv"));
    EXPECT_EQ(storedSettings(), Settings::DefaultSettings());
    EXPECT_EQ(storedSettings().effectsVolume, 80);
    EXPECT_TRUE(storedSettings().vibration && storedSettings().invertFlightControl);
    EXPECT_EQ(storedSaveData(), SaveData());
    EXPECT_EQ(service<Mixer>().parameter("MusicVolume"), -20);  // Applied when the manager is made.

    // A change is stored at once, and the relaunched game reads it back and applies it.
    Settings changed = GameManager::instance->settings;
    // The settings were copied out, so the manager keeps its old ones until ChangeSettings is
    // called.
    changed.musicVolume = 35;
    changed.languageType = LanguageType::Portuguese;
    GameManager::instance->ChangeSettings(changed);
    EXPECT_EQ(storedSettings(), changed);
    // The mixer takes the volume less 100: 35 gives -65, as the 80 at first start gave -20.
    EXPECT_EQ(service<Mixer>().parameter("MusicVolume"), -65);
    // Reaching 100 rings grants achievement 1 on the next frame, and that grant is what writes the
    // save data.
    GameManager::instance->rings = 100;
    game.frames();
    EXPECT_EQ(storedSaveData().achievements, "1,");
    EXPECT_EQ(storedSaveData().totalRings, 100);

    // After the restart the manager has the two files to go by, so equal values show that they
    // were read back.
    game.restart();
    start(game);
    EXPECT_EQ(GameManager::instance->settings, changed);
    EXPECT_EQ(GameManager::instance->saveData.achievements, "1,");
    EXPECT_EQ(service<Mixer>().parameter("MusicVolume"), -65);
}

TEST(GameManager, KeepsItsFilesInARelativeDataFolderItself) {
    const TemporaryFolder place;
    std::filesystem::create_directory(place.path() / "work");
    // The working directory belongs to the whole process, so it is kept here and put back at the
    // end of each pass.
    const std::filesystem::path was = std::filesystem::current_path();
    // A plain name, a nested one with a closing slash, and one that climbs out of the working
    // directory.
    for (const char* folder : {"data", "data/kelv/", "../data"}) {
        std::filesystem::current_path(place.path() / "work");
        {
            GameOptions options;
            options.dataFolder = folder;
            TestGame game(registryOf<GameManager>(), options);
            start(game);
            GameManager::instance->rings = 100;  // Writes the save data again, through the same path.
            game.frames();
        }
        // Both files lie in the folder itself, with no copy of the folder's path inside it.
        std::vector<std::string> files;
        // The search goes into subfolders, so a file written under a repeated folder path would
        // appear with a longer name and fail the match.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.path().extension() == ".kelv") files.push_back(entry.path().lexically_relative(folder).string());
        }
        EXPECT_THAT(files, testing::UnorderedElementsAre("SaveData.kelv", "Settings.kelv")) << folder;
        std::ifstream stream(std::filesystem::path(folder) / "SaveData.kelv", std::ios::binary);
        const std::string bytes(std::istreambuf_iterator<char>(stream), {});
        EXPECT_EQ(SaveData::fromValues(readBinaryRecord(SaveData::layout(), bytes)).achievements, "1,") << folder;
        std::filesystem::current_path(was);
        // "../data" seen from the work folder is this one. For the other two, which lie inside
        // work, there is nothing here to remove.
        std::filesystem::remove_all(place.path() / "data");
    }
}

TEST(GameManager, ReadsEachFileOnItsOwnAndAnUnreadableOneGivesTheDefaults) {
    SaveData progress;
    progress.score = 1200;
    progress.achievements = "2,";
    const struct {
        std::string name;
        std::string settingsBytes;
    } cases[] = {
        {"damaged", "not a record at all"},
        {"cut short", writeBinaryRecord(Settings::layout(), Settings::DefaultSettings().values()).substr(0, 40)},
        {"another class", writeBinaryRecord(SaveData::layout(), progress.values())},
        {"empty", ""},
    };
    // The settings are damaged in a different way each time, while the save data beside them is
    // sound. The progress must come through whole, which shows that one bad file does not cost the
    // other.
    for (const auto& file : cases) {
        isolated([&] {
            TestGame game(registryOf<GameManager>());
            store("Settings.kelv", file.settingsBytes);
            store("SaveData.kelv", writeBinaryRecord(SaveData::layout(), progress.values()));
            start(game);
            EXPECT_EQ(GameManager::instance->settings, Settings::DefaultSettings()) << file.name;
            EXPECT_EQ(GameManager::instance->saveData, progress) << file.name;
            EXPECT_THAT(game.log(), testing::Contains(HasSubstr("Settings.kelv cannot be read"))) << file.name;
        });
    }
}

TEST(GameManager, HoldsStoredVolumesWithinTheirRange) {
    // NaN has no nearest end of the range, so it falls back to the default 80. The infinities are
    // held to the end they lie beyond, and 37.5 passes unchanged.
    const struct {
        float stored, read;
    } volumes[] = {{NAN, 80}, {-5, 0}, {250, 100}, {INFINITY, 100}, {-INFINITY, 0}, {37.5f, 37.5f}};
    for (const auto& volume : volumes) {
        isolated([&] {
            TestGame game(registryOf<GameManager>());
            Settings odd = Settings::DefaultSettings();
            odd.effectsVolume = odd.musicVolume = odd.voiceVolume = volume.stored;
            // The record itself is well formed and only its numbers are odd, so this tests the
            // range and not the reading of the file.
            store("Settings.kelv", writeBinaryRecord(Settings::layout(), odd.values()));
            start(game);
            const Settings& read = GameManager::instance->settings;
            EXPECT_EQ(read.effectsVolume, volume.read) << volume.stored;
            EXPECT_EQ(read.voiceVolume, volume.read) << volume.stored;
            EXPECT_EQ(service<Mixer>().parameter("EffectsVolume"), volume.read - 100);
        });
    }
}

TEST(GameManager, GrantsTheRingAchievementOnceAt100Rings) {
    TestGame game(registryOf<GameManager>());
    start(game);
    GameManager& manager = *GameManager::instance;
    // One below the threshold: three frames must pass without a grant before the next ring makes
    // it 100.
    manager.rings = 99;
    game.frames(3);
    EXPECT_EQ(manager.saveData.achievements, "");
    EventManager::UpdateRingAmount(1);
    game.frames();
    EXPECT_EQ(manager.saveData.achievements, "1,");
    EventManager::UpdateRingAmount(50);
    // A second grant of the same id adds nothing. The list gets "2," once, and the ring count,
    // still above 100, does not add "1," again on later frames.
    manager.Grant(Achievements::getCheckpoint);
    manager.Grant(Achievements::getCheckpoint);
    game.frames(3);
    EXPECT_EQ(manager.saveData.achievements, "1,2,");
    EXPECT_EQ(storedSaveData().achievements, "1,2,");
    EXPECT_EQ(storedSaveData().totalRings, 100);  // The count when the last id was added.
}

TEST(GameManager, FadesStepTowardsTheirTargetsWithoutOvershooting) {
    TestGame game(registryOf<GameManager>());
    game.load(R"(<object name="Manager"><GameManager blackscreen="Black"/>
                   <object name="Black"><InterfaceImage image="ui/white" color="0 0 0 0"/></object></object>)");
    game.frames();
    GameManager& manager = *GameManager::instance;

    manager.screenFadeSpeed = 0;  // Never gets there.
    for (int frame = 0; frame < 100; ++frame) EXPECT_FALSE(manager.ScreenFadeOut());
    // Speed times frame time is 1, the whole way from clear to opaque black, so a single call
    // finishes the fade and reports true.
    manager.screenFadeSpeed = 1 / kFrameTime;  // There in one step.
    game.frames();
    EXPECT_TRUE(manager.ScreenFadeOut());
    EXPECT_EQ(find("Black").get<InterfaceImage>().color, kBlack);

    manager.audioFadeSpeed = 5;
    float previous = manager.masterVolume;
    for (int frame = 0; frame < 600; ++frame) {
        game.frames();
        manager.AudioFadeOut();
        // Each step may go down or stand still, and must not pass -80. Together the two checks
        // rule out both a rebound and an overshoot.
        EXPECT_LE(manager.masterVolume, previous);
        EXPECT_GE(manager.masterVolume, -80);
        previous = manager.masterVolume;
    }
    EXPECT_NEAR(manager.masterVolume, -80, 0.01f);
    EXPECT_EQ(service<Mixer>().parameter("MasterVolume"), manager.masterVolume);
}

TEST(GameManager, PausesThroughItsNoticeAndShowsThePanel) {
    TestGame game(registryOf<GameManager>());
    game.load(
        R"(<object name="Manager"><GameManager pauseMenu="Panel"/><object name="Panel" active="false"/></object>)");
    game.frames();
    Object& holder = find("Manager");
    Object& panel = holder.child("Panel");
    GameManager::OnPause.raise();
    // No frame has run since the notice was raised, so the listener does its work during the raise
    // itself.
    EXPECT_EQ(timeScale(), 0);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(GameManager::instance->gameState, GameState::Paused);
    GameManager::OnResume.raise();
    EXPECT_EQ(timeScale(), 1);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_EQ(GameManager::instance->gameState, GameState::Playing);

    // A manager switched off hears neither; switched on again, it hears each once.
    holder.setActive(false);
    EXPECT_EQ(GameManager::OnPause.count(), 0);
    holder.setActive(true);
    // Exactly one listener: switching the manager on again must not add a second beside an old
    // one, or each pause would be handled twice.
    EXPECT_EQ(GameManager::OnPause.count(), 1);
}

TEST(EventManager, CountsRingsAndRedStarsWithOrWithoutListeners) {
    TestGame game(registryOf<GameManager>());
    start(game);
    EventManager::UpdateRingAmount(10);
    EventManager::UpdateRedStars(5);
    EXPECT_EQ(GameManager::instance->rings, 10);
    // The argument 5 does not add five stars; the call raises the count by one.
    EXPECT_EQ(GameManager::instance->redStars, 1);

    std::string seen;
    GameManager& someone = *GameManager::instance;
    EventManager::OnTrickStart.add(someone, "Show", [&](const std::string& seed) { seen += seed; });
    EventManager::TrickPanelRainbowStart("2013");
    // The owner and the name together pick out the listener, so they must match those given to
    // add. The listener holds a reference to the local string and has to go before that string
    // does.
    EventManager::OnTrickStart.remove(someone, "Show");
    EventManager::TrickPanelRainbowStart("3333");
    EXPECT_EQ(seen, "2013");
}

}  // namespace
