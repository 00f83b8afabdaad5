/*
 * Sets up a repeatable game for a test and steps it by hand, so time passes in frames and not by
 * the clock. Log lines reach the test through a process-wide listener, and errors left over at the
 * end become test failures. isolated() stands apart and runs a body in a forked child.
 */
#include "support/test_game.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

using namespace platform;

TestGame::TestGame(Registry behaviours, GameOptions options)
    : behaviours_(std::move(behaviours)), options_(std::move(options)) {
    if (options_.dataFolder.empty()) options_.dataFolder = folder_.path() / "data";
    if (options_.startDate.empty()) options_.startDate = "2026-03-01T10:00:00";
    if (!options_.seed) options_.seed = 1;
    // The test's own folder comes first, so a file from addAsset hides the default one of the same
    // path.
    setAssetFolders({folder_.path() / "assets", defaultAssetFolder()});
    setLogListener([this](LogLevel level, std::string_view line) {
        log_.emplace_back(line);
        if (level != LogLevel::Error) return;
        errors_.emplace_back(line);
        fmt::print(stderr, "logged: {}\n", line);
    });
    lock_.emplace(options_.dataFolder);
    game_.emplace(options_, behaviours_);
}

TestGame::~TestGame() {
    // The game goes while the listener is still set, so errors logged as it closes count too. The
    // listener must then go, as it holds `this`.
    game_.reset();
    setLogListener({});
    setAssetFolders({defaultAssetFolder()});
    for (const std::string& error : errors_) ADD_FAILURE() << "The game logged an error: " << error;
}

void TestGame::addAsset(std::string_view path, std::string_view bytes) {
    const std::filesystem::path file = folder_.path() / "assets" / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

void TestGame::load(std::string_view objects, int buildIndex) {
    game_->loadSceneText(fmt::format("<scene>{}</scene>", objects), "test", buildIndex);
}

void TestGame::frames(int count) {
    for (int i = 0; i < count; ++i) game_->step();
}

void TestGame::wait(float seconds) {
    frames(roundToInt(seconds * kFramesPerSecond));
}

void TestGame::restart() {
    game_->quit();
    game_.reset();
    game_.emplace(options_, behaviours_);
}

void isolated(const std::function<void()>& body) {
    // Text still buffered at the fork would be written by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        EXPECT_NO_THROW(body());
        std::fflush(nullptr);
        // Leaves without running the destructors and exit handlers copied from the parent; the
        // result travels in the exit status alone.
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0) << "a case failed; see above";
}
