#pragma once

#include <cstdint>
#include <optional>

namespace platform {

class Game;

/// Runs the game in its window at 60 frames a second, whatever the display's rate, until it quits. A frame is drawn
/// and presented only when it would look different from the one on screen.
void runMainLoop(Game& game);

/// Runs frames as the window does, at 60 a second of real time with a sleep between them, until the game asks to quit
/// or `frames` have run. Whether every frame is drawn is up to `Stage::keepsStillFrames`.
void runPacedFrames(Game& game, std::optional<std::int64_t> frames = {});

}  // namespace platform
