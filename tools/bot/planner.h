#pragma once

#include "bot/runner_model.h"

namespace bot {

inline constexpr int kFramesPerGesture = 3;

/// The first gesture of the best way through the next two seconds: alive, far, and past what the missions count.
Gesture chooseGesture(const MonkeyController2D& hero);

}  // namespace bot
