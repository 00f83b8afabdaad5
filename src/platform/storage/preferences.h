#pragma once

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>

#include "platform/storage/preference_file.h"

namespace platform {

/// The player's saved values. They live in memory, and `save` makes all changes since the last save durable at once.
///
/// A key holds an int, a float or a text; reading it as another type gives the fallback. No trouble with the disk
/// throws: it is logged, and play goes on with the values in memory, which the saves that follow try to store. A store
/// that loads but cannot be written is set aside once a session, and a new one made from the values in memory.
class Preferences {
public:
    /// Reads the store in that folder. A damaged one is set aside, and the last good backup takes its place.
    explicit Preferences(const std::filesystem::path& folder);
    /// Saves, and renews the backup. What cannot be saved is named in the log.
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

    /// True while changes that were to be saved are not on the disk, because the last try failed.
    bool failing() const { return failing_; }

    /// From now on `save` leaves the writing to `saveGathered`, so that several of them reach the disk as one.
    void gatherSaves() { gathering_ = true; }

    /// Writes what the gathered saves asked for. Once the store is open, that happens on a thread of its own, because
    /// a synced write can take a tenth of a second on a busy disk; a failure is logged by the next call. Called once a
    /// frame, it also tries a failed save again every `kRetryFrames`, so that the changes reach the disk once there
    /// is room again.
    void saveGathered();

    static constexpr int kRetryFrames = 120;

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
    void writeOrRebuild();
    void rebuildStore();
    void reportFailure(std::string_view failure);
    void renewBackup();
    void handOver();
    void runWriter();
    void waitForWriter();
    void stopWriter();
    void collectWriterResults();

    std::filesystem::path storePath_;
    std::filesystem::path backupPath_;
    PreferenceValues values_;
    std::set<std::string> changedKeys_;
    std::unique_ptr<PreferenceFile> store_;  ///< Opened by the first save.
    bool mayWrite_ = true;                   ///< False while the folder holds values that could not be read.
    bool storeBroken_ = false;               ///< The writer met a fault that may last, and the store is to be reopened.
    bool rebuilt_ = false;                   ///< Once a session, so that a fault of the folder sets nothing more aside.
    bool gathering_ = false;
    bool saveAsked_ = false;
    bool failing_ = false;
    int framesSinceTry_ = 0;
    std::string lastFailure_;  ///< Logged, and not again until a save succeeds or another failure comes.

    // The writing thread alone uses `store_` while it runs. The rest is guarded by the mutex.
    std::thread writer_;
    std::mutex writerMutex_;
    std::condition_variable writerWake_;
    std::set<std::string> handedKeys_;  ///< Changed, and not yet taken by the writer.
    PreferenceValues handedValues_;     ///< Of those keys; a key without one is to be deleted.
    bool writerBusy_ = false;
    bool writerStopping_ = false;
    std::set<std::string> failedKeys_;   ///< Given back by the writer, to go with the next save.
    std::optional<bool> writerSaved_{};  ///< How its last batch went, until the game has seen it.
    bool writerBroken_ = false;          ///< It met a store that cannot be written.
    std::string writerFailure_;          ///< Not yet logged.
};

/// The running game's preferences. All saves of a frame are written as one when it ends, so a price and what it bought,
/// or a reward and its claim, are never stored apart.
Preferences& prefs();

}  // namespace platform
