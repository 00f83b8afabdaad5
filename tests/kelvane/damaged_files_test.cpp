#include <gmock/gmock.h>

#include <fstream>
#include <optional>
#include <random>

#include "kelvane/core/game_manager.h"
#include "support/test_game.h"

using namespace kelvane;

namespace {

using Settings = kelvane::Settings;
using Bytes = std::string;

constexpr int kCopies = 1000;

Bytes readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// A copy of `good` as a disk, a careless tool or another program may leave it, or another file in its place.
Bytes damaged(const Bytes& good, const Bytes& foreign, std::mt19937& random) {
    const auto below = [&](std::size_t bound) {
        return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random);
    };
    const auto anyByte = [&] { return static_cast<char>(below(256)); };
    Bytes copy = good;
    switch (below(8)) {
        case 0:  // Cut short, as by a kill in an old writer.
            return copy.substr(0, below(copy.size()));
        case 1:  // Bytes garbled, more often in the header, which decides the most.
        case 2:
            for (std::size_t hits = 1 + below(30); hits > 0; --hits)
                copy[below(below(2) ? 64 : copy.size())] = anyByte();
            return copy;
        case 3:  // Bytes put in or left out.
            for (std::size_t edits = 1 + below(4); edits > 0; --edits) {
                const std::size_t at = below(copy.size());
                if (below(2)) {
                    copy.insert(at, 1 + below(8), anyByte());
                } else {
                    copy.erase(at, 1 + below(8));
                }
            }
            return copy;
        case 4:  // Another class's file, whole or in part.
            return foreign.substr(0, foreign.size() - below(2) * below(foreign.size()));
        case 5: {  // What other programs keep.
            const Bytes others[] = {"", "SQLite format 3" + Bytes(1, '\0'), "\x89PNG\r\n\x1a\n", "<settings/>", "{}"};
            return others[below(std::size(others))] + Bytes(below(64), anyByte());
        }
        case 6: {  // Noise, now and then past the most that is read.
            Bytes noise(below(2) ? below(512) : 70 * 1024, '\0');
            for (char& byte : noise) byte = anyByte();
            return noise;
        }
        default:  // One stored value or length changed, the rest well formed.
            copy[copy.size() - 1 - below(std::min<std::size_t>(copy.size(), 48))] = anyByte();
            return copy;
    }
}

/// The values that a file of these bytes holds, if it is a record of the class.
template <class Record>
std::optional<Record> storedIn(const Bytes& bytes) {
    try {
        return Record::fromValues(readBinaryRecord(Record::layout(), bytes));
    } catch (const RecordError&) {
        return std::nullopt;
    }
}

// Whatever lies in either file, the manager starts with the stored values or the first start's, and a file that it
// cannot read stays as it was, for the next change to replace.
TEST(GameManagerFiles, ADamagedOrForeignFileGivesTheDefaultsOrTheStoredValues) {
    Settings chosen = Settings::DefaultSettings();
    chosen.musicVolume = 35;
    chosen.hudType = HudType::Brevane;
    chosen.bloom = true;
    SaveData progress;
    progress.score = 48000;
    progress.lives = 3;
    progress.achievements = "2,5,11,";
    const Bytes settingsBytes = writeBinaryRecord(Settings::layout(), chosen.values());
    const Bytes progressBytes = writeBinaryRecord(SaveData::layout(), progress.values());

    TestGame game(registryOf<GameManager>());
    std::mt19937 random(2026);
    int unreadable[2] = {0, 0};
    for (int copy = 0; copy < kCopies; ++copy) {
        const Bytes settingsCopy = damaged(settingsBytes, progressBytes, random);
        const Bytes progressCopy = damaged(progressBytes, settingsBytes, random);
        std::ofstream(dataFolder() / "Settings.kelv", std::ios::binary) << settingsCopy;
        std::ofstream(dataFolder() / "SaveData.kelv", std::ios::binary) << progressCopy;
        game.load(R"(<object name="Manager"><GameManager/></object>)");  // Reads both files as it is made.

        const GameManager& manager = *GameManager::instance;
        const std::optional<Settings> storedSettings = storedIn<Settings>(settingsCopy);
        const std::optional<SaveData> storedProgress = storedIn<SaveData>(progressCopy);
        ASSERT_EQ(manager.settings, storedSettings.value_or(Settings::DefaultSettings())) << "copy " << copy;
        ASSERT_EQ(manager.saveData, storedProgress.value_or(SaveData{})) << "copy " << copy;
        for (const float volume : {manager.settings.effectsVolume, manager.settings.musicVolume}) {
            ASSERT_TRUE(volume >= 0 && volume <= 100) << "copy " << copy;
        }
        unreadable[0] += !storedSettings;
        unreadable[1] += !storedProgress;
        if (!storedSettings) {
            ASSERT_EQ(readFile(dataFolder() / "Settings.kelv"), settingsCopy) << "copy " << copy;
        }
        if (!storedProgress) {
            ASSERT_EQ(readFile(dataFolder() / "SaveData.kelv"), progressCopy) << "copy " << copy;
        }

        GameManager::instance->object().destroy();
        game.frames();
    }
    // Most copies are refused, and some hold other values that are still a record of the class.
    for (const int refused : unreadable) {
        EXPECT_GT(refused, kCopies / 2);
        EXPECT_LT(refused, kCopies);
    }
}

}  // namespace
