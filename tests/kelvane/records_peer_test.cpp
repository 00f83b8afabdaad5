/*
 * Passes the Settings and SaveData files between the game and a record_peer::Peer in both
 * directions. First the game writes and the peer reads, then the peer writes and a second game
 * loads. Records are compared as one line of text each, which `line` builds from a layout and the
 * values that go with it.
 */
#include <gmock/gmock.h>

#include "kelvane/core/achievements.h"
#include "kelvane/core/game_manager.h"
#include "platform/storage/record_peer.h"
#include "support/whole_game.h"

using namespace kelvane;

namespace {

using Settings = kelvane::Settings;
using record_peer::line;

// The files that the title menu leaves read alike in the other runtime's formatter, and its files read here.
TEST(RecordFiles, ReadAlikeInTheOtherRuntime) {
    const record_peer::Peer peer;
    {
        WholeGame game;
        // The menu's slider value maps to the setting as (value + 100) / 2, so -51 is stored as
        // 24.5, a number with a fraction to carry across.
        game.run("load MainMenu\nframes 2\nsend Menu SetMusicVolume -51\nframes 1");
        GameManager::instance->Grant(Achievements::getCheckpoint);
        const std::vector<std::string> read = peer.run({"read Settings " + (dataFolder() / "Settings.kelv").string(),
                                                        "read SaveData " + (dataFolder() / "SaveData.kelv").string()});
        EXPECT_THAT(read, testing::ElementsAre(line(Settings::layout(), GameManager::instance->settings.values()),
                                               line(SaveData::layout(), GameManager::instance->saveData.values())));
        EXPECT_EQ(GameManager::instance->settings.musicVolume, 24.5f);
        EXPECT_EQ(GameManager::instance->saveData.achievements, "2,");
    }
    {
        WholeGame game;
        Settings theirs = Settings::DefaultSettings();
        theirs.voiceVolume = 12;
        theirs.voiceType = VoiceType::Brevane;
        SaveData progress;
        progress.lives = 3;
        progress.achievements = "0,1,";
        std::string settingsLine = line(Settings::layout(), theirs.values());
        // The path goes in before the first space, so the command reads `write`, the line's first
        // word, the path, then the rest of the line.
        settingsLine.insert(settingsLine.find(' '), " " + (dataFolder() / "Settings.kelv").string());
        std::string saveLine = line(SaveData::layout(), progress.values());
        saveLine.insert(saveLine.find(' '), " " + (dataFolder() / "SaveData.kelv").string());
        // Both files are written before MainMenu is loaded, so that the values checked below come
        // from the peer.
        peer.run({"write " + settingsLine, "write " + saveLine});
        game.run("load MainMenu\nframes 2");
        EXPECT_EQ(GameManager::instance->settings, theirs);
        EXPECT_EQ(GameManager::instance->saveData.achievements, "0,1,");
        EXPECT_EQ(GameManager::instance->saveData.lives, 3);
        EXPECT_EQ(game.run("print text \"Options/Panel/Voice Type/Value\""), "brevane\n");
    }
}

}  // namespace
