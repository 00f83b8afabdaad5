#pragma once

#include "bot/autoplay.h"

namespace bot {

/// Plays a level of the fast hero's through his on-screen stick and buttons, from what the main camera shows: it holds
/// him to the middle of the road that it sees, with a thumb that eases off as he comes back and allows for the
/// camera's turn, jumps pits and onto rails, moves to the rail that runs furthest, presses "Jump" in the air to home
/// across the targets of a wide pit, climbs a cliff from face to face, lets go of a rope, strikes the robots on the
/// road, runs a pit's water at a boost, boosts while the gauge holds enough and the road ahead is clear, and turns him
/// round should he be flung back down the road. By its skill it runs through the rings and diamonds ahead and strikes
/// the robots that it minds, and jumps the others. Caught where no push gets him out, it starts the level again from
/// the pause menu. It plays until the win popup's exits work, and throws when the hero is stuck.
Report playKelvane(float seconds);

}  // namespace bot
