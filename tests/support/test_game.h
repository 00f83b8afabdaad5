#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "platform/storage/temporary_folder.h"

/// A seeded game without a window, on a data folder of its own unless the options name one. An error that the game
/// logs fails the test, unless the test takes it.
class TestGame {
public:
    explicit TestGame(platform::Registry behaviours = {}, platform::GameOptions options = {});
    ~TestGame();

    /// Puts a file in front of the game's own assets, such as "prefabs/crate.xml".
    void addAsset(std::string_view path, std::string_view bytes);

    /// Replaces the scene by one of these objects; <scene> is put around them. No frame has run yet.
    void load(std::string_view objects, int buildIndex = -1);

    void frames(int count = 1);
    void wait(float seconds);

    /// Quits and starts anew on the same data folder. Class-wide fields keep their values, as they would not in a new
    /// process; a relaunch that depends on that belongs in a driver script.
    void restart();

    std::vector<std::string> takeErrors() { return std::exchange(errors_, {}); }

    /// The lines logged so far, of every level.
    const std::vector<std::string>& log() const { return log_; }

private:
    platform::TemporaryFolder folder_;
    platform::Registry behaviours_;
    platform::GameOptions options_;
    std::optional<platform::DataFolderLock> lock_;  ///< Held across restarts, as a process would.
    std::vector<std::string> log_;
    std::vector<std::string> errors_;
    std::optional<platform::Game> game_;
};

/// A registry of these classes.
template <class... T>
platform::Registry registryOf() {
    platform::Registry registry;
    registry.add<T...>();
    return registry;
}

/// Runs one case of a table in a process of its own, so that it starts with fresh class-wide state.
void isolated(const std::function<void()>& body);
