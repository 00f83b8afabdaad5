#pragma once

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>

#include "platform/storage/preference_file.h"

namespace platform {

/// The player's saved values. They live in memory, and `save` makes all changes since the last save durable at once.
///
/// A key holds an int, a float or a text; reading it as another type gives the fallback. No trouble with the disk
/// throws: it is logged, and play goes on with the values in memory.
class Preferences {
public:
    /// Reads the store in that folder. A damaged one is set aside, and the last good backup takes its place.
    explicit Preferences(const std::filesystem::path& folder);
    /// Saves, and renews the backup.
    ~Preferences();

    bool has(std::string_view key) const { return values_.contains(key); }
    int getInt(std::string_view key, int fallback = 0) const { return get(key, fallback); }
    float getFloat(std::string_view key, float fallback = 0) const { return get(key, fallback); }
    std::string getText(std::string_view key, std::string fallback = {}) const { return get(key, std::move(fallback)); }
    /// The value whatever its type, or null.
    const PreferenceValue* find(std::string_view key) const;
    const PreferenceValues& all() const { return values_; }

    void setInt(std::string_view key, int value) { set(key, value); }
    void setFloat(std::string_view key, float value) { set(key, value); }
    void setText(std::string_view key, std::string value) { set(key, std::move(value)); }
    void set(std::string_view key, PreferenceValue value);
    void remove(std::string_view key);
    void removeAll();

    /// True once the changes are on the disk. After a failure they stay pending, and the next save tries again.
    /// While saves are gathered, it only asks for one.
    bool save();

    /// From now on `save` leaves the writing to `saveGathered`, so that several of them reach the disk as one.
    void gatherSaves() { gathering_ = true; }

    /// Writes what the gathered saves asked for. Once the store is open, that happens on a thread of its own, because
    /// a synced write can take a tenth of a second on a busy disk; a failure is logged by the next call.
    void saveGathered();

    /// Waits until every gathered save handed to that thread is on the disk or has failed.
    void finishSaves();

private:
    template <class T>
    T get(std::string_view key, T fallback) const {
        const T* value = std::get_if<T>(find(key));
        return value ? *value : fallback;
    }
    bool load(const std::filesystem::path& path);
    bool write();
    void renewBackup();
    void handOver();
    void runWriter();
    void stopWriter();
    void reportWriterFailure();

    std::filesystem::path storePath_;
    std::filesystem::path backupPath_;
    PreferenceValues values_;
    std::set<std::string> changedKeys_;
    std::unique_ptr<PreferenceFile> store_;  ///< Opened by the first save.
    bool mayWrite_ = true;                   ///< False while the folder holds values that could not be read.
    bool gathering_ = false;
    bool saveAsked_ = false;

    // The writing thread alone uses `store_` while it runs. The rest is guarded by the mutex.
    std::thread writer_;
    std::mutex writerMutex_;
    std::condition_variable writerWake_;
    std::set<std::string> handedKeys_;  ///< Changed, and not yet taken by the writer.
    PreferenceValues handedValues_;     ///< Of those keys; a key without one is to be deleted.
    bool writerBusy_ = false;
    bool writerStopping_ = false;
    std::string writerFailure_;  ///< Not yet logged.
};

/// The running game's preferences. All saves of a frame are written as one when it ends, so a price and what it bought,
/// or a reward and its claim, are never stored apart.
Preferences& prefs();

}  // namespace platform
