#pragma once

#include <gmock/gmock.h>

#include <fstream>

#include "platform/core/log.h"
#include "platform/storage/preferences.h"
#include "platform/storage/temporary_folder.h"

namespace platform {

inline void writeText(const std::filesystem::path& path, std::string_view text) {
    std::ofstream(path, std::ios::binary) << text;
}

/// A data folder of its own, and the log of what the store says about it.
class SaveTrouble : public testing::Test {
protected:
    SaveTrouble() {
        setLogListener([this](LogLevel, std::string_view line) { log.append(line) += '\n'; });
    }
    ~SaveTrouble() override { setLogListener({}); }

    /// A save as the game makes it once a frame: gathered, and written aside.
    static void saveAsTheGameDoes(Preferences& preferences) {
        preferences.save();
        preferences.saveGathered();
        preferences.finishSaves();
    }

    /// A level's record, about as long as the game's table of levels.
    static std::string levels(int won) { return fmt::format("{}#", won) + std::string(3400, '0' + won % 10); }

    TemporaryFolder temporary;
    std::filesystem::path folder = temporary.path() / "data";
    std::filesystem::path store = folder / "preferences.db";
    std::string log;
};

}  // namespace platform
