#include "platform/storage/preferences.h"

#include <fmt/ranges.h>

#include "platform/core/log.h"
#include "platform/core/service.h"
#include "platform/game.h"
#include "platform/storage/data_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

struct GamePreferences : Service {
    Preferences preferences{dataFolder()};

    GamePreferences() { preferences.gatherSaves(); }

    // A game in the background has its saves on the disk before it may be ended.
    void settle() override {
        preferences.saveGathered();
        if (!game().focused()) preferences.finishSaves();
    }

    // A phone may end a game in the background without another word.
    void focusChanged(bool focused) override {
        if (!focused) preferences.save();
    }
};

}  // namespace

Preferences::Preferences(const fs::path& folder)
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
    stopWriter();
    if (!write()) {
        logWarning("The game ends with these preferences not saved: {}", fmt::join(changedKeys_, ", "));
    } else if (store_) {
        renewBackup();
    }
}

/// False if there is no such file, or no longer is one. Throws if it is there but out of reach.
bool Preferences::load(const fs::path& path) {
    std::error_code trouble;
    const fs::file_status status = fs::status(path, trouble);
    if (status.type() == fs::file_type::not_found) return false;
    try {
        // A folder, a pipe or a device in its place is as useless as garbled bytes, and is set aside like them.
        if (trouble == std::errc::too_many_symbolic_link_levels) throw DamagedFile("its links lead round in a loop");
        if (trouble) throw fs::filesystem_error("cannot be reached", path, trouble);
        if (!fs::is_regular_file(status)) throw DamagedFile("it is not a file");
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

bool Preferences::write() {
    if (changedKeys_.empty()) return true;
    try {
        if (!mayWrite_) throw std::runtime_error("what it holds could not be read, and is not to be overwritten");
        writeOrRebuild();
    } catch (const std::runtime_error& error) {
        reportFailure(error.what());
        return false;
    }
    changedKeys_.clear();
    failing_ = false;
    lastFailure_.clear();
    return true;
}

void Preferences::writeOrRebuild() {
    // A store that the writer found broken is opened afresh first, which tells whether its fault lasts.
    if (std::exchange(storeBroken_, false)) store_.reset();
    try {
        if (!store_) {
            if (!fs::exists(storePath_)) PreferenceFile::create(storePath_, values_);
            store_ = std::make_unique<PreferenceFile>(storePath_);
        }
        store_->write(changedKeys_, values_);
        return;
    } catch (const LastingFault& error) {
        if (rebuilt_) throw;
        logWarning("{} cannot be written: {}", storePath_.string(), error.what());
    }
    rebuildStore();
}

/// Every value is in memory, so a new store made of them loses nothing. The backup takes them first, because a kill
/// between the next two steps would leave the folder without a store.
void Preferences::rebuildStore() {
    store_.reset();
    PreferenceFile::create(backupPath_, values_);
    if (fs::exists(fs::symlink_status(storePath_))) {
        logWarning("It is set aside as {}", PreferenceFile::setAside(storePath_).string());
    }
    rebuilt_ = true;
    PreferenceFile::create(storePath_, values_);
    store_ = std::make_unique<PreferenceFile>(storePath_);
    logWarning("A new {} holds the preferences", storePath_.string());
}

void Preferences::reportFailure(std::string_view failure) {
    failing_ = true;
    if (failure == lastFailure_) return;
    lastFailure_ = failure;
    logWarning("The preferences are not saved to {}: {}", storePath_.string(), failure);
}

Preferences& prefs() {
    return service<GamePreferences>().preferences;
}

}  // namespace platform
