#pragma once

#include "bot/autoplay.h"

namespace bot {

/// Plays a level of the fast hero's through his on-screen stick and buttons, from what the main camera shows: it runs
/// ahead and steers back from a road's edge that it sees, jumps when the road ahead drops away and onto a rail that
/// comes into view, and boosts while the gauge holds enough and the road ahead is clear. It plays until the win
/// popup's exits work, and throws when the hero is stuck.
Report playKelvane(float seconds);

}  // namespace bot
