#include "platform/window/main_loop.h"

#include <chrono>
#include <thread>

#include "platform/core/time.h"
#include "platform/game.h"
#include "platform/render/stage.h"
#include "platform/window/window.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kFramePeriod = std::chrono::nanoseconds(std::chrono::seconds(1)) / kFramesPerSecond;

/// A slow device runs this many frames undrawn to keep up. Time lost beyond that, as in a scene load, is let go.
constexpr int kMaxSkippedFrames = 3;

}  // namespace

void runMainLoop(Game& game) {
    stage().keepsStillFrames = true;
    runPacedFrames(game);
    game.quit();
}

void runPacedFrames(Game& game, std::optional<std::int64_t> frames) {
    Clock::time_point due = Clock::now();
    int skipped = 0;
    for (std::int64_t frame = 0; !game.quitRequested() && frame != frames; ++frame) {
        pumpWindowEvents();
        if (windowHidden()) {
            if (!game.quitRequested()) waitForWindowEvent();
            due = Clock::now();
            continue;
        }

        if (Clock::now() - due > kMaxSkippedFrames * kFramePeriod) due = Clock::now();
        due += kFramePeriod;
        const bool drawn = Clock::now() < due || skipped == kMaxSkippedFrames;
        skipped = drawn ? 0 : skipped + 1;
        game.step(drawn);
        std::this_thread::sleep_until(due);
    }
}

}  // namespace platform
