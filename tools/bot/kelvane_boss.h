#pragma once

#include "platform/platform.h"

namespace bot {

/// The villain's machines at the end of a boss course, fought as a player would, from what the main camera shows. Once
/// the screen shows a boss near the hero, or any boss after he has stopped, it takes over from the run: it keeps him
/// in line with the boss, and when its target is showing and in reach, jumps and presses "Jump" again in the air to
/// home onto it, and again from the bounce. Between strikes it waits out the boss's round behind the wall, steps aside
/// from the bombs that fall near him, and, caught in a swirl, lets it carry him until it lets go. Returns whether it
/// fought; it plays on, for up to two minutes of game time, until the boss shows that it is beaten, the hero is gone
/// or the boss has long been out of sight, and then the run goes on to the goal.
bool fightBoss(platform::Object& hero);

}  // namespace bot
