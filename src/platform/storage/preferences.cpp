#include "platform/storage/preferences.h"

#include "platform/core/log.h"
#include "platform/core/service.h"
#include "platform/storage/data_folder.h"

namespace platform {
namespace {

struct GamePreferences : Service {
    Preferences preferences{dataFolder()};

    GamePreferences() { preferences.gatherSaves(); }
    void settle() override { preferences.saveGathered(); }

    // A phone may end a game in the background without another word.
    void focusChanged(bool focused) override {
        if (!focused) preferences.save();
    }
};

}  // namespace

Preferences::Preferences(const std::filesystem::path& folder)
    : storePath_(folder / "preferences.db"), backupPath_(folder / "preferences.backup.db") {
    try {
        if (load(storePath_)) {
            renewBackup();
        } else if (load(backupPath_)) {
            logWarning("The preferences are restored from the backup {}", backupPath_.string());
        }
    } catch (const std::runtime_error& error) {
        mayWrite_ = false;
        logWarning("The preferences in {} cannot be read: {}", folder.string(), error.what());
    }
}

Preferences::~Preferences() {
    if (write() && store_) renewBackup();
}

/// False if there is no such file, or no longer is one. Throws if it is there but out of reach.
bool Preferences::load(const std::filesystem::path& path) {
    if (!std::filesystem::exists(path)) return false;
    try {
        values_ = PreferenceFile::read(path);
        return true;
    } catch (const DamagedFile& damage) {
        logWarning("{} is damaged: {}", path.string(), damage.what());
    }
    try {
        logWarning("It is set aside as {}", PreferenceFile::setAside(path).string());
    } catch (const std::runtime_error& error) {
        mayWrite_ = false;
        logWarning("It cannot be set aside: {}", error.what());
    }
    return false;
}

void Preferences::renewBackup() {
    try {
        PreferenceFile::create(backupPath_, values_);
    } catch (const std::runtime_error& error) {
        logWarning("The backup {} cannot be written: {}", backupPath_.string(), error.what());
    }
}

const PreferenceValue* Preferences::find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

void Preferences::set(std::string_view key, PreferenceValue value) {
    if (const PreferenceValue* old = find(key); old && *old == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    changedKeys_.emplace(key);
}

void Preferences::remove(std::string_view key) {
    if (values_.erase(std::string(key)) > 0) changedKeys_.emplace(key);
}

void Preferences::removeAll() {
    for (const auto& [key, value] : values_) changedKeys_.insert(key);
    values_.clear();
}

bool Preferences::save() {
    saveAsked_ = gathering_;
    return gathering_ || write();
}

void Preferences::saveGathered() {
    if (std::exchange(saveAsked_, false)) write();
}

bool Preferences::write() {
    if (changedKeys_.empty()) return true;
    try {
        if (!mayWrite_) throw std::runtime_error("what it holds could not be read, and is not to be overwritten");
        if (!store_) {
            if (!std::filesystem::exists(storePath_)) PreferenceFile::create(storePath_, values_);
            store_ = std::make_unique<PreferenceFile>(storePath_);
        }
        store_->write(changedKeys_, values_);
    } catch (const std::runtime_error& error) {
        logWarning("The preferences are not saved to {}: {}", storePath_.string(), error.what());
        return false;
    }
    changedKeys_.clear();
    return true;
}

Preferences& prefs() {
    return service<GamePreferences>().preferences;
}

}  // namespace platform
