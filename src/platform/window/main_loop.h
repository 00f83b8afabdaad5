#pragma once

namespace platform {

class Game;

/// Runs the game in its window at 60 frames a second, whatever the display's rate, until it quits.
void runMainLoop(Game& game);

}  // namespace platform
