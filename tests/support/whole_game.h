#pragma once

#include <string>
#include <string_view>

#include "driver/player.h"
#include "support/test_game.h"

/// A test game with all of the game's behaviours. It has not booted yet, so preferences can be set first. Play it with
/// the functions of driver/player.h, or with script lines.
class WholeGame : public TestGame {
public:
    explicit WholeGame(platform::GameOptions options = {});

    /// Runs driver commands, one a line, and returns what they print. A command that fails throws.
    std::string run(std::string_view script);
};
