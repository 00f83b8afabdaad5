#pragma once

#include <ostream>

/// A player who has no idea: taps, drags, holds, pinches, presses keys and switches to another window, all at random.
///
/// Both functions throw when the game logs an error or a balance turns negative, and end early when the game quits.
/// They write what they covered to `report`, as lines "SECONDS s in SCENE" and "tapped NAME".
namespace driver {

void fumble(float seconds, int seed, std::ostream& report);

/// Fumbles, with more use of the back key, until another scene runs. Throws when none does within `seconds`.
void fumbleOut(float seconds, int seed, std::ostream& report);

}  // namespace driver
