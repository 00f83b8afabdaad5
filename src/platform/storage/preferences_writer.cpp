// How `Preferences` hands its gathered saves to a thread of their own.

#include "platform/storage/preferences.h"

namespace platform {

// Results are collected first, so that the choice below sees the current `failing_` and
// `storeBroken_`, and keys whose write failed are back in `changedKeys_`.
void Preferences::saveGathered() {
    collectWriterResults();
    // The counter moves only while `failing_` is set, so the retry falls on call number
    // `kRetryFrames` after the last attempt.
    const bool retry = failing_ && ++framesSinceTry_ >= kRetryFrames;
    if (!std::exchange(saveAsked_, false) && !retry) return;
    framesSinceTry_ = 0;
    // The first save opens the store, or makes it from all the values; a broken one is replaced here too.
    if (store_ && mayWrite_ && !storeBroken_) {
        handOver();
    } else {
        // `write()` runs on the calling thread, so the writer must be idle first or both could use
        // the store at once.
        waitForWriter();
        write();
    }
}

void Preferences::finishSaves() {
    waitForWriter();
    collectWriterResults();
}

void Preferences::waitForWriter() {
    std::unique_lock lock(writerMutex_);
    // The writer empties `handedKeys_` before it starts to write, so `writerBusy_` is needed to
    // cover the write itself.
    writerWake_.wait(lock, [&] { return handedKeys_.empty() && !writerBusy_; });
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
                // A key handed over without a value stands for a removal. An older value still
                // waiting here must go, or it would be written instead.
                handedValues_.erase(key);
            }
            handedKeys_.insert(key);
        }
    }
    changedKeys_.clear();
    writerWake_.notify_all();
}

void Preferences::runWriter() {
    std::unique_lock lock(writerMutex_);
    while (true) {
        writerWake_.wait(lock, [&] { return writerStopping_ || !handedKeys_.empty(); });
        // Reached with no keys only when stopping, so whatever was handed over before the stop is
        // still written.
        if (handedKeys_.empty()) break;
        // Taking the whole batch lets `handOver()` gather the next one while the slow write runs
        // unlocked.
        std::set<std::string> keys = std::exchange(handedKeys_, {});
        const PreferenceValues values = std::exchange(handedValues_, {});
        writerBusy_ = true;
        lock.unlock();

        std::string failure;
        bool broken = false;
        try {
            store_->write(keys, values);
        } catch (const LastingFault& error) {
            failure = error.what();
            broken = true;
        } catch (const std::runtime_error& error) {
            failure = error.what();
        }

        lock.lock();
        writerBusy_ = false;
        writerSaved_ = failure.empty();
        if (!failure.empty()) {
            // The values in memory are the newest, so the keys alone are enough for the next try.
            failedKeys_.merge(keys);
            writerFailure_ = std::move(failure);
            writerBroken_ = writerBroken_ || broken;
        }
        writerWake_.notify_all();
    }
}

void Preferences::stopWriter() {
    // Also covers a second call, since a joined thread is no longer joinable.
    if (!writer_.joinable()) return;
    {
        const std::scoped_lock lock(writerMutex_);
        writerStopping_ = true;
    }
    writerWake_.notify_all();
    writer_.join();
    collectWriterResults();
}

void Preferences::collectWriterResults() {
    std::string failure;
    std::optional<bool> saved;
    bool failedKeys = false;
    {
        const std::scoped_lock lock(writerMutex_);
        failure = std::exchange(writerFailure_, {});
        saved = std::exchange(writerSaved_, std::nullopt);
        failedKeys = !failedKeys_.empty();
        changedKeys_.merge(failedKeys_);
        storeBroken_ = storeBroken_ || std::exchange(writerBroken_, false);
    }
    if (!failure.empty()) {
        reportFailure(failure);
    } else if (failedKeys) {
        failing_ = true;
    } else if (saved == true) {
        // `saved` is empty if no write has ended since the last collection, and `failing_` then
        // stays as it was.
        failing_ = false;
        lastFailure_.clear();
    }
}

}  // namespace platform
