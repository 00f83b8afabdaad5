#pragma once

#include <ostream>
#include <span>

#include "bot/autoplay.h"

namespace bot {

/// A level that the bot has won.
struct Result {
    int level = 0;     ///< Over all worlds; 0 for a bonus level.
    int world = 0;     ///< From 1.
    std::string hero;  ///< Who played it: "runner", "kelvane" or "roller".
    std::string scene;
    std::string missions;
    Report play;
    int stars = 0;
    int points = 0;  ///< Gathered, without what a quick win adds.
    int threeStarScore = 0;
    int coins = 0;
    int bananas = 0;

    std::string toString() const;
};

/// Plays the level that is running or on its way until the win popup's exits work. Throws when `seconds` pass first.
Result winLevel(float seconds);

/// A line for each world, for each hero and one for all, then the pieces that each scene has played.
void printSummary(std::span<const Result> results, std::ostream& output);

}  // namespace bot
