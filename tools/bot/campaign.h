#pragma once

#include <optional>
#include <ostream>

namespace bot {

/// Plays on from the saved progress by taps, drags and the back key alone, until so many more levels are won, or else
/// until the final scene has led back to the main menu. Prints a line for each level and a summary. Throws when a level
/// is not won, a screen cannot be left, or a world ends without the bananas for a bonus level.
void playCampaign(std::optional<int> levels, std::ostream& output);

}  // namespace bot
