// The manager's two files: read when it is made, each on its own, and written whenever what they hold changes.

#include "kelvane/core/game_manager.h"

namespace kelvane {

namespace {

/// The stored values, or nothing when there is no file. A file that cannot be read is reported and left as it is,
/// for the next change to replace.
std::optional<std::vector<RecordValue>> readRecord(const std::string& path, const RecordLayout& layout) {
    try {
        return loadBinaryRecord(path, layout);
    } catch (const Error& error) {
        logWarning("{} cannot be read, so the first start's values hold: {}", path, error.what());
        return std::vector<RecordValue>{};
    }
}

}  // namespace

// The data folder's path, a backslash and the name, as the files have always been named; the data folder takes the
// backslash for a separator.
std::string GameManager::settingsPath() const {
    return dataFolder().string() + "\\" + settingsFile;
}

std::string GameManager::saveDataPath() const {
    return dataFolder().string() + "\\" + saveDataFile;
}

void GameManager::readFiles() {
    settings = Settings::DefaultSettings();
    if (const auto values = readRecord(settingsPath(), Settings::layout())) {
        if (!values->empty()) settings = Settings::fromValues(*values);
    } else {
        saveSettings();
    }

    if (const auto values = readRecord(saveDataPath(), SaveData::layout())) {
        if (!values->empty()) saveData = SaveData::fromValues(*values);
    } else {
        saveSaveData();
    }
}

void GameManager::ChangeSettings(const Settings& changed) {
    const Settings held = Settings::fromValues(changed.values());  // Volumes within 0 to 100.
    if (held == settings) return;
    settings = held;
    applyVolumes();
    saveSettings();
}

void GameManager::saveSettings() {
    try {
        saveBinaryRecord(settingsPath(), Settings::layout(), settings.values());
    } catch (const Error& error) {
        logWarning("The settings cannot be stored at {}: {}", settingsPath(), error.what());
    }
}

void GameManager::saveSaveData() {
    try {
        saveBinaryRecord(saveDataPath(), SaveData::layout(), saveData.values());
    } catch (const Error& error) {
        logWarning("The save data cannot be stored at {}: {}", saveDataPath(), error.what());
    }
}

}  // namespace kelvane
