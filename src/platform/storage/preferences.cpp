#include "platform/storage/preferences.h"

#include "platform/core/log.h"
#include "platform/core/service.h"
#include "platform/game.h"
#include "platform/storage/data_folder.h"

namespace platform {
namespace {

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
    stopWriter();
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
    reportWriterFailure();
    if (!std::exchange(saveAsked_, false)) return;
    // The first save opens the store, or makes it from all the values.
    if (store_ && mayWrite_) {
        handOver();
    } else {
        write();
    }
}

void Preferences::finishSaves() {
    {
        std::unique_lock lock(writerMutex_);
        writerWake_.wait(lock, [&] { return handedKeys_.empty() && !writerBusy_; });
    }
    reportWriterFailure();
}

void Preferences::handOver() {
    if (changedKeys_.empty()) return;
    if (!writer_.joinable()) writer_ = std::thread(&Preferences::runWriter, this);
    {
        const std::scoped_lock lock(writerMutex_);
        for (const std::string& key : changedKeys_) {
            if (const PreferenceValue* value = find(key)) {
                handedValues_.insert_or_assign(key, *value);
            } else {
                handedValues_.erase(key);
            }
            handedKeys_.insert(key);
        }
    }
    changedKeys_.clear();
    writerWake_.notify_all();
}

void Preferences::runWriter() {
    // What failed stays here, and goes with the next batch.
    std::set<std::string> keys;
    PreferenceValues values;
    std::unique_lock lock(writerMutex_);
    while (true) {
        writerWake_.wait(lock, [&] { return writerStopping_ || !handedKeys_.empty(); });
        if (handedKeys_.empty()) break;
        for (const std::string& key : handedKeys_) {
            const auto value = handedValues_.find(key);
            if (value != handedValues_.end()) {
                values.insert_or_assign(key, value->second);
            } else {
                values.erase(key);
            }
        }
        keys.merge(handedKeys_);
        handedKeys_.clear();
        handedValues_.clear();
        writerBusy_ = true;
        lock.unlock();

        std::string failure;
        try {
            store_->write(keys, values);
            keys.clear();
            values.clear();
        } catch (const std::runtime_error& error) {
            failure = error.what();
        }

        lock.lock();
        writerBusy_ = false;
        if (!failure.empty()) writerFailure_ = std::move(failure);
        writerWake_.notify_all();
    }
    // The values in memory are the newest, so the keys alone are enough for a last try.
    handedKeys_ = std::move(keys);
}

void Preferences::stopWriter() {
    if (!writer_.joinable()) return;
    {
        const std::scoped_lock lock(writerMutex_);
        writerStopping_ = true;
    }
    writerWake_.notify_all();
    writer_.join();
    changedKeys_.merge(handedKeys_);
    reportWriterFailure();
}

void Preferences::reportWriterFailure() {
    std::string failure;
    {
        const std::scoped_lock lock(writerMutex_);
        failure = std::exchange(writerFailure_, {});
    }
    if (!failure.empty()) logWarning("The preferences are not saved to {}: {}", storePath_.string(), failure);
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
