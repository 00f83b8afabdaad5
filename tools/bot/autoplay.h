#pragma once

#include <set>
#include <string>

/// A player for the game's levels. It reads the scene, and acts through the pointer alone: for the rolling hero,
/// through the on-screen stick and buttons.
namespace bot {

struct Report {
    bool won = false;  ///< The win popup's exits work.
    int deaths = 0;
    float playSeconds = 0;         ///< That the hero ran for in the last attempt.
    std::set<std::string> pieces;  ///< The terrain pieces that it ran on.
};

/// Plays the level that is running or on its way, for at most `seconds`. It closes tutorials, and after a death it
/// declines the revive and starts again. It spends nothing. It throws when the hero is stuck.
Report autoplay(float seconds);

}  // namespace bot
